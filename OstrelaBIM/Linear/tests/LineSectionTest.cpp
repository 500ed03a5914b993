// Cross-sections: the orientation the contours are kept in, the points of both ends, the holes of
// a tube, the sameness tests of the presets, rings in the section frame and the extents.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Linear/LineSection.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"

namespace {

// A contour whose start points were freed returns null although its count stays, so the pointer
// decides, not the count.
std::vector<double> Points(const CLineSectionContour& contour) {
  const double* p = contour.GetStartPoints();
  return p ? std::vector<double>(p, p + 2 * contour.GetPointCount()) : std::vector<double>();
}

const std::vector<double> kCounterClockwise = {0, 0, 2, 0, 2, 1, 0, 1};
// The same 2 by 1 rectangle with the points in reverse order, which is exactly what the contour
// should produce when it turns one around.
const std::vector<double> kClockwise = {0, 1, 2, 1, 2, 0, 0, 0};

}  // namespace

TEST(LineSection, OuterContoursRunCounterClockwiseAndHolesClockwise) {
  struct Case {
    const char* what;
    WORD flags;
    std::vector<double> given, kept;
  };
  // A single point is a circle with its radius in x. Circles, two points and points on one line
  // have no area to tell the direction by, so they are kept as given.
  const Case cases[] = {
      {"counter-clockwise outer", 0, kCounterClockwise, kCounterClockwise},
      {"clockwise outer", 0, kClockwise, {0, 0, 2, 0, 2, 1, 0, 1}},
      {"clockwise hole", CLineSectionContour::kHole, kClockwise, kClockwise},
      {"counter-clockwise hole", CLineSectionContour::kHole, kCounterClockwise, {0, 1, 2, 1, 2, 0, 0, 0}},
      {"two points", 0, {2, 0, 0, 0}, {2, 0, 0, 0}},
      {"no area", 0, {0, 0, 1, 0, 2, 0}, {0, 0, 1, 0, 2, 0}},
      {"circle", CLineSectionContour::kHole, {0.3, 0}, {0.3, 0}},
  };
  for (const Case& c : cases) {
    CLineSectionContour contour(c.flags);
    ASSERT_TRUE(contour.SetStartPoints(c.given.data(), int(c.given.size() / 2))) << c.what;
    EXPECT_EQ(Points(contour), c.kept) << c.what;
  }
  // The sign is the opposite of the usual shoelace formula: counter-clockwise outlines give a
  // negative area.
  EXPECT_LT(CLineSectionContour::SignedArea(kCounterClockwise.data(), 4), 0);
}

TEST(LineSection, ACountChangeAtOneEndDropsTheOtherEnd) {
  CLineSectionContour contour;
  contour.SetStartPoints(kCounterClockwise.data(), 4);
  contour.SetEndPoints(kCounterClockwise.data(), 4);
  EXPECT_TRUE(contour.IsTapered());
  const double triangle[6] = {0, 0, 1, 0, 0, 1};
  // Both ends share one point count. Three end points cannot pair with four start points, so the
  // start points are dropped and the count becomes 3.
  contour.SetEndPoints(triangle, 3);
  EXPECT_EQ(contour.GetStartPoints(), nullptr);
  EXPECT_EQ(contour.GetPointCount(), 3);

  // The same rule the other way: four start points drop the triangle at the end, so the contour is
  // no longer tapered.
  contour.SetStartPoints(kCounterClockwise.data(), 4);
  EXPECT_FALSE(contour.IsTapered());
  // A null pointer frees the points and returns false, which here does not mean that nothing
  // changed.
  EXPECT_FALSE(contour.SetStartPoints(nullptr, 4));
  EXPECT_EQ(contour.GetStartPoints(), nullptr);
  EXPECT_EQ(contour.GetPointCount(), 4) << "the count stays when the points are freed";
}

