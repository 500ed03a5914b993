// Slabs, surface loads, shafts and entity contours through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

// Adds a slab with a hole to the sited control; SlabAndPillars builds on it in turn. The
// coordinate lists are vectors of doubles, three to a point, because the dispatch methods take
// them as bare pointers with any count passed beside them.
class SurfaceQueryMethods : public SitedControl {
 protected:
  // A 10 x 10 slab at height 0 with a 2 x 2 shaft from (4, 4).
  LONG SlabWithHole() {
    const LONG slab = AddSurface(0, 0, 10, 10);
    Values hole{4, 4, 0, 6, 4, 0, 6, 6, 0, 4, 6, 0};
    // 2520 is given the shaft's four corners and no slab handle. Its answer must be this slab,
    // which shows that the hole was cut into it and no new entity came of it.
    EXPECT_EQ(CallLong(2520, {CComVariant(LONG(4)), CComVariant(hole.data())}), slab);
    return slab;
  }
};

}  // namespace

// Checks 367 for points and 366 for segments on a slab with a hole, then the methods that count
// and copy the hole's corners.
TEST_F(SurfaceQueryMethods, WherePointsAndSegmentsLieOnASlabWithAHole) {
  const LONG slab = SlabWithHole();
  struct Case {
    Values point;
    SHORT code;
  };
  // The codes are 1 for off the slab, 2 for on its material, 3 for its outer edge and 4 for the
  // edge of the hole. The point (5, 5, 0) is in the shaft and (2, 2, 0.5) above the plane, so both
  // count as off the slab.
  const Case points[] = {
      {{20, 5, 0}, 1}, {{5, 5, 0}, 1}, {{2, 2, 0}, 2}, {{0, 5, 0}, 3}, {{4, 5, 0}, 4}, {{2, 2, 0.5}, 1},
  };
  for (const Case& c : points) {
    // A copy, because the table is const and the variant takes a pointer to writable doubles.
    Values p = c.point;
    EXPECT_EQ(CallLong(367, {CComVariant(slab), CComVariant(p.data())}), c.code) << p[0] << " " << p[1] << " " << p[2];
  }
  // The segment a to b stays on the material, clear of the hole, and answers 2; c to d runs along
  // the outer edge x = 0 and answers 3.
  Values a{1, 1, 0}, b{3, 1, 0}, c{0, 2, 0}, d{0, 8, 0};
  EXPECT_EQ(CallLong(366, {CComVariant(slab), CComVariant(a.data()), CComVariant(b.data())}), 2);
  EXPECT_EQ(CallLong(366, {CComVariant(slab), CComVariant(c.data()), CComVariant(d.data())}), 3);
  // A line is no surface; a missing entity answers 0.
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(CallLong(367, {CComVariant(line), CComVariant(a.data())}), 0);
  EXPECT_EQ(CallLong(367, {CComVariant(LONG(999999)), CComVariant(a.data())}), 0);

  EXPECT_EQ(CallLong(189, {CComVariant(slab)}), 1);
  EXPECT_EQ(CallLong(193, {CComVariant(slab), CComVariant(LONG(0))}), 4);
  // The perimeter of the shaft, four sides of 2. Its area would be 4 and the slab's own outline
  // 40, so the number tells them apart.
  EXPECT_NEAR(CallDouble(188, {CComVariant(slab)}), 8, 1e-9);
  Values corners(12, -1);
  // The room is counted in points, not doubles. Three points are too few for four corners, and
  // nothing is copied, not even the part that would fit.
  EXPECT_FALSE(CallBool(194, {CComVariant(slab), CComVariant(LONG(0)), CComVariant(corners.data()), CComVariant(LONG(3))}));
  EXPECT_EQ(corners.front(), -1);
  EXPECT_TRUE(CallBool(194, {CComVariant(slab), CComVariant(LONG(0)), CComVariant(corners.data()), CComVariant(LONG(4))}));
  Values corner(3);
  EXPECT_TRUE(CallBool(190, {CComVariant(slab), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(corner.data())}));
  // There is one hole, so index 1 is already past the last.
  EXPECT_FALSE(CallBool(190, {CComVariant(slab), CComVariant(LONG(1)), CComVariant(LONG(0)), CComVariant(corner.data())}));
}

