// A slab's line lists: the families and their crossings, the dirty rule, the supports and the
// links from their points, temporary and point-load lines, border lines shared by neighbours, and
// a shaft reaching past the contour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::CModelOf;
using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Makes the slab build both rib families and sets their spacings; without the flag just the first
// family is built. It builds nothing itself, so tests call RebuildLines afterwards.
void MakeTwoWay(CSurface& slab, double s1, double s2) {
  slab.SetFlags(CSurface::kTwoWayLines, true);
  slab.SetSpacings(s1, s2);
}

// The x of each point in the line's own order, rounded to 1e-6 so that whole-number positions can
// be compared with ==.
std::vector<double> Xs(const CLineSurface& line) {
  std::vector<double> xs;
  for (int i = 0; i < line.GetCount(); ++i) xs.push_back(std::round(line.GetPoint(i)->dX * 1e6) / 1e6);
  return xs;
}

std::vector<double> Ys(const CLineSurface& line) {
  std::vector<double> ys;
  for (int i = 0; i < line.GetCount(); ++i) ys.push_back(std::round(line.GetPoint(i)->dY * 1e6) / 1e6);
  return ys;
}

// Both ends are included; the 1e-9 keeps the last value when repeated adding goes slightly past
// it.
std::vector<double> Range(double from, double to) {
  std::vector<double> values;
  for (double v = from; v <= to + 1e-9; v += 1) values.push_back(v);
  return values;
}

// The constant coordinate of each line, sorted.
std::vector<double> Levels(const std::vector<CLineSurface*>& list, bool byY) {
  // byY suits lines along X, whose y is constant. Each line must have at least one point, since
  // front() is taken without a check.
  std::vector<double> levels;
  for (const CLineSurface* line : list) {
    const std::vector<double> values = byY ? Ys(*line) : Xs(*line);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); }))
        << "a straight family line";
    levels.push_back(values.front());
  }
  // Sorted so that tests do not depend on the order in which a family was built.
  std::sort(levels.begin(), levels.end());
  return levels;
}

// The distance from the first to the last point, which is the line's length as long as it is
// straight and its points are in order.
double Length(const CLineSurface& line) {
  const CLineSurfacePt &a = *line.GetPoint(0), &b = *line.GetPoint(line.GetCount() - 1);
  return std::hypot(b.dX - a.dX, b.dY - a.dY);
}

TEST(SurfaceLines, TwoWayRectangleHasBothFamiliesWithEveryCrossing) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(slab, 1, 1);
  // A surface that has not built its lines yet counts as dirty, so the first RebuildLines does
  // real work.
  ASSERT_TRUE(slab.IsLinesDirty());
  ASSERT_TRUE(slab.RebuildLines(false));
  EXPECT_FALSE(slab.IsLinesDirty());
  const auto& first = slab.GetLineList(CSurface::kRibLines1);
  const auto& second = slab.GetLineList(CSurface::kRibLines2);
  EXPECT_EQ(Levels(first, true), Range(0, 4)) << "y = 0 to 4, the long sides included";
  EXPECT_EQ(Levels(second, false), Range(0, 10));
  for (const CLineSurface* line : first) {
    std::vector<double> xs = Xs(*line);
    // A line may run in either direction, so its points are sorted before being compared.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, Range(0, 10)) << "every crossing of the second family";
  }
  for (const CLineSurface* line : second) {
    std::vector<double> ys = Ys(*line);
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, Range(0, 4));
  }
  EXPECT_TRUE(slab.HasLines());
  // On clean lines the call still returns true: the result says that there are lines, not that
  // they were built just now.
  EXPECT_TRUE(slab.RebuildLines(false)) << "nothing to do while clean";
}