TEST(LineSection, HolesOfATube) {
  const double outer[2] = {0.1, 0};
  struct Case {
    const char* what;
    double inner;
    bool caps;
  };
  // A bore as wide as the tube leaves a ring of no area to close the ends with, so its caps are
  // turned off. With radii 0.1 and 0.08 there is a ring 0.02 wide to draw.
  const Case cases[] = {
      {"bore of the outer radius: open ends", 0.1, false},
      {"thinner bore: annulus caps", 0.08, true},
  };
  for (const Case& c : cases) {
    CLineSection section;
    const double inner[2] = {c.inner, 0};
    section.SetContours(1, outer, 1, inner);
    ASSERT_EQ(section.GetHoleCount(), 1) << c.what;
    EXPECT_TRUE(section.GetHole(0).IsHole()) << c.what;
    EXPECT_EQ(section.GetHole(0).HasStartCap(), c.caps) << c.what;
    EXPECT_EQ(section.GetHole(0).HasEndCap(), c.caps) << c.what;
    EXPECT_TRUE(section.IsCircularTube()) << c.what;
  }
  CLineSection twice;
  const double inner[2] = {0.05, 0};
  twice.SetContours(1, outer, 1, inner);
  twice.SetContours(1, outer, 1, inner);
  EXPECT_EQ(twice.GetHoleCount(), 2) << "holes already there stay";
  // Asking for equal radii compares the outer radius alone, so even two holes of radius 0.05
  // match. With different radii there must be exactly one hole of the inner radius.
  EXPECT_TRUE(twice.IsSameCircularSection(0.1, 0.1)) << "equal radii match whatever the holes";
  EXPECT_FALSE(twice.IsSameCircularSection(0.1, 0.05)) << "two holes are no tube";
  EXPECT_FALSE(twice.IsCircularTube());
}

TEST(LineSection, SamenessOfTheCircularAndRectangularPresets) {
  const double circle[2] = {0.1, 0};
  const double bore[2] = {0.08, 0};
  CLineSection solid, tube;
  solid.SetContours(1, circle, 0, nullptr);
  tube.SetContours(1, circle, 1, bore);
  EXPECT_TRUE(solid.IsSameCircularSection(0.1, 0));
  // An inner radius of 1e-9 is below the tolerance and asks for a solid section.
  EXPECT_TRUE(solid.IsSameCircularSection(0.1, 1e-9));
  EXPECT_FALSE(solid.IsSameCircularSection(0.1, 0.08));
  EXPECT_TRUE(tube.IsSameCircularSection(0.1, 0.08));
  EXPECT_FALSE(tube.IsSameCircularSection(0.1, 0));
  EXPECT_FALSE(tube.IsSameCircularSection(0.2, 0.08));
  EXPECT_NEAR(tube.GetWallThickness(), 0.02, 1e-12);

  const double rectangle[8] = {-1, -0.5, 1, -0.5, 1, 0.5, -1, 0.5};
  const double inset[8] = {-0.9, -0.4, 0.9, -0.4, 0.9, 0.4, -0.9, 0.4};
  CLineSection duct;
  duct.SetContours(4, rectangle, 4, inset);
  EXPECT_TRUE(duct.IsSameRectangularSection(2, 1, 0.1));
  // For a rectangle, thickness 0 leaves the holes out of the comparison, so the hollow duct
  // matches. For a circle, inner radius 0 demands that there be no hole, as the tube has just
  // shown.
  EXPECT_TRUE(duct.IsSameRectangularSection(2, 1, 0));
  EXPECT_FALSE(duct.IsSameRectangularSection(2, 1, 0.2));
  EXPECT_FALSE(duct.IsSameRectangularSection(2, 1.5, 0.1));
  EXPECT_TRUE(duct.IsRectangularDuct());
}

TEST(LineSection, CopyingTakesPointsAndHolesButNoRings) {
  const double circle[2] = {0.1, 0};
  const double bore[2] = {0.05, 0};
  CLineSection source;
  source.SetContours(1, circle, 1, bore);
  // Rings are built for drawing and can be made again from the points, so the copy has to start
  // without them.
  source.GetHole(0).AllocateRenderRings(8);
  CLineSection copy;
  // The target begins with four points, so the assignment must replace an outline with another
  // count, not only fill an empty section.
  copy.SetContours(4, kCounterClockwise.data(), 0, nullptr);
  copy = source;
  EXPECT_TRUE(copy.IsSameCircularSection(0.1, 0.05));
  EXPECT_EQ(copy.GetHole(0).GetStartRing(), nullptr);
  EXPECT_NE(&copy.GetHole(0), &source.GetHole(0));
}