// 367 serves loads as well as slabs but answers with the codes of CSLoad, so callers have to know
// the kind of entity before they read the code.
TEST_F(SurfaceQueryMethods, ASurfaceLoadTellsWhereAPointLiesOnItButHasNoSegmentTest) {
  const std::vector<CVector> square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  const LONG load = Document().AddEntity(new CSLoad(CVector(0, 0, 1), square, true, 0), false, nullptr, 0);
  Values inside{2, 2, 0}, edge{4, 2, 0}, far{9, 9, 0};
  const struct {
    Values* point;
    SHORT code;
  } cases[] = {{&inside, CSLoad::kInsideArea}, {&edge, CSLoad::kOnEdge}, {&far, CSLoad::kOutside}};
  for (const auto& c : cases)
    EXPECT_EQ(CallLong(367, {CComVariant(load), CComVariant(c.point->data())}), c.code) << (*c.point)[0];
  // The segment runs from inside the load to its edge, yet 366 answers 0, the same as for an
  // entity it cannot test.
  EXPECT_EQ(CallLong(366, {CComVariant(load), CComVariant(inside.data()), CComVariant(edge.data())}), 0);
}

// 191 gives the number of contour points and 192 copies them. A slab is copied whole or not at
// all, while a line fills as much as the room allows.
TEST_F(SurfaceQueryMethods, ContoursAreCopiedWholeForSlabsAndAsFarAsTheRoomForLines) {
  const LONG slab = AddSurface(0, 0, 4, 2);
  EXPECT_EQ(CallLong(191, {CComVariant(slab)}), 4);
  Values points(12, -1);
  EXPECT_FALSE(CallBool(192, {CComVariant(slab), CComVariant(points.data()), CComVariant(LONG(3))}));
  EXPECT_EQ(points.front(), -1);
  EXPECT_TRUE(CallBool(192, {CComVariant(slab), CComVariant(points.data()), CComVariant(LONG(4))}));
  const LONG line = AddLine({1, 2, 3}, {4, 5, 6});
  EXPECT_EQ(CallLong(191, {CComVariant(line)}), 2);
  Values first(6, -1);
  EXPECT_TRUE(CallBool(192, {CComVariant(line), CComVariant(first.data()), CComVariant(LONG(1))}));
  // With room for one point the start of the line is written, and the last three values keep their
  // -1.
  EXPECT_EQ(first, (Values{1, 2, 3, -1, -1, -1}));
  // A negative room is refused for lines too, although a room that is merely short is not.
  EXPECT_FALSE(CallBool(192, {CComVariant(line), CComVariant(first.data()), CComVariant(LONG(-2))}));
}

// A slab's contour goes out whole without its holes: the room must be the contour's count.
TEST_F(SurfaceQueryMethods, ASlabWithAHoleHandsOutItsContourAlone) {
  const LONG slab = SlabWithHole();
  struct Case {
    LONG room;
    bool copied;
  };
  // The room must equal the contour's four points. The slab has eight corners counting the shaft,
  // but 8 is refused, and so is 5, although the contour would fit in it.
  const Case cases[] = {{4, true}, {8, false}, {3, false}, {5, false}};
  for (const Case& c : cases) {
    // Holds eight points, so even the largest room in the table is backed by real memory.
    Values points(24, -1);
    EXPECT_EQ(CallBool(192, {CComVariant(slab), CComVariant(points.data()), CComVariant(c.room)}), c.copied) << c.room;
    Values contour(points.begin(), points.begin() + 12);
    if (c.copied)
      EXPECT_EQ(contour, (Values{0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0}));
    else
      EXPECT_EQ(points, Values(24, -1)) << c.room;
  }
}

// FALSE from 494 and 493 has two meanings here: the value was already set, or the entity is not a
// slab. A host cannot take it as an error by itself.
TEST_F(SurfaceQueryMethods, SlabSettersAnswerFalseWhenNothingChanges) {
  const LONG slab = AddSurface(0, 0, 8, 8);
  // Only the first measure varies, so a second call with the same argument repeats the whole
  // setting.
  auto cells = [&](double upper) {
    return CallBool(494, {CComVariant(slab), CComVariant(upper), CComVariant(0.12), CComVariant(0.3),
                          CComVariant(LONG(2)), CComVariant(LONG(2)), CComVariant(SHORT(0))});
  };
  Call(129, {CComVariant(SHORT(0))});
  EXPECT_TRUE(cells(0.8));
  EXPECT_FALSE(cells(0.8));
  auto reticular = [&](double value) {
    return CallBool(493, {CComVariant(slab), CComVariant(value), CComVariant(SHORT(0)), CComVariant(SHORT(0)),
                          CComVariant(1.0), CComVariant(1.0)});
  };
  EXPECT_TRUE(reticular(0.05));
  EXPECT_FALSE(reticular(0.05));
  EXPECT_FALSE(CallBool(128, {}));
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(CallBool(494, {CComVariant(line), CComVariant(0.8), CComVariant(0.12), CComVariant(0.3),
                              CComVariant(LONG(2)), CComVariant(LONG(2)), CComVariant(SHORT(0))}));
}

