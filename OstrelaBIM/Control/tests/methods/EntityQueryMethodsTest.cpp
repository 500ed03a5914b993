// Entity dimensions, geometry and the work buffers through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Linear/Line.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

// Adds nothing to SitedControl but a suite name of its own. gtest constructs a new object of it
// for each test.
class EntityQueryMethods : public SitedControl {};

}  // namespace

TEST_F(EntityQueryMethods, SplittingMakesNoPieceOfNoLength) {
  const LONG line = AddLine({0, 0, 0}, {3, 0, 0});
  // The 3 units divide exactly into three pieces of 1.0. The remainder of 0 must not be counted as
  // a fourth piece, so the answer is 3.
  EXPECT_EQ(CallLong(171, {CComVariant(line), CComVariant(SHORT(0)), CComVariant(1.0), CComVariant(SHORT(3)),
                           CComVariant(SHORT(0))}),
            3);
  std::vector<LONG> pieces(3);
  // Method 134 copies out the handles left by the last call that filled the buffer, so it has to
  // run before another such call. The second argument is the room in the array.
  ASSERT_TRUE(CallBool(134, {CComVariant(pieces.data()), CComVariant(LONG(3))}));
  for (LONG piece : pieces) {
    // An assertion, not an expectation, because the next line dereferences the result.
    ASSERT_NE(Document().FindEntity(piece), nullptr);
    EXPECT_NEAR(Document().FindEntity(piece)->GetLength(), 1.0, 1e-9) << piece;
  }
  // Pieces longer than the element, of no length, or of another kind are refused.
  const LONG other = AddLine({0, 5, 0}, {2, 5, 0});
  // The line is 2 long, so 3.0 is more than it has. Each refusal answers 0 pieces.
  for (double length : {3.0, 0.0, -1.0})
    EXPECT_EQ(CallLong(171, {CComVariant(other), CComVariant(SHORT(0)), CComVariant(length), CComVariant(SHORT(1)),
                             CComVariant(SHORT(0))}),
              0)
        << length;
  EXPECT_EQ(CallLong(171, {CComVariant(AddSurface(0, 0, 1, 1)), CComVariant(SHORT(0)), CComVariant(0.5),
                           CComVariant(SHORT(1)), CComVariant(SHORT(0))}),
            0);
}

// A straight line on a layer without nodes is split and measured as one with nodes at its ends.
TEST_F(EntityQueryMethods, ALineWithoutNodesIsSplitAndMeasured) {
  // The two layers of this test differ in the flag 0x10000. On this one the line gets a node at
  // each end, which method 47 returns for end 0 and end 1; on "Trazado", with 0x1 alone, it finds
  // none.
  const LONG calculation = CurrentLayer("Barras", 0x10001);
  const LONG bar = AddLine({0, 0, 0}, {4, 0, 0});
  LONG startNode = 0, endNode = 0;
  ASSERT_TRUE(CallBool(47, {CComVariant(bar), CComVariant(LONG(0)), CComVariant(&startNode)}));
  ASSERT_TRUE(CallBool(47, {CComVariant(bar), CComVariant(LONG(1)), CComVariant(&endNode)}));
  const LONG drawing = CurrentLayer("Trazado", 0x1);
  const LONG plain = AddLine({0, 1, 0}, {4, 1, 0}), toSplit = AddLine({0, 5, 0}, {3, 5, 0});
  LONG none = -1;
  EXPECT_FALSE(CallBool(47, {CComVariant(plain), CComVariant(LONG(0)), CComVariant(&none)})) << "no node";

  EXPECT_EQ(CallLong(171, {CComVariant(toSplit), CComVariant(SHORT(0)), CComVariant(1.0), CComVariant(SHORT(3)),
                           CComVariant(SHORT(0))}),
            3);
  std::vector<LONG> pieces(3);
  ASSERT_TRUE(CallBool(134, {CComVariant(pieces.data()), CComVariant(LONG(3))}));
  for (LONG piece : pieces) EXPECT_NEAR(Document().FindEntity(piece)->GetLength(), 1.0, 1e-9) << piece;

  // Both layers take part in the calculation: the bar's nodes lie 1 off the plain line, the bar's
  // own nodes are no distance of it, and two lines are never measured.
  ASSERT_TRUE(CallBool(1413, {CComVariant(drawing), CComVariant(LONG(0x10000)), CComVariant::Bool(true),
                              CComVariant(LONG(0))}));
  // The cases below need the bar and the plain line on two different layers. The flag was switched
  // on only after the plain line was drawn, so that line is measured without nodes.
  ASSERT_NE(calculation, drawing);
  struct Case {
    double minimum, maximum;
    std::set<LONG> found;
  };
  // The bar lies at y = 0 and the plain line at y = 1, so each bar node is 1 from the plain line.
  // The range 1.0 to 1.0 still finds them, which makes both bounds inclusive. From 1.5 to 3.5
  // there is nothing: the bar's nodes are 4 apart and the split pieces at y = 5 are at least 5
  // from them.
  const Case cases[] = {
      {0.5, 1.5, {startNode, endNode, plain}},
      {1.0, 1.0, {startNode, endNode, plain}},
      {1.5, 3.5, {}},
  };
  for (const Case& c : cases) {
    const LONG count = CallLong(199, {CComVariant(c.minimum), CComVariant(c.maximum)});
    // Room for at least one handle, so that data() points to real storage even when the count is
    // 0. The vector is cut back to the true count before it is compared.
    std::vector<LONG> found(std::size_t(std::max(count, LONG(1))));
    CallBool(134, {CComVariant(found.data()), CComVariant(count)});
    found.resize(std::size_t(count));
    // Compared as sets, because the order of the handles in the buffer is no part of what is
    // tested.
    EXPECT_EQ(std::set<LONG>(found.begin(), found.end()), c.found) << c.minimum << " " << c.maximum;
  }
}

