// Rings of world points from local descriptions: pure arithmetic, no GL.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Render/Primitives/RingPoints.h"

namespace {

// Sine and cosine of 45 degrees: four points on a unit circle start half a step round, so the
// first is (kH, kH) and the third (-kH, -kH).
constexpr double kH = 0.7071067811865476;

void ExpectPoint(const CVector& p, double x, double y, double z, const char* what, double t = 1e-9) {
  EXPECT_NEAR(p.x, x, t) << what;
  EXPECT_NEAR(p.y, y, t) << what;
  EXPECT_NEAR(p.z, z, t) << what;
}

TEST(RingPoints, Orientation) {
  const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  double reversed[] = {0, 0, 1, 0, 1, 1, 0, 1};
  EXPECT_EQ(Is2DPolygonCounterClockwise(square, 4), 1);
  // The points change order but each pair keeps x before y, so the old last point (0, 1) comes
  // first.
  ASSERT_EQ(Reverse2DPointArray(reversed, 4), 1);
  EXPECT_EQ(reversed[0], 0);
  EXPECT_EQ(reversed[1], 1);
  EXPECT_EQ(Is2DPolygonCounterClockwise(reversed, 4), 0);
  // Two points enclose no area and still count as counter-clockwise.
  EXPECT_EQ(Is2DPolygonCounterClockwise(square, 2), 1);
}

TEST(RingPoints, CirclesAndArcs) {
  CVector points[4];
  CMat4x4 shift;
  // The translation sits in the fourth row, so x gains 5 while y and z stay.
  shift.m[3][0] = 5;
  // With the normal +Z the extra matrix is the only transform.
  ComputeCirclePoints3D(CVector(0, 0, 1), points, 4, nullptr, &shift, 0, 0, 2, 1);
  ExpectPoint(points[0], 5 + kH, kH, 2, "first");
  ExpectPoint(points[2], 5 - kH, -kH, 2, "third");
  // Upside down: the points go through the rotation and stay on the unit circle at z = -2.
  CVector centre;
  ComputeCirclePoints3D(CVector(0, 0, -1), points, 4, &centre, nullptr, 0, 0, 2, 1);
  ExpectPoint(centre, 0, 0, -2, "centre through the rotation");
  for (const CVector& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-9);

  std::vector<CVector> arc(100);
  // A quarter circle of radius 2 about (1, 2) at z = 3, in ten steps and so eleven points. The
  // last must match exactly: 2 + 2 * sin(pi) in doubles comes out slightly above 2, so an end
  // point taken straight from the sine would fail.
  const int count = ComputeArcPoints3D(CVector(0, 0, 1), arc.data(), 100, nullptr, 1, 2, 3, 2, kHalfPi, kPi);
  EXPECT_EQ(count, 11);
  EXPECT_EQ(arc[10].x, 1 - 2.0);  // exactly cx - r
  EXPECT_EQ(arc[10].y, 2.0);
  EXPECT_EQ(arc[10].z, 3.0);
  // An empty span, from 1 to 1, still yields one point.
  EXPECT_EQ(ComputeArcPoints3D(CVector(0, 0, 1), arc.data(), 100, nullptr, 0, 0, 0, 1, 1, 1), 1);
  // The count stops at the capacity passed, 5, though the vector behind it holds 100.
  EXPECT_EQ(ComputeArcPoints3D(CVector(0, 0, 1), arc.data(), 5, nullptr, 0, 0, 0, 1, 0, kPi), 5);
}

TEST(RingPoints, CylinderAndConeRings) {
  CVector base[4], top[4], c0, c1;
  ComputeCylinderRings(CVector(0, 0, 0), CVector(0, 0, 3), 0, 0, 0, 1, base, top, 4, &c0, &c1, nullptr);
  ExpectPoint(c1, 0, 0, 3, "top centre");
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(std::hypot(base[i].x, base[i].y), 1, 1e-9);
    EXPECT_NEAR(top[i].z - base[i].z, 3, 1e-9);
  }
  ComputeConeRings(CVector(1, 1, 1), CVector(1, 1, 5), 0, 0, 0, 2, base, 0.5, top, 4, nullptr);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(std::hypot(base[i].x - 1, base[i].y - 1), 2, 1e-9);
    EXPECT_NEAR(base[i].z, 1, 1e-9);
    EXPECT_NEAR(std::hypot(top[i].x - 1, top[i].y - 1), 0.5, 1e-9);
    EXPECT_NEAR(top[i].z, 5, 1e-9);
  }
}

