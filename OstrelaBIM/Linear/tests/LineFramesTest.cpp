// The frames of a linear element: the section's axes by the arbitrary-axis rule, the axis through
// the section's origin, the axis frame, the projection onto a chosen axis and the section angle after a
// transform.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "Platform/Core/InvalidArgException.h"

using line_test::Path;

namespace {

// Fills the matrix row by row, so value 14 lands in m[3][2], the Z translation.
CMat4x4 FromValues(const double values[16]) {
  CMat4x4 m;
  for (int i = 0; i < 16; ++i) m.m[i / 4][i % 4] = values[i];
  return m;
}

}  // namespace

// The section's X is world Z crossed with the bar's direction, or world Y crossed with it for a
// vertical bar; its Y is the direction crossed with that X. For the bar along Y, Z x Y = (-1, 0,
// 0).
TEST(LineFrames, SectionAxesFollowTheArbitraryAxisRule) {
  struct Case {
    const char* what;
    CVector end, x, y;
  };
  const Case cases[] = {
      {"along X", {4, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"vertical", {0, 0, 3}, {1, 0, 0}, {0, 1, 0}},
      {"along Y", {0, 2, 0}, {-1, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    const auto bar = Path({{0, 0, 0}, c.end});
    EXPECT_EQ(bar->GetSectionXAxis(), c.x) << c.what;
    EXPECT_EQ(bar->GetSectionYAxis(), c.y) << c.what;
  }
  // Without vertices there is no direction, and the world's X and Y are returned.
  EXPECT_EQ(CLine().GetSectionXAxis(), CVector(1, 0, 0));
  EXPECT_EQ(CLine().GetSectionYAxis(), CVector(0, 1, 0));
}

TEST(LineFrames, AxisPointsAndTheLengthenedAxis) {
  const auto bar = Path({{1, 0, 0}, {4, 0, 0}});
  CVector start, end;
  ASSERT_EQ(bar->GetOffsetAxisPoints(start, end), 1);
  EXPECT_EQ(start, CVector(1, 0, 0));
  EXPECT_EQ(end, CVector(4, 0, 0));
  CVector first, second;
  ASSERT_TRUE(bar->GetExtendedAxisVectors(0.5, first, second));
  EXPECT_EQ(first, CVector(0.5, 0, 0));
  EXPECT_EQ(second, CVector(4.5, 0, 0));
  EXPECT_FALSE(Path({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})->GetExtendedAxisVectors(1, first, second));
}

TEST(LineFrames, AxisFramePlacementAndProjection) {
  const auto bar = Path({{1, 2, 3}, {1, 2, 7}});
  CMat4x4 local;
  ASSERT_EQ(bar->GetLocalSystem(local), 1);
  EXPECT_EQ(CVector(0, 0, 4) * local, CVector(1, 2, 7));
  EXPECT_EQ(CVector(1, 0, 0) * local, CVector(2, 2, 3)) << "local X is the section's X";
  double values[16];
  ASSERT_EQ(bar->GetPlacementMatrix(0, values), 1);
  EXPECT_EQ(CVector(0, 1, 0) * FromValues(values), CVector(1, 3, 3));

  // These matrices take world points into the chosen frame, the reverse of GetLocalSystem. Here
  // the second argument, 0, keeps the origin at the bar's start.
  ASSERT_TRUE(bar->GetLocalAxesProjectMatrix(2, 0, values));
  const CMat4x4 alongY = FromValues(values);
  EXPECT_EQ(CVector(1, 2, 3) * alongY, CVector(0, 0, 0)) << "the origin at the start";
  EXPECT_EQ(CVector(1, 3, 3) * alongY, CVector(0, 0, 1)) << "Z along the section's Y";
  ASSERT_TRUE(bar->GetLocalAxesProjectMatrix(0, 2, values));
  // The distance 2 moves the origin from z = 3 to z = 5.
  EXPECT_EQ(CVector(1, 2, 5) * FromValues(values), CVector(0, 0, 0)) << "the distance along the bar";
  // An element without vertices is refused in two ways: this call returns false and GetLocalSystem
  // throws.
  EXPECT_FALSE(CLine().GetLocalAxesProjectMatrix(0, 0, values));
  EXPECT_THROW(CLine().GetLocalSystem(local), CInvalidArgException);
}

TEST(LineFrames, TransformedRotationMeasuresTheTurnAboutTheAxis) {
  const auto bar = Path({{0, 0, 0}, {4, 0, 0}});
  struct Case {
    const char* what;
    CMat4x4 m;
    double angle;
  };
  CMat4x4 turn, shift;
  turn.SetRotationX(0.3);
  shift.m[3][0] = 2, shift.m[3][1] = 5;
  const Case cases[] = {{"a turn about its own axis", turn, 0.3}, {"a translation", shift, 0}};
  for (const Case& c : cases) EXPECT_NEAR(bar->GetTransformedRotation(c.m), c.angle, 1e-12) << c.what;
  // With three vertices there is no single axis to turn about and the answer is 0, even for the
  // matrix that gave 0.3 above.
  EXPECT_EQ(Path({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})->GetTransformedRotation(turn), 0);
}

TEST(LineFrames, ATransformKeepsTheSectionTurnedWithTheBar) {
  struct Case {
    const char* what;
    CMat4x4 m;
  };
  // The tilt is the telling case: for this slanted bar the arbitrary-axis X is level, so the
  // stored rotation has to change for the section to tilt along. A turn about Z keeps the rule and
  // the bar in step.
  CMat4x4 quarter, tilt, shift;
  quarter.SetRotationZ(kHalfPi);
  tilt.SetRotationX(0.4);
  shift.m[3][0] = 1, shift.m[3][1] = 2, shift.m[3][2] = 3;
  const Case cases[] = {{"a quarter turn about Z", quarter}, {"a tilt", tilt}, {"a shift", shift}};
  for (const Case& c : cases) {
    const auto bar = Path({{0, 0, 0}, {3, 0, 1}});
    PipeRenderInfo pipe;
    pipe.outerRadius = 0.1;
    pipe.placement.rotation = 0.3;
    bar->SetPipeRenderInfo(pipe);
    CVector before = bar->GetSectionXAxis();
    // With w = 0 the axis is a direction, so the shift's translation doesn't move it.
    before.w = 0;
    const CVector expected = before * c.m;
    bar->Transform(c.m);
    const CVector after = bar->GetSectionXAxis();
    EXPECT_TRUE(after.IsEqual(expected, 1e-9)) << c.what;
  }
}

TEST(LineFrames, TheRenderMatrixStartsAtTheDrawnAxis) {
  const auto bar = Path({{0, 0, 0}, {0, 0, 4}});
  double m[16];
  ASSERT_EQ(bar->GetRenderMatrix(m), 1);
  EXPECT_EQ(FromValues(m).m[3][2], 0) << "without render information: the placement";
  bar->SetTubeRenderInfo(0.1, 0, 150, 0);
  bar->SetRenderOffsets(0.5, 0);
  bar->SetSectionOffsets(0.2, 0);
  ASSERT_EQ(bar->GetRenderMatrix(m), 1);
  const CVector origin = CVector(0, 0, 0) * FromValues(m);
  // The vertical bar's section X is world X: the offset 0.2 goes there and the trim of 0.5 up the
  // bar.
  EXPECT_EQ(origin, CVector(0.2, 0, 0.5)) << "trimmed start, moved by the offset";
  CMat4x4 same;
  ASSERT_EQ(bar->GetRenderInfoMatrix(same), 1);
  EXPECT_EQ(CVector(0, 0, 0) * same, origin);
}

TEST(LineFrames, SectionExtentsAndOffsetsInTheWorld) {
  const auto bar = Path({{0, 0, 0}, {0, 0, 4}});
  bar->SetEndNode(0, 7);
  CVector x, y;
  EXPECT_EQ(bar->GetSectionExtentVectors(7, x, y), 0) << "a wire has no section";
  // Pairs of x and y. The contour isn't centred in Y, from -1 to 2, so the test can tell the
  // positive extent 2 from half the height, 1.5.
  const double start[8] = {-1, -1, 1, -1, 1, 2, -1, 2};
  const double end[8] = {-3, -3, 3, -3, 3, 4, -3, 4};
  bar->SetSectionRenderInfo(4, start, 0, nullptr, 0, 7);
  bar->SetEndSectionRenderInfo(4, end, 0, nullptr);
  ASSERT_EQ(bar->GetSectionExtentVectors(7, x, y), 1);
  EXPECT_EQ(x, CVector(1, 0, 0)) << "at the start node: the start contour";
  EXPECT_EQ(y, CVector(0, 2, 0));
  ASSERT_EQ(bar->GetSectionExtentVectors(8, x, y), 1);
  EXPECT_EQ(x, CVector(3, 0, 0)) << "else the end contour";
  double minX, maxY, maxX, minY;
  ASSERT_EQ(bar->GetSectionLocalExtents(8, minX, maxY, maxX, minY), 1);
  EXPECT_EQ(minY, -3);

  bar->SetSectionOffsets(0.5, 0.25);
  bar->SetSectionAngle(kHalfPi);
  ASSERT_TRUE(bar->GetSectionOffsetVectors(x, y));
  // A quarter turn takes section X to world Y and section Y to world -X, and the offsets 0.5 and
  // 0.25 go with them.
  EXPECT_TRUE(x.IsEqual(CVector(0, 0.5, 0), 1e-12)) << "turned with the section";
  EXPECT_TRUE(y.IsEqual(CVector(-0.25, 0, 0), 1e-12));
  EXPECT_THROW(CLine().GetSectionOffsetVectors(x, y), CInvalidArgException);
}

TEST(LineFrames, AnchorPoint) {
  // The midpoint of the first two vertices, whatever follows them; a lone vertex is its own
  // anchor.
  EXPECT_EQ(Path({{0, 0, 0}, {2, 4, 6}, {9, 9, 9}})->GetAnchorPoint(), CVector(1, 2, 3));
  EXPECT_EQ(Path({{5, 6, 7}})->GetAnchorPoint(), CVector(5, 6, 7));
}