// Inverting a line turns its vertices and takes its end nodes along; the hinge codes stay by end.
TEST_F(EntityQueryMethods, InvertingALineSwapsItsEndNodesAndLeavesItsHinges) {
  CurrentLayer("Barras", 0x10001);
  const LONG line = AddLine({0, 0, 0}, {4, 0, 0});
  // Gives the node at end 0 (start) or 1 (end), or 0 if the call fails. It uses EXPECT because
  // gtest's ASSERT macros cannot be used in a function that returns a value.
  const auto nodeAt = [&](LONG end) {
    LONG node = 0;
    EXPECT_TRUE(CallBool(47, {CComVariant(line), CComVariant(end), CComVariant(&node)}));
    return node;
  };
  const LONG first = nodeAt(0), last = nodeAt(1);
  // The two hinge codes are made different, 1 at the start and 0 at the end, since with equal
  // codes a swap would go unnoticed.
  ASSERT_TRUE(CallBool(2306, {CComVariant(line), CComVariant(SHORT(1)), CComVariant(SHORT(0))}));
  // Looked up once and read after both inversions, so method 244 has to change the line in place
  // and not put another entity in its stead.
  const auto* element = dynamic_cast<const CLine*>(Document().FindEntity(line));
  ASSERT_NE(element, nullptr);
  struct Case {
    double startX;
    LONG startNode, endNode;
  };
  // The first inversion brings the vertex at x = 4 to the start and exchanges the nodes; the
  // second restores x = 0 and the first order. The hinges read 1 and 0 after both.
  const Case after[] = {{4, last, first}, {0, first, last}};
  for (const Case& c : after) {
    EXPECT_TRUE(CallBool(244, {CComVariant(line)}));
    Values start(3);
    ASSERT_TRUE(CallBool(36, {CComVariant(line), CComVariant(LONG(0)), CComVariant(start.data())}));
    EXPECT_EQ(start, (Values{c.startX, 0, 0}));
    EXPECT_EQ(nodeAt(0), c.startNode) << c.startX;
    EXPECT_EQ(nodeAt(1), c.endNode) << c.startX;
    EXPECT_EQ(element->GetStartHinge(), 1) << c.startX;
    EXPECT_EQ(element->GetEndHinge(), 0) << c.startX;
  }
}