TEST(SurfaceLines, OneWayBuildsTheFirstFamilyAndEndsWhereItNarrows) {
  CSurface rectangle = Horizontal(Rectangle(0, 0, 10, 4));
  rectangle.SetSpacings(1, 1);
  ASSERT_TRUE(rectangle.RebuildLines(false));
  EXPECT_EQ(Levels(rectangle.GetLineList(CSurface::kRibLines1), true), Range(0, 4));
  // The second spacing is set too, so it is the missing two-way flag that leaves this family out.
  EXPECT_TRUE(rectangle.GetLineList(CSurface::kRibLines2).empty());

  // Lines y = k * 0.25 of length 4 - y: the first under 0.3 (y = 3.75) ends the family.
  CSurface triangle = Horizontal({0, 0, 4, 0, 0, 4});
  triangle.SetSpacings(0.25, 0.25);
  ASSERT_TRUE(triangle.RebuildLines(false));
  const std::vector<double> levels = Levels(triangle.GetLineList(CSurface::kRibLines1), true);
  ASSERT_FALSE(levels.empty());
  // At y = 3.5 the line is 0.5 long and stays; the next step, 3.75, would be 0.25 long.
  EXPECT_DOUBLE_EQ(levels.back(), 3.5);
  for (const CLineSurface* line : triangle.GetLineList(CSurface::kRibLines1)) EXPECT_GE(Length(*line), 0.3);
}

// Where a load's edges meet a slab's rib lines (y = 0 ... 4 along x): crossings (2), an edge on a
// line from its start (3) to its end (7), each corner once, and the ends of a line load between two ribs projected
// onto the line half way between them, once (2) when the load runs across the ribs, else twice (9).
TEST(SurfaceLines, LoadPointsOverTheRibs) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  slab.SetSpacings(1, 1);
  // The load is laid over the slab's rib lines, so they have to be built first.
  ASSERT_TRUE(slab.RebuildLines(false));
  const CVector up(0, 0, 1);
  struct Case {
    const char* what;
    std::vector<CVector> points;
    bool area;
    std::vector<DWORD> kinds;
  };
  // The expected kinds are in order along the load. From y = 0.5 to 2.5 it crosses the ribs at 1
  // and 2, giving 1, 2, 2, 1. Between y = 0.2 and 0.8 no rib is met, and the half-way line is y =
  // 0.5: the upright load projects both ends onto (2, 0.5), one point, while the slanted one gives
  // (2, 0.5) and (3, 0.5), two points.
  const Case cases[] = {
      {"across two ribs", {CVector(2, 0.5, 0), CVector(2, 2.5, 0)}, false, {1, 2, 2, 1}},
      {"across the ribs between two", {CVector(2, 0.2, 0), CVector(2, 0.8, 0)}, false, {1, 2, 1}},
      {"slanted between two", {CVector(2, 0.2, 0), CVector(3, 0.8, 0)}, false, {1, 9, 9, 1}},
      {"an area with an edge on a rib", {CVector(2, 1, 0), CVector(4, 1, 0), CVector(4, 1.5, 0), CVector(2, 1.5, 0)},
       true, {3, 7, 1, 1}},
  };
  for (const Case& c : cases) {
    CSLoad load(up, c.points, c.area, 0);
    int count = 0;
    load.ComputeOverSurfacePoints(&slab, 0, count);
    std::vector<DWORD> kinds;
    // Only the first count entries are read, the count being the one the load has just returned.
    for (int i = 0; i < count; ++i) kinds.push_back(load.GetOverSurfaceList().GetPoint(i)->dwFlags);
    EXPECT_EQ(kinds, c.kinds) << c.what;
  }
}

TEST(SurfaceLines, NoSpacingNoLines) {
  CSurface none = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(none, 0, 1);
  EXPECT_FALSE(none.RebuildLines(false));
  EXPECT_FALSE(none.HasLines());
  // The lines are clean even though none could be built, so a slab without spacing is not built
  // again at each request.
  EXPECT_FALSE(none.IsLinesDirty());
  CSurface firstOnly = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(firstOnly, 1, 0);
  // Two-way needs both spacings: with the second at 0 the call returns false and the second list
  // stays empty.
  EXPECT_FALSE(firstOnly.RebuildLines(false)) << "after the first family";
  EXPECT_TRUE(firstOnly.GetLineList(CSurface::kRibLines2).empty());
}