// Cell indices start at 0, so the count from 495 is the first index out of range.
TEST_F(SurfaceQueryMethods, ACellPastTheLastGivesNoGeometryAndLeavesTheRoomAlone) {
  const LONG slab = AddSurface(0, 0, 4, 4);
  const LONG cells = CallLong(495, {CComVariant(slab)});
  Values room(12, 9);
  EXPECT_FALSE(CallBool(496, {CComVariant(slab), CComVariant(cells), CComVariant(LONG(0)), CComVariant(room.data()),
                              CComVariant(LONG(room.size()))}));
  EXPECT_EQ(room, Values(12, 9));
  // A negative room is refused as well, before the array is touched.
  EXPECT_FALSE(CallBool(496, {CComVariant(slab), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(room.data()),
                              CComVariant(LONG(-1))}));
}

// A cell's geometry is not handed out: a cell that exists answers TRUE and writes nothing.
TEST_F(SurfaceQueryMethods, AWaffleCellAnswersWithoutWritingItsGeometry) {
  const LONG slab = AddSurface(0, 0, 6, 4);
  auto* surface = dynamic_cast<CSurface*>(Document().FindEntity(slab));
  ASSERT_NE(surface, nullptr);
  // The settings are made before RebuildLines, which lays the slab out with them. The assertion on
  // 495 then makes sure there are cells to ask about.
  surface->SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  surface->SetSpacings(0.8, 0.8);
  surface->SetRenderLevels(0, -0.3, -0.3);
  ASSERT_TRUE(surface->RebuildLines(false));
  const LONG cells = CallLong(495, {CComVariant(slab)});
  ASSERT_GT(cells, 0);
  // The first and the last valid index. The count was asserted above 0, so cells - 1 cannot be
  // negative.
  for (const LONG cell : {LONG(0), cells - 1}) {
    Values room(12, 9);
    EXPECT_TRUE(CallBool(496, {CComVariant(slab), CComVariant(cell), CComVariant(LONG(0)), CComVariant(room.data()),
                               CComVariant(LONG(room.size()))}))
        << cell;
    EXPECT_EQ(room, Values(12, 9)) << cell;
  }
}

// 526 tells its two refusals apart: -1 when the first entity is not a surface, -2 when the second
// is not a node. From 0 up, the answer is a count.
TEST_F(SurfaceQueryMethods, LinkedNodesOfASurfaceNeedASurfaceAndANode) {
  const LONG slab = AddSurface(0, 0, 4, 4);
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  LONG node = 0;
  // 47 writes the handle of the line's node at index 0 through the pointer. That node is at the
  // origin, a corner of the slab.
  CallBool(47, {CComVariant(line), CComVariant(LONG(0)), CComVariant(&node)});
  auto linked = [&](LONG surface, LONG target) {
    return CallLong(526, {CComVariant(surface), CComVariant(target), CComVariant(LONG(0)), CComVariant(0.001)});
  };
  EXPECT_EQ(linked(line, node), -1);
  EXPECT_EQ(linked(slab, line), -2);
  EXPECT_EQ(CallLong(135, {}), 0);  // the buffer emptied
  // Accepts 0 too: the check is that a surface with a node gives no error code.
  EXPECT_GE(linked(slab, node), 0);
}

