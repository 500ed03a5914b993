// The surface's frame for other parts of the model: edges one by one, plane, axis, matrices, a
// point inside, and its relations to other surfaces and to linear elements.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Edge indices run on from the contour into the shaft: 0 to 3 are the rectangle's, 4 to 6 the
// triangle's. The shaft's edges are taken last first, yet each one still runs forwards in vertex
// order: 4 goes from vertex 2 to 0, 5 from 1 to 2, 6 from 0 to 1. Index 7 equals the vertex count
// and is refused.
TEST(SurfaceFrame, EdgesRunOverTheContourThenEachShaftBackwards) {
  CSurface surface = Horizontal(Rectangle(0, 0, 4, 4), 1);
  const std::vector<double> triangle{1, 1, 2, 1, 1, 2};
  surface.AddShaftFromLocalPoints(triangle.data(), 3);
  EXPECT_EQ(surface.GetVertexCount(), 7);
  struct Case {
    int index, ok;
    int from, to;  // shaft vertices
  } const cases[] = {{4, 1, 2, 0}, {5, 1, 1, 2}, {6, 1, 0, 1}, {7, 0, 0, 0}};
  for (const Case& c : cases) {
    // No vertex lies at (9, 9, 9), so a write by the refused call would show in p1.
    CVector p1(9, 9, 9), p2(9, 9, 9);
    ASSERT_EQ(surface.GetEdge(c.index, p1, p2), c.ok) << c.index;
    if (!c.ok) {
      EXPECT_TRUE(p1.IsEqual(CVector(9, 9, 9), 0));
      continue;
    }
    EXPECT_TRUE(p1.IsEqual(CVector(triangle[2 * c.from], triangle[2 * c.from + 1], 1), 1e-12)) << c.index;
    EXPECT_TRUE(p2.IsEqual(CVector(triangle[2 * c.to], triangle[2 * c.to + 1], 1), 1e-12)) << c.index;
  }
  CVector p1, p2;
  // The last contour edge wraps round to the first vertex, (0, 0) at level 1.
  ASSERT_EQ(surface.GetEdge(3, p1, p2), 1);
  EXPECT_TRUE(p2.IsEqual(CVector(0, 0, 1), 1e-12)) << "the closing edge";
}

TEST(SurfaceFrame, PlaneDirectionAndMatrices) {
  CSurface surface = Horizontal(Rectangle(0, 0, 4, 4), 3);
  CPlane plane;
  surface.GetPlane(plane);
  EXPECT_TRUE(plane.IsEqual(CPlane(CVector(0, 0, 3), CVector(1, 0, 3), CVector(1, 1, 3))));
  // The normal is (1, 0, 0) x (1, 1, 0) = (0, 0, 1), and n.p + d = 0 at z = 3 gives d = -3. The
  // opposite normal would give +3, so this also fixes the side the plane faces.
  EXPECT_DOUBLE_EQ(plane.d, -3);
  // The axis is given at z = 0 and read back on the plane at z = 3. The second triple of
  // GetDirection is a point 0.1 along the axis from the first, not a unit vector: x is 1 + 0.1 =
  // 1.1.
  surface.SetAxis(CVector(1, 2, 0), CVector(1, 0, 0));
  double a[3], b[3];
  surface.GetDirection(a, b);
  EXPECT_TRUE(CVector(a[0], a[1], a[2]).IsEqual(CVector(1, 2, 3), 1e-12));
  EXPECT_TRUE(CVector(b[0], b[1], b[2]).IsEqual(CVector(1.1, 2, 3), 1e-12));

  double straight[16], small[16], turned[16];
  surface.GetLocalToGlobalMatrix(0, straight);
  surface.GetLocalToGlobalMatrix(0.0005, small);
  surface.GetLocalToGlobalMatrix(0.002, turned);
  // std::equal compares exactly, so 0.0005 has to give the very matrix that 0 gives, not one close
  // to it.
  EXPECT_TRUE(std::equal(straight, straight + 16, small)) << "at most 0.001: no turn";
  EXPECT_FALSE(std::equal(straight, straight + 16, turned));
  EXPECT_NEAR(straight[12], 1, 1e-12) << "the origin in the last row";
  EXPECT_NEAR(straight[14], 3, 1e-12);

  double origin[3], x[3], y[3];
  // The last two outputs may be null when the caller has no use for them. With X along the axis
  // and the normal up, Y is Z x X = (0, 1, 0).
  surface.GetModelInfo(origin, x, y, nullptr, nullptr);
  EXPECT_TRUE(CVector(y[0], y[1], y[2]).IsEqual(CVector(0, 1, 0), 1e-12));
  CVector inside;
  ASSERT_EQ(surface.GetInteriorPoint(inside), 1);
  EXPECT_EQ(surface.ClassifyPoint(inside), CSurface::kInside);
}