// A shaft reaching far past its surface (a damaged record's, which the records fuzzer rebuilt: a
// corner 8e246 m away) steps no line beyond the contour, where the families walked for ever; a
// shaft of 1e246 m drawn by hand the same. Every line keeps within the contour's box.
TEST(SurfaceLines, AShaftReachingFarPastTheContourStepsNoLineBeyondIt) {
  CSurface fromRecord;
  ASSERT_TRUE(surface_test::LoadDataRecord("shaft_far_beyond_contour.bin", fromRecord));
  CSurface byHand = Horizontal(Rectangle(0, 0, 10, 4));
  // The shaft's lowest corner is at y = -1e246, while its top at y = 2 lies inside the slab.
  byHand.AddShaftFromLocalPoints(Rectangle(2, -1e246, 3, 2).data(), 4);
  for (CSurface* slab : {&fromRecord, &byHand}) {
    MakeTwoWay(*slab, 1, 1);
    // Set by hand, because SetSpacings makes the lines dirty only when a spacing changes, and the
    // loaded record may already have these values.
    slab->SetLinesDirty();
    slab->RebuildLines(false);
    ASSERT_TRUE(slab->HasLines());
    // The corners are four x, y pairs. The first one's y, corners[1], serves as the lower limit
    // and the third one's, corners[5], as the upper, with 0.01 to spare.
    double l1 = 0, l2 = 0, corners[8];
    slab->GetPlanRectangle(l1, l2, corners);
    for (const auto list : {CSurface::kRibLines1, CSurface::kRibLines2})
      for (const CLineSurface* line : slab->GetLineList(list))
        for (int i = 0; i < line->GetCount(); ++i) {
          EXPECT_GE(line->GetPoint(i)->dY, corners[1] - 0.01);
          EXPECT_LE(line->GetPoint(i)->dY, corners[5] + 0.01);
        }
  }
}

TEST(SurfaceLines, SettersMakeTheLinesDirtyOnlyBeyondTheTolerance) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(CSurface&, double);
    double by;
    bool dirty;
  };
  // Each setter gets the slab's present value plus the change, so that change is the whole
  // difference it sees. For spacings the limit lies between 5e-9 and 2e-8; the other two are tried
  // further out.
  const auto spacings = [](CSurface& s, double by) { s.SetSpacings(1 + by, 1); };
  const auto offsets = [](CSurface& s, double by) { s.SetOffsets(0, by); };
  const auto axis = [](CSurface& s, double by) { s.SetAxis(CVector(0, by, 0), CVector(1, 0, 0)); };
  const Case cases[] = {
      {"spacing within", spacings, 5e-9, false}, {"spacing beyond", spacings, 2e-8, true},
      {"offset within", offsets, 5e-9, false},   {"offset beyond", offsets, 1e-6, true},
      {"axis within", axis, 5e-9, false},        {"axis beyond", axis, 1e-3, true},
  };
  for (const Case& c : cases) {
    // A fresh slab for each case, as a change that made the lines dirty would hide the effect of
    // the next one.
    CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(slab, 1, 1);
    // Clears the dirty mark, so that whatever is seen afterwards comes from the setter.
    slab.RebuildLines(false);
    c.change(slab, c.by);
    EXPECT_EQ(slab.IsLinesDirty(), c.dirty) << c.what;
  }
}

TEST(SurfaceLines, TemporaryLinesAreCutAtBothEnds) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(slab, 1, 1);
  // Five lines, at y = 0 to 4, without a RebuildLines first. The 0.5 is taken off both ends, so
  // the span 0 to 10 becomes 0.5 to 9.5.
  ASSERT_EQ(slab.ComputeTempLines(CVector(1, 0, 0), 1, 0, 0.5, 0), 5);
  for (const CLineSurface* line : slab.GetLineList(CSurface::kTempLines)) {
    const std::vector<double> xs = Xs(*line);
    EXPECT_DOUBLE_EQ(std::min(xs.front(), xs.back()), 0.5);
    EXPECT_DOUBLE_EQ(std::max(xs.front(), xs.back()), 9.5);
  }
  EXPECT_EQ(slab.ComputeTempLines(CVector(1, 0, 0), 0, 0, 0.5, 0), 0) << "no spacing";
  // The failed call also removed the five lines made before, so no stale ones are left in the
  // list.
  EXPECT_TRUE(slab.GetLineList(CSurface::kTempLines).empty());
}