TEST_F(EntityQueryMethods, TheLayerTablesBufferIsCopiedWholeOrNotAtAll) {
  AddLine({0, 0, 0}, {1, 0, 0});
  AddLine({0, 1, 0}, {1, 1, 0});
  AddLine({0, 0, 0}, {0, 0, 5});
  // A plane as a, b, c, d of ax + by + cz + d = 0, here z = 0. All three lines touch it, the third
  // with its lower end only.
  Values ground{0, 0, 1, 0};
  const LONG count = CallLong(149, {CComVariant(ground.data()), CComVariant(SHORT(0))});
  // With at least 2 found, the count - 1 passed below is still a real size, so the refusal comes
  // from the missing place and not from an empty array.
  ASSERT_GE(count, 2);
  std::vector<LONG> room(std::size_t(count), -1);
  // One place too few: the call fails and writes nothing, not even the handles that would fit, so
  // the first element keeps its -1.
  EXPECT_FALSE(CallBool(150, {CComVariant(room.data()), CComVariant(count - 1)}));
  EXPECT_EQ(room.front(), -1);
  EXPECT_TRUE(CallBool(150, {CComVariant(room.data()), CComVariant(count)}));
  EXPECT_NE(room.front(), -1);
  // A second computation replaces the first.
  Values high{0, 0, 1, -5};
  // This plane is z = 5, reached only by the top of the upright line, hence fewer entities than on
  // the ground. The array still has count places, more than are needed now.
  const LONG atTop = CallLong(149, {CComVariant(high.data()), CComVariant(SHORT(0))});
  EXPECT_LT(atTop, count);
  EXPECT_TRUE(CallBool(343, {CComVariant(room.data()), CComVariant(atTop)}));
  Values point{0, 0, 5};
  // The point is the upper end of the upright line, so at least one entity must be found there.
  EXPECT_GE(CallLong(342, {CComVariant(point.data()), CComVariant(SHORT(0))}), 1);
}

// A new document's buffer holds none of the old one's entities.
TEST_F(EntityQueryMethods, TheLayerTablesBufferForgetsTheEntitiesOfAReset) {
  AddLine({0, 0, 0}, {1, 0, 0});
  Values ground{0, 0, 1, 0};
  ASSERT_GE(CallLong(149, {CComVariant(ground.data()), CComVariant(SHORT(0))}), 1);
  EXPECT_TRUE(m_control->ResetDocument());
  LONG room = -1;
  // Since the copy is whole or fails, success with room for 0 handles shows that the buffer is
  // empty.
  EXPECT_TRUE(CallBool(150, {CComVariant(&room), CComVariant(LONG(0))}));
  EXPECT_EQ(room, -1);
}

// Nor the entities the host removed since it filled it.
TEST_F(EntityQueryMethods, TheLayerTablesBufferForgetsTheEntitiesRemoved) {
  LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  Values ground{0, 0, 1, 0};
  ASSERT_GE(CallLong(149, {CComVariant(ground.data()), CComVariant(SHORT(0))}), 1);
  // Method 108 receives the handle by address, so a copy is kept to search for afterwards,
  // whatever the call leaves in the variable.
  const LONG removed = line;
  ASSERT_TRUE(CallBool(108, {CComVariant(&line), CComVariant(LONG(1)), CComVariant(SHORT(0))}));
  // More room than needed, as the number left is not known here. Places not filled keep -1 and
  // cannot be taken for the removed handle.
  std::vector<LONG> left(8, -1);
  ASSERT_TRUE(CallBool(150, {CComVariant(left.data()), CComVariant(LONG(left.size()))}));
  EXPECT_EQ(std::count(left.begin(), left.end(), removed), 0) << "its nodes stay, the line does not";
}

