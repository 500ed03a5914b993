// The frames of a linear element: the section's axes by the arbitrary-axis rule, the axis through
// the section's origin, the axis frame, the projection onto a chosen axis and the section angle after a
// transform.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "Platform/Core/InvalidArgException.h"

using line_test::Path;

namespace {

CMat4x4 FromValues(const double values[16]) {
  CMat4x4 m;
  for (int i = 0; i < 16; ++i) m.m[i / 4][i % 4] = values[i];
  return m;
}

}  // namespace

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

  ASSERT_TRUE(bar->GetLocalAxesProjectMatrix(2, 0, values));
  const CMat4x4 alongY = FromValues(values);
  EXPECT_EQ(CVector(1, 2, 3) * alongY, CVector(0, 0, 0)) << "the origin at the start";
  EXPECT_EQ(CVector(1, 3, 3) * alongY, CVector(0, 0, 1)) << "Z along the section's Y";
  ASSERT_TRUE(bar->GetLocalAxesProjectMatrix(0, 2, values));
  EXPECT_EQ(CVector(1, 2, 5) * FromValues(values), CVector(0, 0, 0)) << "the distance along the bar";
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
  EXPECT_EQ(Path({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})->GetTransformedRotation(turn), 0);
}