TEST(SurfaceLines, PointLoadLinks) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(slab, 1, 1);
  ASSERT_TRUE(slab.RebuildLines(false));
  struct Case {
    CVector at;
    bool links;
  };
  // The first two cases differ in height alone: 0.0005 off the plane still counts as on the slab,
  // 0.002 does not. The third is in the plane but beyond x = 10.
  const Case cases[] = {
      {{2.5, 1.5, 0.0005}, true},
      {{2.5, 1.5, 0.002}, false},
      {{12, 1.5, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slab.BuildPointLoadLines(c.at), c.links) << c.at.x << " " << c.at.z;
    if (!c.links) continue;
    // The links go into the same list as the temporary lines, so they are read before another call
    // replaces them.
    const auto& links = slab.GetLineList(CSurface::kTempLines);
    EXPECT_EQ(links.size(), 4u) << "to the four corners of its cell";
    // From (2.5, 1.5) to a corner such as (3, 2) is 0.5 each way, so the length is sqrt(0.25 +
    // 0.25) = sqrt(0.5).
    for (const CLineSurface* link : links) EXPECT_NEAR(Length(*link), std::sqrt(0.5), 1e-9);
  }
  // A point 0.01 from the grid point (3, 2) links to others, never to it.
  const double d = 0.01 / std::sqrt(2.0);
  ASSERT_TRUE(slab.BuildPointLoadLines(CVector(3 + d, 2 + d, 0)));
  // A link of about 0.01 could only be the one to the near grid point, so no length may fall in
  // that band.
  for (const CLineSurface* link : slab.GetLineList(CSurface::kTempLines))
    EXPECT_FALSE(Length(*link) >= 0.009 && Length(*link) <= 0.011);
}

TEST(SurfaceLines, LinkClearance) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(slab, 1, 1);
  ASSERT_TRUE(slab.RebuildLines(false));
  // Both families are gathered, since a link has to keep clear of the ribs in either direction.
  std::vector<const CLineSurface*> lines;
  for (auto list : {CSurface::kRibLines1, CSurface::kRibLines2})
    for (const CLineSurface* line : slab.GetLineList(list)) lines.push_back(line);
  struct Case {
    const char* what;
    CVector p, q;
    bool clear;
  };
  // The order of the ends matters: (2.5, 1.5) to (3, 2) may end on a line's point, but the same
  // segment taken backwards starts on one and is refused. A link from x = 2.5 to 3.5 crosses the
  // rib at x = 3, and one of 0.01 is too short where 0.02 is not.
  const Case cases[] = {
      {"to a grid point", {2.5, 1.5, 0}, {3, 2, 0}, true},
      {"0.01 long", {2.5, 1.5, 0}, {2.5, 1.51, 0}, false},
      {"0.02 long", {2.5, 1.5, 0}, {2.5, 1.52, 0}, true},
      {"across a line", {2.5, 1.5, 0}, {3.5, 1.5, 0}, false},
      {"from a point of a line", {3, 2, 0}, {2.5, 1.5, 0}, false},
      {"outside", {2.5, 1.5, 0}, {2.5, 9.5, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(slab.IsLinkClear(c.p, c.q, lines), c.clear) << c.what;
}

TEST(SurfaceLines, ExtremeOfARibAtAnElement) {
  // A tube of radius 0.1 along the slab's left edge, where the ribs of the first family start.
  CModelOf model;
  // The beam lies at the slab's level and reaches 1 past it on both sides, so each rib along X
  // meets it at x = 0.
  CLine beam(CVector(0, -1, 2), CVector(0, 5, 2));
  beam.SetHandle(12);
  beam.SetTubeRenderInfo(0.1, 0, 150, 0);
  CLine elsewhere(CVector(20, 0, 0), CVector(21, 0, 0));
  elsewhere.SetHandle(13);
  model.entities = {&beam};
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4), 2);
  MakeTwoWay(slab, 1, 1);
  slab.SetHandle(1);
  // Supports come from the document's entities, so it is set before the lines are built.
  slab.SetDocument(&model);
  ASSERT_TRUE(slab.RebuildLines(false));
  const auto& ribs = slab.GetLineList(CSurface::kRibLines1);
  int found = 0;
  for (int k = 0; k < int(ribs.size()); ++k) {
    CVector start, end;
    double d1 = -1, d2 = -1;
    EXPECT_FALSE(slab.GetExtremeLineInfo(elsewhere, k, start, end, d1, d2));
    // Not every rib has to answer for the beam, so a refusal is skipped here; the count after the
    // loop makes sure that at least one did.
    if (!slab.GetExtremeLineInfo(beam, k, start, end, d1, d2)) continue;
    ++found;
    // The whole rib is given, from the beam at x = 0 to the far side at x = 10, at the slab's
    // level and not in local coordinates.
    EXPECT_NEAR(0, start.x, 1e-9) << k;
    EXPECT_NEAR(10, end.x, 1e-9) << k;
    EXPECT_NEAR(2, start.z, 1e-9) << "at the slab's level";
    EXPECT_GT(d1, 0) << "the tube's footprint about the start";
    // The tube reaches at most its radius, 0.1, to either side of the beam's axis, which bounds d1
    // and d2 alike.
    EXPECT_LE(d1, 0.1 + 1e-9);
    EXPECT_GT(d2, 0);
    EXPECT_LE(d2, 0.1 + 1e-9);
  }
  EXPECT_GT(found, 0);
  CVector start, end;
  double d1 = 0, d2 = 0;
  // The index equal to the number of ribs is one past the last and is refused.
  EXPECT_FALSE(slab.GetExtremeLineInfo(beam, int(ribs.size()), start, end, d1, d2));
}