// 197 repeats the document's last error text, which is empty until a check of the model has
// failed.
TEST_F(SurfaceQueryMethods, TheLastErrorIsTheLastCheckOfTheModel) {
  EXPECT_TRUE(Call(197, {}).Text().IsEmpty());
  AddLine({0, 0, 0}, {1, 0, 0});
  // The same line a second time, which makes the model check 136 fail.
  AddLine({0, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(CallBool(136, {}));
  EXPECT_EQ(Call(197, {}).Text(), Document().m_lastError);
  EXPECT_FALSE(Call(197, {}).Text().IsEmpty());
}

// A slab at height 3 with four pillars below and above it, and a beam along its left edge.
class SlabAndPillars : public SurfaceQueryMethods {
 protected:
  // The slab covers x from 0 to 10 and y from 0 to 4. The bars are chosen so that each case
  // differs in one respect: below or above the slab, leaning, beside it, or along its edge.
  void SetUp() override {
    SurfaceQueryMethods::SetUp();
    CurrentLayer("Estructura", 0x10000 | 0x1);
    slab = AddSurface(0, 0, 10, 4, 3);
    below = CreateLine({5, 2, 0}, {5, 2, 3});
    above = CreateLine({5, 2, 3}, {5, 2, 6});
    leaning = CreateLine({8, 2, 0}, {9, 2, 3});  // about 18 degrees off the vertical
    aside = CreateLine({20, 2, 0}, {20, 2, 3});
    // Runs from y = -1 to 5 and so passes both slab corners by 1. Neither end is on the slab,
    // which keeps the beam out of the pick by line ends.
    beam = CreateLine({0, -1, 3}, {0, 5, 3});
  }
  // The collected handles, in any order.
  std::set<LONG> Collected(LONG count) {
    // At least one element, so that the pointer is usable even when the count is 0.
    std::vector<LONG> handles(std::size_t(std::max<LONG>(count, 1)));
    EXPECT_TRUE(CallBool(134, {CComVariant(handles.data()), CComVariant(count)}));
    // A set, because the order of collection is not part of what the tests check; duplicates would
    // fold into one.
    return {handles.begin(), handles.begin() + count};
  }
  LONG slab = 0, below = 0, above = 0, leaning = 0, aside = 0, beam = 0;
};

// A host that refuses the lines it names, through event 36.
struct LineFilter : bim::test::EventRecorder {
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    // The second argument refers to a SHORT that the host may clear to refuse the line. It is left
    // alone for other lines, so they stay accepted, and the event still goes to the recorder.
    if (id == 36 && refused.count(args[0].Long())) *static_cast<SHORT*>(args[1].Reference()) = 0;
    EventRecorder::OnEvent(id, args);
  }
  std::set<LONG> refused;
};

// 187 collects the upright bars that meet the slab, and 375 the lines with an end on it. Both
// answer the count, and 134 hands out the handles.
TEST_F(SlabAndPillars, PillarsStandOnTheSlabFromBelowOrAbove) {
  const LONG standing = CallLong(187, {CComVariant(slab)});
  EXPECT_EQ(Collected(standing), (std::set<LONG>{below, above})) << "the leaning bar is no pillar";
  // The slab's pick: the lines with one end on it, those the host refuses left out.
  LineFilter host;
  host.refused = {above};
  m_control->Advise(&host);
  const LONG picked = CallLong(375, {CComVariant(slab)});
  // The leaning bar counts here because its upper end, (9, 2, 3), is on the slab. The bar above is
  // left out by the host alone.
  EXPECT_EQ(Collected(picked), (std::set<LONG>{below, leaning}));
  // The local host is about to go out of scope, so the fixture's recorder is connected again.
  m_control->Advise(&m_events);
  // Anything but a slab leaves the collection as it was.
  EXPECT_EQ(CallLong(187, {CComVariant(below)}), 0);
  EXPECT_EQ(CallLong(375, {CComVariant(below)}), 0);
  // Still reads with the earlier count, since the two refused calls answered 0 without emptying
  // the collection.
  EXPECT_EQ(Collected(picked), (std::set<LONG>{below, leaning}));
}

// Rebuilds the slab with ribs 1 apart and asks 196 for each rib whether it ends at the beam, and
// at what distances.
TEST_F(SlabAndPillars, TheRibsEndAtABeamThatTheHostAccepts) {
  auto* surface = dynamic_cast<CSurface*>(Document().FindEntity(slab));
  ASSERT_NE(surface, nullptr);
  surface->SetFlags(CSurface::kTwoWayLines, true);
  surface->SetSpacings(1, 1);
  // Gives the beam a tube of 0.1, which is the upper bound for d1 in the loop below.
  dynamic_cast<CLine*>(Document().FindEntity(beam))->SetTubeRenderInfo(0.1, 0, 150, 0);
  ASSERT_TRUE(surface->RebuildLines(false));
  int found = 0;
  const LONG ribs = LONG(surface->GetLineList(CSurface::kRibLines1).size());
  for (LONG rib = 0; rib < ribs; ++rib) {
    double d1 = -1, d2 = -1;
    SHORT slabs = -1;
    // Ribs that do not end at the beam answer FALSE and are passed over; the count in found makes
    // sure the checks below ran at least once.
    if (!CallBool(196, {CComVariant(slab), CComVariant(beam), CComVariant(rib), CComVariant(&d1), CComVariant(&d2),
                        CComVariant(&slabs)}))
      continue;
    ++found;
    EXPECT_GT(d1, 0) << "the tube's footprint about the rib's end";
    EXPECT_LE(d1, 0.1 + 1e-9);
    EXPECT_EQ(slabs, 1) << "the slab itself holds the end";
  }
  EXPECT_GT(found, 0);
  // A bar across the slab, a rib past the last, a line where the slab should be, a line the host
  // refuses: FALSE, nothing written.
  LineFilter host;
  host.refused = {beam};
  // The filtering host is connected for the last row alone, so the first three rows are refused
  // for their own reasons and not by the host.
  const struct {
    LONG surface, bar, rib;
    bool refuse;
  } refused[] = {{slab, below, 0, false}, {slab, beam, ribs, false}, {beam, beam, 0, false}, {slab, beam, 0, true}};
  for (const auto& r : refused) {
    if (r.refuse) m_control->Advise(&host);
    double d1 = -7, d2 = -7;
    SHORT slabs = -7;
    EXPECT_FALSE(CallBool(196, {CComVariant(r.surface), CComVariant(r.bar), CComVariant(r.rib), CComVariant(&d1),
                                CComVariant(&d2), CComVariant(&slabs)}))
        << r.bar << " " << r.rib;
    // The -7 set before the call must survive, so a refused call may not leave half an answer.
    EXPECT_EQ(slabs, -7);
    EXPECT_EQ(d1, -7);
  }
  // Puts the recorder back before the local host is destroyed.
  m_control->Advise(&m_events);
}

// 478 judges a segment by eleven points along it. The entity count before and after shows that the
// test leaves nothing behind in the document.
TEST_F(SurfaceQueryMethods, ASegmentLiesInsideAPrismsVolumeAndLeavesNoLine) {
  const double base[] = {0, 0, 4, 0, 4, 4, 0, 4};
  auto* prism = new CPrism(base, 4, 0, 3);
  prism->AddFlags(CPrism::kClosed);
  const LONG room = Document().AddEntity(prism, false, nullptr, 0);
  const LONG slab = AddSurface(0, 0, 4, 4);
  // Taken after the prism and the slab are added, so both are part of the number to compare with.
  const int before = Document().m_layers.GetEntityCount();
  // From (1, 1, 1) to (9, 9, 2) the points step by 0.8 in x and y: 1, 1.8, 2.6 and 3.4 are within
  // the room of 4, so four are inside. From x = -5 to 0.2 the step is 0.52, and just the last
  // point gets in, which is not enough.
  const struct {
    Values p1, p2;
    LONG entity;
    bool inside;
  } cases[] = {
      {{1, 1, 1}, {3, 3, 2}, room, true},
      {{1, 1, 1}, {9, 9, 2}, room, true},  // more than one of its eleven points inside
      {{-5, 1, 1}, {0.2, 1, 1}, room, false},
      {{5, 5, 1}, {9, 9, 1}, room, false},
      {{1, 1, 0}, {3, 3, 0}, slab, false},  // a slab has no volume
      {{1, 1, 1}, {3, 3, 2}, 987654, false},
  };
  for (const auto& c : cases) {
    Values p1 = c.p1, p2 = c.p2;
    EXPECT_EQ(CallBool(478, {CComVariant(p1.data()), CComVariant(p2.data()), CComVariant(c.entity)}), c.inside)
        << c.p2[0];
  }
  EXPECT_EQ(Document().m_layers.GetEntityCount(), before) << "no line was left in the model";
}

TEST_F(SurfaceQueryMethods, MissingOrOtherEntitiesGiveFailureValues) {
  const DISPID ids[] = {174, 181, 185, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 278, 288, 337, 338, 340,
                        341, 347, 348, 366, 367, 368, 369, 370, 371, 375, 376, 478, 493, 494, 495, 496, 497, 498,
                        500, 501, 502, 503, 514, 515, 516, 517, 518, 519, 520, 524, 536, 538, 539};
  // These two report failure with -1, as the test of linked nodes shows for 526, so they are
  // checked apart from the long list.
  const DISPID minusOne[] = {336, 526};
  bim::test::ExpectFailureValues(*m_control, ids);
  bim::test::ExpectFailureValues(*m_control, minusOne, minusOne);
}
