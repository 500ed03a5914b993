// Where points and segments lie against a surface: the codes of the point and segment tests near
// the plane and the border, the inward vector at vertices and edges, and the slope test.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

namespace {

// A 4 × 4 floor at z = 1 with a 1 × 1 hole at (2, 2).
std::unique_ptr<CSurface> FloorWithHole() {
  // The constructor reads the outline through a raw pointer and a count of vertices, so the eight
  // coordinates are kept in a named vector while it runs.
  const std::vector<double> contour = surface_test::Rectangle(0, 0, 4, 4);
  auto floor = std::make_unique<CSurface>(contour.data(), 4, CVector(0, 0, 1), 1);
  floor->AddShaftFromLocalPoints(surface_test::Rectangle(2, 2, 3, 3).data(), 4);
  return floor;
}

// Three queries are held against each other point by point. A border, the contour's or the hole's,
// counts as on the surface, and the plane band ends between 0.0009 and 0.0011. The hole's interior
// is the one case where the two flags differ, because IsPointInContour ignores holes.
TEST(SurfaceClassification, Points) {
  const std::unique_ptr<CSurface> held = FloorWithHole();
  const CSurface& floor = *held;
  struct Case {
    const char* name;
    CVector p;
    short code;
    int onSurface, inContour;
  } const cases[] = {
      {"inside", CVector(1, 1, 1), CSurface::kInside, 1, 1},
      {"on a contour vertex", CVector(0, 0, 1), CSurface::kOnContour, 1, 1},
      {"0.0009 above the contour", CVector(4, 2, 1.0009), CSurface::kOnContour, 1, 1},
      {"0.0011 above the contour", CVector(4, 2, 1.0011), CSurface::kOutside, 0, 0},
      {"on the hole's border", CVector(2.5, 2, 1), CSurface::kOnShaft, 1, 1},
      {"inside the hole", CVector(2.5, 2.5, 1), CSurface::kOutside, 0, 1},
      {"outside", CVector(5, 1, 1), CSurface::kOutside, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(floor.ClassifyPoint(c.p), c.code) << c.name;
    EXPECT_EQ(floor.IsPointOnSurface(c.p), c.onSurface) << c.name;
    EXPECT_EQ(floor.IsPointInContour(c.p), c.inContour) << c.name;
  }
  // The 0.001 passed in does not widen the plane test: a point 0.0009 off is still refused here,
  // although ClassifyPoint takes that same height at (4, 2).
  EXPECT_FALSE(floor.ContainsPoint(CVector(1, 1, 1.0009), 0.001)) << "needs the point within 1e-8 of the plane";
  EXPECT_TRUE(floor.ContainsPoint(CVector(1, 1, 1), 0.001));
}

TEST(SurfaceClassification, Segments) {
  const std::unique_ptr<CSurface> held = FloorWithHole();
  const CSurface& floor = *held;
  struct Case {
    const char* name;
    CVector a, b;
    // The ends alone don't decide the code. From (0, 1) to (1, 0) both ends lie on the contour,
    // but the midpoint (0.5, 0.5) is inside, so the answer is kInside.
    short code;
  } const cases[] = {
      {"along the contour", CVector(0, 0, 1), CVector(4, 0, 1), CSurface::kOnContour},
      {"ends on two edges, middle inside", CVector(0, 1, 1), CVector(1, 0, 1), CSurface::kInside},
      {"along the hole", CVector(2, 2, 1), CVector(3, 2, 1), CSurface::kOnShaft},
      {"across the hole", CVector(2.2, 2.5, 1), CVector(2.8, 2.5, 1), CSurface::kOutside},
      {"off the plane", CVector(1, 1, 1), CVector(1, 1, 2), CSurface::kOutside},
  };
  for (const Case& c : cases) EXPECT_EQ(floor.ClassifySegment(c.a, c.b), c.code) << c.name;

  struct Crossing {
    const char* name;
    CVector a, b;
    // A crossing needs one end on the surface and the other off its plane. A segment lying in the
    // plane or parallel to it gives 0.
    int crosses;
    // True when the free end is on the normal's side: z runs from 1 to 2 for the standing pillar,
    // but from 0 to 1 for the hanging one, which crosses without rising.
    bool rises;
  } const crossings[] = {
      {"both ends on the surface", CVector(1, 1, 1), CVector(3.5, 1, 1), 0, false},
      {"a pillar standing on it", CVector(1, 1, 1), CVector(1, 1, 2), 1, true},
      {"a pillar hanging below", CVector(1, 1, 0), CVector(1, 1, 1), 1, false},
      {"parallel to the plane", CVector(1, 1, 2), CVector(3, 1, 2), 0, false},
  };
  for (const Crossing& c : crossings) {
    EXPECT_EQ(floor.SegmentCrossesSurface(c.a, c.b), c.crosses) << c.name;
    EXPECT_EQ(floor.SegmentRisesFromSurface(c.a, c.b), c.rises) << c.name;
  }
  // Both ends are off the floor, so the touch has to be found along the segment, which enters at x
  // = 0 and leaves at x = 4.
  EXPECT_TRUE(floor.SegmentTouchesSurface(CVector(-1, 2, 1), CVector(5, 2, 1), 0.001)) << "across the contour";
  // From x = 2.2 to 2.8 the segment stays within the hole and never reaches its border at 2 or 3.
  EXPECT_TRUE(floor.SegmentTouchesSurface(CVector(2.2, 2.5, 1), CVector(2.8, 2.5, 1), 0.001) == false);
  EXPECT_TRUE(floor.SegmentTouchesSurface(CVector(2.5, 2.1, 1), CVector(2.5, 3.5, 1), 0.001)) << "out of the hole";
  EXPECT_EQ(floor.IsSegmentOnBorder(CVector(3, 2, 1), CVector(3, 3, 1), 0.001), 1);
  // Both ends are on the contour, but the chord between them runs through the interior, so it is
  // no border segment.
  EXPECT_EQ(floor.IsSegmentOnBorder(CVector(0, 1, 1), CVector(1, 0, 1), 0.001), 0);
}

TEST(SurfaceClassification, InwardVectors) {
  // An L: the vertex at (2, 2) is reflex.
  const double l[] = {0, 0, 4, 0, 4, 2, 2, 2, 2, 4, 0, 4};
  CSurface surface(l, 6, CVector(0, 0, 1), 0);
  surface.AddShaftFromLocalPoints(surface_test::Rectangle(0.5, 0.5, 1, 1).data(), 4);
  // Each component of a unit diagonal, about 0.7071, since the vectors at vertices are expected at
  // length 1.
  const double h = std::sqrt(0.5);
  struct Case {
    const char* name;
    CVector p;
    // 1 and 2 stand for a contour vertex and edge, 3 and 4 for a hole's, and 0 for a point on no
    // border. Inward means towards the material, so at a hole the vector points away from the
    // hole's middle.
    short code;
    CVector inward;
  } const cases[] = {
      {"a convex vertex", CVector(0, 0, 0), 1, CVector(h, h, 0)},
      {"the reflex vertex", CVector(2, 2, 0), 1, CVector(-h, -h, 0)},
      {"a contour edge", CVector(4, 1, 0), 2, CVector(-1, 0, 0)},
      {"a hole vertex", CVector(1, 1, 0), 3, CVector(h, h, 0)},
      {"a hole edge", CVector(0.75, 0.5, 0), 4, CVector(0, -1, 0)},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, so a call that leaves it unwritten fails the comparison.
    CVector out(9, 9, 9);
    EXPECT_EQ(surface.ComputeVectorFromBorderToInside(c.p, out), c.code) << c.name;
    EXPECT_TRUE(out.IsEqual(c.inward, 1e-9)) << c.name << ": " << out.x << ", " << out.y;
  }
  CVector untouched(9, 9, 9);
  // (1.5, 1.5) is in the material, clear of both borders. The answer is 0 and the output must keep
  // its old value exactly.
  EXPECT_EQ(surface.ComputeVectorFromBorderToInside(CVector(1.5, 1.5, 0), untouched), 0);
  EXPECT_TRUE(untouched.IsEqual(CVector(9, 9, 9), 0));
}

TEST(SurfaceClassification, SlopeVolumeAndDegeneracy) {
  const CSurface floor = surface_test::Horizontal(surface_test::Rectangle(0, 0, 1, 1));
  const CSurface facingDown(surface_test::Rectangle(0, 0, 1, 1).data(), 4, CVector(0, 0, -1), 0);
  const CSurface wall(surface_test::Rectangle(0, 0, 1, 1).data(), 4, CVector(1, 0, 0), 0);
  EXPECT_EQ(floor.IsSlopeWithin(kPi / 6), 1);
  // The sign of the normal does not matter to the slope: a face looking straight down is as level
  // as one looking up.
  EXPECT_EQ(facingDown.IsSlopeWithin(kPi / 6), 1);
  EXPECT_EQ(wall.IsSlopeWithin(kPi / 6), 0);
  EXPECT_EQ(floor.IsPointInVolume(CVector(0.5, 0.5, 1e-9)), 1) << "no thickness: the plane only";
  EXPECT_EQ(floor.IsPointInVolume(CVector(0.5, 0.5, 1e-7)), 0);
  EXPECT_FALSE(floor.IsDegenerate());
  // Three points on one line enclose no area.
  const double line[] = {0, 0, 1, 1, 2, 2};
  EXPECT_TRUE(CSurface(line, 3, CVector(0, 0, 1), 0).IsDegenerate());
}

}  // namespace