TEST(SurfaceLines, SupportsAndTheirPoints) {
  CModelOf model;
  // Three ways to relate to the slab: the column touches it with its top end, the second line lies
  // in its plane and crosses it, the third is in its plane but far outside.
  CLine column(CVector(2.5, 1.5, -3), CVector(2.5, 1.5, 0));
  column.SetHandle(11);
  CLine across(CVector(5, -1, 0), CVector(5, 5, 0));
  across.SetHandle(12);
  CLine elsewhere(CVector(20, 0, 0), CVector(21, 0, 0));
  elsewhere.SetHandle(13);
  model.entities = {&column, &across, &elsewhere};

  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(slab, 1, 1);
  slab.SetHandle(1);
  slab.SetDocument(&model);
  ASSERT_TRUE(slab.RebuildLines(false));
  // IsInSupports covers elements lying on the slab; HasSupport also counts those that merely end
  // on it, so the column is found by the second and not by the first.
  EXPECT_TRUE(slab.IsInSupports(12));
  EXPECT_FALSE(slab.IsInSupports(11)) << "a column only ends on the slab";
  EXPECT_TRUE(slab.HasSupport(11)) << "its end is a support point";
  EXPECT_FALSE(slab.HasSupport(13));
  EXPECT_FALSE(slab.HasSupport(1));
  ASSERT_EQ(slab.GetLineList(CSurface::kExternalLines).size(), 1u);
  const CLineSurface& beam = *slab.GetLineList(CSurface::kExternalLines).front();
  // The line is not cut at the contour: it keeps its ends at y = -1 and 5 and gains the crossings
  // with the ribs at y = 0 to 4, seven points in order from one end to the other.
  EXPECT_EQ(Ys(beam), Range(-1, 5)) << "its ends and the crossings of the first family";
  EXPECT_TRUE(beam.GetPoint(0)->dwFlags & CLineSurfacePt::kSupportLine);

  // The column's point links to the corners of its cell; the links start with its handle.
  const auto& links = slab.GetLineList(CSurface::kAuxiliaryLines);
  EXPECT_EQ(links.size(), 4u);
  for (const CLineSurface* link : links) {
    EXPECT_EQ(link->GetCount(), 2);
    // The point at the column carries the column's handle, 11, which ties the link to its support.
    EXPECT_EQ(link->FindPointNear(2.5, 1.5, 0.001)->nReference, 11);
  }
  for (const CLineSurface* line : slab.GetLineList(CSurface::kRibLines1)) {
    const CLineSurfacePt* atBeam = line->FindPointNear(5, line->GetPoint(0)->dY, 0.001);
    ASSERT_NE(atBeam, nullptr);
  }

  // The support is gone at once, but the lines built with it remain until the next rebuild, so
  // they are marked dirty.
  EXPECT_TRUE(slab.RemoveSupport(11));
  EXPECT_TRUE(slab.IsLinesDirty());
  EXPECT_FALSE(slab.HasSupport(11));
  EXPECT_FALSE(slab.RemoveSupport(1)) << "never its own handle";
}