TEST_F(EntityQueryMethods, HandlesPlanesAndPoints) {
  // Handles taken with method 60 come from the same rising sequence as those of entities: two
  // calls give neighbours, and a line added later gets a higher one.
  const LONG first = CallLong(60, {});
  EXPECT_EQ(CallLong(60, {}), first + 1);
  EXPECT_GT(AddLine({0, 0, 0}, {1, 0, 0}), first + 1);

  // The plane is z = 3, and the point gives 3 - 3 = 0 exactly, so it passes even with a tolerance
  // of 0.
  Values on{1, 2, 3}, plane{0, 0, 1, -3};
  EXPECT_TRUE(CallBool(471, {CComVariant(on.data()), CComVariant(plane.data()), CComVariant(0.0)}));
  // Near 3 a double can still tell 1e-12 apart, so this point is off the plane at tolerance 0 and
  // on it at 1e-9.
  Values off{1, 2, 3 + 1e-12};
  EXPECT_FALSE(CallBool(471, {CComVariant(off.data()), CComVariant(plane.data()), CComVariant(0.0)}));
  EXPECT_TRUE(CallBool(471, {CComVariant(off.data()), CComVariant(plane.data()), CComVariant(1e-9)}));

  const LONG line = AddLine({1, 1, 0}, {3, 1, 0});
  Values e1(3), e2(3);
  // Both ends are moved outwards by 0.5: x = 1 becomes 0.5 and x = 3 becomes 3.5. The line itself
  // is not lengthened, as its vertex 1 still reads x = 3 below.
  EXPECT_TRUE(CallBool(168, {CComVariant(line), CComVariant(0.5), CComVariant(e1.data()), CComVariant(e2.data())}));
  EXPECT_EQ(e1, (Values{0.5, 1, 0}));
  EXPECT_EQ(e2, (Values{3.5, 1, 0}));
  Values p(3, 9);
  EXPECT_TRUE(CallBool(36, {CComVariant(line), CComVariant(LONG(1)), CComVariant(p.data())}));
  EXPECT_EQ(p, (Values{3, 1, 0}));
  p.assign(3, 9);
  // The line has vertices 0 and 1. Index 2 is refused, and the 9s show that the output array is
  // left untouched.
  EXPECT_FALSE(CallBool(36, {CComVariant(line), CComVariant(LONG(2)), CComVariant(p.data())}));
  EXPECT_EQ(p, Values(3, 9));
  EXPECT_EQ(CallLong(468, {CComVariant(line), CComVariant(0.01)}), -1);
}

// The projection along the bar's axis from a point along it: that point is the origin, a point
// further along lies on the local Z.
TEST_F(EntityQueryMethods, ABarsLocalAxesProjection) {
  const LONG line = AddLine({1, 1, 0}, {3, 1, 0});
  Values m(16, 9);
  ASSERT_TRUE(CallBool(243, {CComVariant(line), CComVariant(SHORT(0)), CComVariant(1.0), CComVariant(m.data())}));
  auto project = [&](Values p) {
    Values out(3);
    // The point is a row vector multiplied from the left, so the translation stands in elements 12
    // to 14.
    for (int j = 0; j < 3; ++j) out[j] = p[0] * m[j] + p[1] * m[4 + j] + p[2] * m[8 + j] + m[12 + j];
    return out;
  };
  // The bar starts at x = 1 and the projection is taken 1.0 along it, so (2, 1, 0) becomes the
  // origin. The point at x = 4 is 2 further on and gets Z = 2.
  const Values origin = project({2, 1, 0}), ahead = project({4, 1, 0});
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(origin[j], 0, 1e-9) << j;
  EXPECT_NEAR(ahead[0], 0, 1e-9);
  EXPECT_NEAR(ahead[1], 0, 1e-9);
  EXPECT_NEAR(ahead[2], 2, 1e-9);
  const LONG slab = AddSurface(0, 0, 1, 1);
  m.assign(16, 9);
  EXPECT_FALSE(CallBool(243, {CComVariant(slab), CComVariant(SHORT(0)), CComVariant(0.0), CComVariant(m.data())}));
  EXPECT_EQ(m, Values(16, 9));
}