TEST(LineSection, RingsLieInTheSectionFrame) {
  // A bar along X: the section's X is world Y and its Y world Z.
  const CVector start(0, 0, 0), end(2, 0, 0);
  const double circle[2] = {1, 0};
  const double bore[2] = {0.5, 0};
  CLineSection section;
  section.SetContours(1, circle, 1, bore);
  CVector startRing[4], endRing[4];
  // The outer rings go into the caller's arrays, while each hole keeps its own rings inside its
  // contour.
  ASSERT_EQ(section.BuildRenderRings(0, 0, 0, start, end, startRing, endRing, 4, 4, nullptr), 4);
  const double half = std::sqrt(0.5);
  EXPECT_EQ(startRing[0], CVector(0, half, half)) << "vertex 0 at half a division";
  EXPECT_EQ(endRing[0], CVector(2, half, half));
  EXPECT_EQ(startRing[0].w, 1);
  const CLineSectionContour& hole = section.GetHole(0);
  ASSERT_EQ(hole.GetRingVertexCount(), 4);
  // The hole's vertices run clockwise from 315 degrees through 225 and 135, so index 3 is the one
  // at 45 degrees, on a radius of 0.5.
  EXPECT_EQ(hole.GetStartRing()[3], CVector(0, half / 2, half / 2)) << "hole rings run the other way";
  EXPECT_EQ(hole.GetEndCenter(), CVector(2, 0, 0));
  EXPECT_EQ(section.BuildRenderRings(0, 0, 0, start, end, startRing, endRing, 3, 4, nullptr), 0)
      << "a count that is not the contour's";

  CLineSection tapered;
  const double square[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
  const double small[8] = {-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5};
  tapered.SetContours(4, square, 0, nullptr);
  tapered.SetEndContours(4, small, 0, nullptr);
  // The 25 divisions do not matter for a polygon, which gives one ring vertex a point. The offset
  // of 0.5 applies at both ends: the first corner moves from -1 to -0.5 at the start and from -0.5
  // to 0 at the end.
  ASSERT_EQ(tapered.BuildRenderRings(0.5, 0, 0, start, end, startRing, endRing, 4, 25, nullptr), 4);
  EXPECT_EQ(startRing[0], CVector(0, -0.5, -1)) << "moved 0.5 along the section's X";
  EXPECT_EQ(endRing[0], CVector(2, 0, -0.5));
}

TEST(LineSection, ExtentsOfTheContour) {
  CLineSection section;
  const double outline[8] = {-1, -2, 3, -2, 3, 4, -1, 4};
  section.SetContours(4, outline, 0, nullptr);
  double minX, maxY, maxX, minY;
  // The results come in the order left, top, right, bottom, not as a minimum pair followed by a
  // maximum pair.
  ASSERT_TRUE(section.GetLocalExtents(true, minX, maxY, maxX, minY));
  EXPECT_EQ(std::vector<double>({minX, maxY, maxX, minY}), std::vector<double>({-1, 4, 3, -2}));
  CVector corners[4];
  ASSERT_TRUE(section.GetBoundingRectangle(1, corners, 0));
  EXPECT_EQ(corners[0], CVector(3, -2, 0));
  EXPECT_EQ(corners[2], CVector(-1, 4, 0));
  CVector x, y;
  ASSERT_TRUE(section.GetExtentVectors(0, true, {0, 0, 0}, {0, 0, 5}, x, y));
  // The vectors reach from the axis to the largest x and y, 3 and 4. They are not half the
  // outline's size, which would be 2 and 3.
  EXPECT_EQ(x, CVector(3, 0, 0)) << "vertical: the world axes";
  EXPECT_EQ(y, CVector(0, 4, 0));

  CLineSection circle;
  const double radius[2] = {0.2, 0};
  circle.SetContours(1, radius, 0, nullptr);
  ASSERT_TRUE(circle.GetLocalExtents(true, minX, maxY, maxX, minY));
  EXPECT_EQ(std::vector<double>({minX, maxY, maxX, minY}), std::vector<double>({-0.2, 0.2, 0.2, -0.2}));
  ASSERT_TRUE(circle.GetExtentVectors(0, true, {0, 0, 0}, {0, 0, 5}, x, y));
  EXPECT_EQ(y, CVector(0, 0.2, 0)) << "a round section reaches its radius along Y too";
  EXPECT_FALSE(CLineSection().GetLocalExtents(true, minX, maxY, maxX, minY));
}

TEST(LineSection, MemoryEstimate) {
  CLineSectionContour contour;
  EXPECT_EQ(contour.GetMemorySize(), 8 + 4 + 12 + 2);
  contour.SetStartPoints(kCounterClockwise.data(), 4);
  contour.AllocateRenderRings(25);
  // The 25 asked for has no effect on four points: each ring has 4 vertices of 32 bytes. The start
  // points add 16 bytes each, two doubles a point, and the end has none to count.
  EXPECT_EQ(contour.GetMemorySize(), (32 * 4 + 8) + (32 * 4 + 4) + 12 + 16 * 4 + 2);
}