TEST(SurfaceLines, OneWayDropsThePieceAlongASupportUnlessLevelsStep) {
  CModelOf model;
  // The first beam lies exactly on the rib at y = 2; the second crosses all the ribs at x = 5.
  CLine beam(CVector(0, 2, 0), CVector(10, 2, 0));
  beam.SetHandle(21);
  CLine crossing(CVector(5, 0, 0), CVector(5, 4, 0));
  crossing.SetHandle(22);
  model.entities = {&beam, &crossing};
  for (const bool stepped : {false, true}) {
    CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
    slab.SetSpacings(1, 1);
    // The levels now differ across the slab, and the rib along the beam is kept as well: y = 2 is
    // counted once instead of not at all.
    if (stepped) slab.SetRenderLevels(0, 0.3, -0.1);
    slab.SetDocument(&model);
    ASSERT_TRUE(slab.RebuildLines(false));
    const std::vector<double> levels = Levels(slab.GetLineList(CSurface::kRibLines1), true);
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 2.0), stepped ? 1 : 0) << stepped;
    for (const CLineSurface* line : slab.GetLineList(CSurface::kRibLines1)) {
      const CLineSurfacePt* at = line->FindPointNear(5, line->GetPoint(0)->dY, 0.001);
      ASSERT_NE(at, nullptr);
      // A one-way slab has no second family, so a point at x = 5 can come only from the crossing
      // element, whose handle it carries.
      EXPECT_EQ(at->nReference, 22) << "the crossing names the element";
    }
  }
}

TEST(SurfaceLines, ChangedEntities) {
  CModelOf model;
  CLine onSlab(CVector(1, 1, 0), CVector(3, 1, 0));
  // Same plan as the line on the slab but 2 above it, so only the height keeps it from being a
  // support.
  onSlab.SetHandle(31);
  CLine above(CVector(1, 1, 2), CVector(3, 1, 2));
  above.SetHandle(32);
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  MakeTwoWay(slab, 1, 1);
  slab.SetHandle(1);
  slab.SetDocument(&model);
  model.entities = {&onSlab};
  slab.RebuildLines(false);
  EXPECT_FALSE(slab.OnEntityChanged(slab)) << "clean";
  // Nothing about the line has changed yet: being one of the supports is enough to make the slab's
  // lines dirty.
  EXPECT_TRUE(slab.OnEntityChanged(onSlab));
  EXPECT_TRUE(slab.IsLinesDirty());
  // Back to clean, so that the next check shows that the line above leaves them so.
  slab.RebuildLines(false);
  EXPECT_FALSE(slab.OnEntityChanged(above)) << "never a support";
  EXPECT_FALSE(slab.IsLinesDirty());
  // The support moved off the slab: it is removed and the lines become dirty.
  onSlab.SetVertex(0, CVector(1, 1, 2));
  onSlab.SetVertex(1, CVector(3, 1, 2));
  EXPECT_TRUE(slab.OnEntityChanged(onSlab));
  // The support is dropped while the change is handled, without waiting for a rebuild.
  EXPECT_FALSE(slab.IsInSupports(31));
  EXPECT_TRUE(slab.IsLinesDirty());
}