TEST(RingPoints, PrismAndPyramid) {
  const double clockwise[] = {0, 1, 1, 1, 1, 0, 0, 0};
  CVector base[4], top[4];
  // The profile is turned counter-clockwise first, so (0, 0) leads and (0, 1) ends. A height of -3
  // from level 0 puts base at -3 and top at 0, so base still receives the lower ring.
  ComputePrismPoints(clockwise, 4, CVector(0, 0, 1), 0, -3, 1, base, top, nullptr);
  ExpectPoint(base[0], 0, 0, -3, "reversed first");
  ExpectPoint(top[3], 0, 1, 0, "reversed last");
  // Apex above the centre, cut at half its height: the top ring is half the base.
  const double square[] = {-1, -1, 1, -1, 1, 1, -1, 1};
  ComputePyramidPoints(square, 4, CVector(0, 0, 1), CVector(0, 0, 4), base, top, nullptr, 0, 2);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(top[i].x, base[i].x / 2, 1e-9);
    EXPECT_NEAR(top[i].z, 2, 1e-9);
  }
}

TEST(RingPoints, WallOutlines) {
  struct Case {
    const char* name;
    std::vector<double> axis;
    double width, offset;
    std::vector<double> outline;
  };
  // An outline runs along the right of the axis and comes back along its left, two points for each
  // axis point. Width 0.2 puts the sides at y = -0.1 and 0.1; an offset of 0.1 shifts both to the
  // right, to -0.2 and 0. The bend of the L is mitred: (4, 0) gives (4.1, -0.1) outside and (3.9,
  // 0.1) inside.
  const Case cases[] = {
      {"straight", {0, 0, 4, 0}, 0.2, 0, {0, -0.1, 4, -0.1, 4, 0.1, 0, 0.1}},
      {"offset", {0, 0, 4, 0}, 0.2, 0.1, {0, -0.2, 4, -0.2, 4, 0, 0, 0}},
      {"L-shaped", {0, 0, 4, 0, 4, 3}, 0.2, 0, {0, -0.1, 4.1, -0.1, 4.1, 3, 3.9, 3, 3.9, 0.1, 0, 0.1}},
  };
  for (const Case& c : cases) {
    const int count = int(c.axis.size() / 2);
    std::vector<double> outline(4 * std::size_t(count));
    OffsetAxisToWallOutline(0, outline.data(), c.width, c.offset, c.axis.data(), count);
    ASSERT_EQ(outline.size(), c.outline.size()) << c.name;
    for (std::size_t i = 0; i < outline.size(); ++i) EXPECT_NEAR(outline[i], c.outline[i], 1e-12) << c.name << " " << i;
  }
  // A closed square axis mitres its first and last corners on the closing side too.
  const double square[] = {0, 0, 4, 0, 4, 4, 0, 4};
  std::vector<double> outline(16);
  // An open axis would start at (0, -0.1); the closing edge moves that to (-0.1, -0.1). Numbers 6
  // and 7 are the fourth point, (0, 4) pushed out to (-0.1, 4.1).
  OffsetAxisToWallOutline(1, outline.data(), 0.2, 0, square, 4);
  EXPECT_NEAR(outline[0], -0.1, 1e-12);
  EXPECT_NEAR(outline[1], -0.1, 1e-12);
  EXPECT_NEAR(outline[6], -0.1, 1e-12);
  EXPECT_NEAR(outline[7], 4.1, 1e-12);
  // The wall's rings stand on that outline.
  CVector base[4], top[4];
  const double axis[] = {0, 0, 4, 0};
  ComputeWallPoints(axis, 2, 0, CVector(0, 0, 1), 1, 2, 0.2, 0, base, top, nullptr);
  ExpectPoint(base[1], 4, -0.1, 1, "wall base");
  ExpectPoint(top[1], 4, -0.1, 3, "wall top");
}

TEST(RingPoints, ExtentsInTheFrameOfANormal) {
  const CVector points[] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
  double minX = 9, maxX = 9, minY = 9, maxY = 9;
  GetPointsExtentsInFrame(points, 0, CVector(0, 0, 1), minX, maxX, minY, maxY);
  EXPECT_EQ(minX, 9);  // untouched
  // The 9s left in the maxima must fall to 2 and 1, so the extents start from the points and not
  // from the values passed in.
  GetPointsExtentsInFrame(points, 4, CVector(0, 0, 1), minX, maxX, minY, maxY);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxX, 2);
  EXPECT_EQ(maxY, 1);
  GetFourPointsExtentsInFrame(points[0], points[1], points[2], points[3], CVector(0, 0, 1), minX, maxX, minY, maxY);
  EXPECT_EQ(maxX - minX, 2);
}

}  // namespace