TEST(SurfaceFrame, WorldPointsNeedTheExactCount) {
  CSurface surface = Horizontal(Rectangle(0, 0, 2, 1), 5);
  // Zeros to start with: had the refused call stored even the first vertex, xyz[2] would hold the
  // level 5.
  double xyz[12] = {};
  EXPECT_FALSE(surface.GetWorldPoints(nullptr, xyz, 3));
  EXPECT_EQ(xyz[2], 0) << "nothing written";
  ASSERT_TRUE(surface.GetWorldPoints(nullptr, xyz, 4));
  EXPECT_DOUBLE_EQ(xyz[5], 5);
}

TEST(SurfaceFrame, CoplanarSurfaces) {
  // Four squares against the same left one: one meets it along x = 2, one shares the square from
  // (1, 1) to (2, 2), and one has the same plan a level higher.
  CSurface left = Horizontal(Rectangle(0, 0, 2, 2), 1);
  CSurface touching = Horizontal(Rectangle(2, 0, 4, 2), 1);
  CSurface overlapping = Horizontal(Rectangle(1, 1, 3, 3), 1);
  CSurface above = Horizontal(Rectangle(0, 0, 2, 2), 2);
  CVector point;
  EXPECT_EQ(left.OverlapsCoplanarSurface(touching, &point), 0) << "sharing an edge";
  // The point means something only when there is an overlap, hence the ASSERT before it is
  // classified. Callers that don't need it pass null, as below.
  ASSERT_EQ(left.OverlapsCoplanarSurface(overlapping, &point), 1);
  EXPECT_EQ(left.ClassifyPoint(point), CSurface::kInside);
  EXPECT_EQ(left.OverlapsCoplanarSurface(above, nullptr), 0);
  EXPECT_EQ(left.IsCoplanarWith(touching), 1);
  EXPECT_EQ(left.IsCoplanarWith(above), 0);
  EXPECT_EQ(left.Overlaps(overlapping), 1);
  EXPECT_EQ(left.Overlaps(touching), 0);
  std::vector<CEntity*> out;
  // The list may hold the surface itself, which is not reported as its own neighbour. An overlap
  // is not a connection either, and the surface above shares the plan but not the plane.
  EXPECT_EQ(left.CollectConnectedSurfaces({&touching, &overlapping, &above, &left}, out), 1);
  EXPECT_EQ(out, std::vector<CEntity*>{&touching}) << "only the one sharing an edge";
}