TEST(SurfaceLines, NeighboursShareTheirBorderPoints) {
  // The squares meet at x = 4. The left one has ribs there at y = 0.5, 1.5, 2.5 and 3.5, the right
  // one at 0.2, 0.6 and so on to 3.8, ten in all. No two coincide, so the counts below are easy to
  // check.
  CSurface left = Horizontal(Rectangle(0, 0, 4, 4));
  MakeTwoWay(left, 1, 1);
  left.SetOffsets(0.5, 0.5);
  CSurface right = Horizontal(Rectangle(4, 0, 8, 4));
  MakeTwoWay(right, 0.4, 0.4);
  right.SetOffsets(0.2, 0.2);
  ASSERT_TRUE(left.RebuildLines(false));
  ASSERT_TRUE(right.RebuildLines(false));
  left.UpdateBoundingCube();
  right.UpdateBoundingCube();
  // Finds the contour line with both ends at x = 4, or null. It is looked up anew for each check
  // instead of keeping the pointer.
  const auto sharedEdge = [](const CSurface& s) -> CLineSurface* {
    for (CLineSurface* line : s.GetLineList(CSurface::kContourLines))
      if (std::fabs(line->GetPoint(0)->dX - 4) < 1e-9 && std::fabs(line->GetPoint(line->GetCount() - 1)->dX - 4) < 1e-9)
        return line;
    return nullptr;
  };
  ASSERT_NE(sharedEdge(left), nullptr);
  ASSERT_NE(sharedEdge(right), nullptr);
  EXPECT_EQ(sharedEdge(left)->GetCount(), 6) << "its ends and the four crossings";
  EXPECT_EQ(sharedEdge(right)->GetCount(), 12);
  left.JoinBorderLines(0, right);
  // 6 + 12 points less the two shared ends: 16 on either side, so the join works in both
  // directions.
  EXPECT_EQ(sharedEdge(left)->GetCount(), 16);
  EXPECT_EQ(sharedEdge(right)->GetCount(), 16);
  int marked = 0;
  for (int i = 0; i < sharedEdge(left)->GetCount(); ++i)
    marked += (sharedEdge(left)->GetPoint(i)->dwFlags & CLineSurfacePt::kMarkedForRemoval) != 0;
  // The ten points taken over from the right neighbour are marked; the left line's own six are
  // not.
  EXPECT_EQ(marked, 10);
  left.RemoveMarkedBorderPoints();
  // Removing the marked points brings the line back to what it was before the join.
  EXPECT_EQ(sharedEdge(left)->GetCount(), 6);
}

TEST(SurfaceLines, ApplicationLinesThroughAPoint) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4), 2);
  MakeTwoWay(slab, 1, 1);
  ASSERT_TRUE(slab.RebuildLines(false));
  int count1 = 0, count2 = 0;
  // Two lines are laid through the point, along y = 1.5 and along x = 2.5. The first meets the
  // ribs at x = 0 to 10, the second those at y = 0 to 4.
  ASSERT_EQ(slab.ComputeApplicationPoint(CVector(2.5, 1.5, 2), count1, count2, 3), 1);
  EXPECT_EQ(count1, 11) << "the outline's two crossings are those of the first and last ribs";
  EXPECT_EQ(count2, 5);
  // The counts from ComputeApplicationPoint give the sizes: one id and three coordinates per
  // point, so 3 * 11 and 3 * 5. It has to run before GetApplicationPoint reads the points back.
  double first[33], second[15];
  int ids1[11], ids2[5];
  slab.GetApplicationPoint(first, ids1, 11, second, ids2, 5);
  for (int i = 0; i < 11; ++i) {
    EXPECT_LT(ids1[i], 0) << "the rib's id";
    EXPECT_DOUBLE_EQ(first[3 * i + 1], 1.5);
    EXPECT_DOUBLE_EQ(first[3 * i + 2], 2);
  }
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(second[3 * i], 2.5);
}