TEST_F(EntityQueryMethods, SlabsAnswerTheirPlaneAngleAndInsidePoint) {
  const LONG slab = AddSurface(0, 0, 4, 2, 3);
  Values plane(4);
  ASSERT_TRUE(CallBool(186, {CComVariant(slab), CComVariant(plane.data())}));
  ASSERT_NE(plane[2], 0);
  // The normal may point up or down, which changes the sign of all four coefficients. Dividing by
  // the third cancels it: the slab at height 3 gives -3 either way, provided that coefficient is
  // not 0.
  EXPECT_NEAR(plane[3] / plane[2], -3, 1e-9);
  double angle = 7;
  EXPECT_TRUE(CallBool(242, {CComVariant(slab), CComVariant(&angle)}));
  // For the same reason the angle of a horizontal slab is either 0 or pi.
  EXPECT_TRUE(angle < 1e-9 || std::fabs(angle - 3.14159265358979) < 1e-9) << angle;
  Values inside(3);
  ASSERT_TRUE(CallBool(484, {CComVariant(slab), CComVariant(inside.data())}));
  EXPECT_GT(inside[0], 0);
  EXPECT_LT(inside[0], 4);
  EXPECT_GT(inside[1], 0);
  EXPECT_LT(inside[1], 2);
  EXPECT_NEAR(inside[2], 3, 1e-9);
  // A slab is no contained entity; a missing entity answers -1.
  EXPECT_EQ(CallLong(488, {CComVariant(inside.data()), CComVariant(slab), CComVariant(LONG(0))}), 0);
  EXPECT_EQ(CallLong(488, {CComVariant(inside.data()), CComVariant(LONG(999999)), CComVariant(LONG(0))}), -1);
  EXPECT_EQ(CallLong(489, {CComVariant(LONG(999999)), CComVariant(slab), CComVariant(LONG(0))}), -1);
  // Identifiers of no associated document name the main one.
  EXPECT_EQ(CallLong(490, {CComVariant(LONG(42)), CComVariant(slab), CComVariant(LONG(43)), CComVariant(LONG(999999)),
                           CComVariant(LONG(0))}),
            -1);
  EXPECT_GE(CallLong(490, {CComVariant(LONG(42)), CComVariant(slab), CComVariant(LONG(43)), CComVariant(slab),
                           CComVariant(LONG(0))}),
            0);
  double elevation = 0;
  EXPECT_TRUE(CallBool(405, {CComVariant(slab), CComVariant(&elevation)}));
  // A horizontal slab spanning along +X needs no turn.
  Values p1{0, 1, 3}, p2{4, 1, 3};
  // The direction from p1 to p2 is (4, 0, 0). It has to be set before the matrix is read, since
  // the expected first row, 1 and 0, is that of an unturned X axis.
  ASSERT_EQ(CallLong(2511, {CComVariant(slab), CComVariant(p1.data()), CComVariant(p2.data())}), slab);
  Values matrix(16);
  ASSERT_TRUE(CallBool(180, {CComVariant(slab), CComVariant(matrix.data())}));
  EXPECT_NEAR(matrix[0], 1, 1e-9);
  EXPECT_NEAR(matrix[1], 0, 1e-9);
  EXPECT_FALSE(CallBool(180, {CComVariant(AddLine({0, 0, 0}, {1, 0, 0})), CComVariant(matrix.data())}));
}

// Each method with a handle of no entity, and with a line where another kind is needed.
TEST_F(EntityQueryMethods, MissingEntitiesAndOtherKindsGiveFailureValues) {
  const DISPID ids[] = {36,  37,  74,  152, 168, 171, 180, 186, 198, 232, 242, 243, 244, 261, 331, 335, 353,
                        374, 377, 395, 396, 397, 399, 401, 402, 403, 405, 470, 484, 486, 487, 492, 529};
  // For these -1 means failure, because 0 can be a real answer: method 488 gives 0 for a slab that
  // exists.
  const DISPID minusOne[] = {468, 488, 489, 490};
  bim::test::ExpectFailureValues(*m_control, ids);
  bim::test::ExpectFailureValues(*m_control, minusOne, minusOne);
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  double value = 5;
  for (DISPID getter : {401, 402, 403, 405}) {
    EXPECT_FALSE(CallBool(getter, {CComVariant(line), CComVariant(&value)})) << getter;
    // The getter must leave the caller's variable alone when it refuses the line.
    EXPECT_EQ(value, 5);
  }
  for (DISPID setter : {395, 396, 397, 399}) EXPECT_FALSE(CallBool(setter, {CComVariant(line), CComVariant(1.0)}));
  EXPECT_FALSE(CallBool(353, {CComVariant(line), CComVariant(LONG(1)), CComVariant(1.0)}));
  Values plane(4);
  EXPECT_FALSE(CallBool(484, {CComVariant(line), CComVariant(plane.data())}));
}