TEST(SurfaceFrame, ElementsEndingOnTheSurface) {
  CSurface slab = Horizontal(Rectangle(0, 0, 4, 4), 0);
  // The first pillar meets the slab with its start and the second with its end, so both ends of an
  // element have to be tried.
  CLine pillarOnBorder(CVector(4, 2, 0), CVector(4, 2, 3));
  CLine pillarInside(CVector(1, 1, -3), CVector(1, 1, 0));
  CLine beamInPlane(CVector(0, 1, 0), CVector(4, 1, 0));
  CLine elsewhere(CVector(9, 9, 0), CVector(9, 9, 3));
  pillarOnBorder.SetHandle(1);
  pillarInside.SetHandle(2);
  beamInPlane.SetHandle(3);
  elsewhere.SetHandle(4);
  const std::vector<CEntity*> elements{&pillarOnBorder, &pillarInside, &beamInPlane, &elsewhere};
  std::vector<CEntity*> ending;
  // The beam has both ends on the slab's border but lies in its plane, so it does not count as
  // ending there.
  slab.CollectElementsEndingOnSurface(elements, ending);
  EXPECT_EQ(ending, (std::vector<CEntity*>{&pillarOnBorder, &pillarInside}));
  CLineSurface ends;
  slab.CollectElementEndsOnSurface(ends, elements);
  ASSERT_EQ(ends.GetCount(), 4) << "both ends of the beam, one of each pillar";
  // Points follow the order of the elements and carry the handle of the element they came from,
  // which is why the handles are set first.
  EXPECT_EQ(ends.GetPoint(0)->nReference, 1);
  double p1[3], p2[3];
  EXPECT_EQ(slab.ProjectElementAxis(pillarInside, p1, p2), 0) << "not attached";
}

TEST(SurfaceFrame, HolesPerimeterAndThetaOnAHorizontalSlab) {
  CSurface slab = Horizontal(Rectangle(0, 0, 4, 4), 0);
  slab.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 3).data(), 4);
  // The hole is 1 by 2, so 2 * (1 + 2) = 6; the slab's own outline of 16 is left out.
  EXPECT_NEAR(slab.GetHolesPerimeter(), 6, 1e-12);
  // Starts at 9 so that the 0 expected below must have been written by the call.
  double theta = 9;
  EXPECT_EQ(slab.ComputeSegmentThetaAngle(CVector(0, 0, 0), CVector(1, 1, 0), theta), 1);
  EXPECT_EQ(theta, 0);
}

}  // namespace

namespace {

// What a surface load asks of the surface under it.
TEST(SurfaceFrame, AsTheSurfaceOfALoad) {
  CSurface slab = Horizontal(Rectangle(0, 0, 4, 4), 2);
  slab.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  // The axis starts at (1, 0) and runs along Y, so that a frame taken from the axis differs from
  // the contour's own coordinates.
  slab.SetAxis(CVector(1, 0, 0), CVector(0, 1, 0));
  ILoadSurface* surface = &slab;
  EXPECT_TRUE(surface->ContainsLocalPoint(3, 3));
  // Local points are in the contour's coordinates, not the axis's: measured along the axis, (4, 3)
  // would be the plan point (-2, 4), outside the slab.
  EXPECT_TRUE(surface->ContainsLocalPoint(4, 3)) << "on the border";
  EXPECT_FALSE(surface->ContainsLocalPoint(1.5, 1.5)) << "in the shaft";
  surface->AddSurfaceLoad(9);
  // Adding a handle that is already there changes nothing, so the count stays 1.
  surface->AddSurfaceLoad(9);
  EXPECT_EQ(slab.GetSurfaceLoadsCount(), 1);
  CMat4x4 placement;
  ASSERT_TRUE(surface->GetPlacementMatrix(0, placement));
  // Vectors multiply the matrix from the left. The origin lands on the axis start at the slab's
  // level, and one unit of X moves it from (1, 0, 2) to (1, 1, 2).
  const CVector origin = CVector(0, 0, 0) * placement, x = CVector(1, 0, 0) * placement;
  EXPECT_TRUE(origin.CopyAsPoint().IsEqual(CVector(1, 0, 2), 1e-12));
  EXPECT_TRUE(x.CopyAsPoint().IsEqual(CVector(1, 1, 2), 1e-12)) << "X along the axis";
}

}  // namespace