TEST(SurfaceLines, RibCrossingsShareOneNode) {
  CSurface slab = Horizontal(Rectangle(0, 0, 3, 3), 1);
  MakeTwoWay(slab, 1, 1);
  ASSERT_TRUE(slab.RebuildLines(false));
  // Numbers the nodes and returns the bandwidth, the largest difference between linked nodes. In a
  // 4 x 4 grid numbered by rows a node and the one in the next row differ by 4.
  const int bandwidth = slab.SortLinesNodes();
  EXPECT_GT(bandwidth, 0);
  EXPECT_LE(bandwidth, 5) << "a 4 x 4 grid of nodes numbered row by row has 4";
  // The two families hold 32 points, 4 lines of 4 points each way, but a crossing is one node for
  // both of its lines, so 16 positions remain.
  std::map<std::pair<double, double>, int> nodeAt;
  std::set<int> numbers;
  for (const auto list : {CSurface::kRibLines1, CSurface::kRibLines2})
    for (const CLineSurface* line : slab.GetLineList(list))
      for (int i = 0; i < line->GetCount(); ++i) {
        const CLineSurfacePt& p = *line->GetPoint(i);
        const auto key = std::make_pair(std::round(p.dX * 1e6), std::round(p.dY * 1e6));
        // emplace leaves an existing entry alone, so a second point at the same place is compared
        // with the index seen first.
        const auto [it, added] = nodeAt.emplace(key, p.nIndex);
        EXPECT_EQ(it->second, p.nIndex) << "one node at " << p.dX << " " << p.dY;
      }
  EXPECT_EQ(nodeAt.size(), 16u);
  // Each of the 16 crossings lies on one rib of this family, so reading nAux here visits each node
  // once; a repeated number would make the set smaller.
  for (const CLineSurface* line : slab.GetLineList(CSurface::kRibLines1))
    for (int i = 0; i < line->GetCount(); ++i) numbers.insert(line->GetPoint(i)->nAux);
  EXPECT_EQ(numbers.size(), 16u) << "every node numbered once, first in the ribs along";

  CSurface empty = Horizontal(Rectangle(0, 0, 3, 3));
  // Without lines there is nothing to number, and -1 keeps that apart from a real bandwidth.
  EXPECT_EQ(empty.SortLinesNodes(), -1);

  std::vector<CLineSurfacePt*> around;
  // The neighbours of (1, 1) along its two ribs are (0, 1), (2, 1), (1, 0) and (1, 2).
  EXPECT_EQ(slab.CollectLinkedLinePoints(CVector(1, 1, 1), around), 4) << "left, right, below and above";
  EXPECT_NE(slab.FindLinePointAt(2, 1, 0.001), nullptr);
  // (1.5, 1.5) is the middle of a cell, where no line passes.
  EXPECT_EQ(slab.FindLinePointAt(1.5, 1.5, 0.001), nullptr);
}

TEST(SurfaceLines, LinesHandedOutOneByOne) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4), 2);
  MakeTwoWay(slab, 1, 1);
  ASSERT_TRUE(slab.RebuildLines(false));
  // Both type numbers hand out the same list, so the whole sequence is run for each.
  for (const int type : {0, 5}) {
    int maximum = 0;
    // Starts the reading: it returns the number of lines and sets maximum to the most points a
    // line has, so the caller can size its buffers before asking for any.
    ASSERT_EQ(slab.BeginExtractLines(type, maximum), 5) << "type " << type << " is the ribs along";
    EXPECT_EQ(maximum, 11);
    std::vector<double> xyz(3 * 11);
    std::vector<int> ids(11), nodes(11);
    for (int i = 0; i < 5; ++i) {
      // The position is kept in the slab between calls, so each call gives the next line and
      // returns its number of points.
      EXPECT_EQ(slab.GetNextLine(type, xyz.data(), ids.data(), nodes.data(), 11), 11);
      EXPECT_DOUBLE_EQ(xyz[2], 2) << "world points at the plane";
    }
    EXPECT_EQ(slab.GetNextLine(type, xyz.data(), ids.data(), nodes.data(), 11), 0) << "after the last";
    // Asked again past the end it still gives 0 and does not start over; for that
    // BeginExtractLines has to be called again.
    EXPECT_EQ(slab.GetNextLine(type, xyz.data(), ids.data(), nodes.data(), 11), 0);
  }
}

}  // namespace
