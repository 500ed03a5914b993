// The surface: the plane derived from world points, measures in any plane, the host's floor and
// its render settings, contour and shaft edits, copies, and the lists of loads and contents.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;
using surface_test::Square;

namespace {

// World axes; the tests pass pairs of them to Square as in-plane directions and compare normals
// against kZ.
const CVector kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// Sums the cross products of successive local points, which gives twice the signed area: a
// counter-clockwise unit square gives 2, a clockwise one -2. The modulo joins the last point to
// the first, and zero area counts as not counter-clockwise.
bool IsCounterClockwise(const CSurface& s) {
  double twice = 0;
  const double* p = s.GetContour();
  for (int i = 0, n = s.GetContourCount(); i < n; ++i)
    twice += p[2 * i] * p[2 * ((i + 1) % n) + 1] - p[2 * ((i + 1) % n)] * p[2 * i + 1];
  return twice > 0;
}

TEST(Surface, MeasuresOfASquareInAnyPlane) {
  // A unit vector climbing 30 degrees from the Y axis. With kX it spans a plane whose normal is
  // (0, -0.5, 0.866), so the angle between that normal and vertical is again 30 degrees.
  const CVector tilted(0, std::cos(kPi / 6), std::sin(kPi / 6));
  struct Case {
    const char* name;
    CVector u, v;
    double slope;
  } const cases[] = {
      {"horizontal", kX, kY, 0},
      {"tilted 30 degrees", kX, tilted, kPi / 6},
      {"vertical", kX, kZ, kHalfPi},
  };
  for (const Case& c : cases) {
    // Both windings must give the same measures, so the expected values below don't depend on the
    // direction of the input.
    for (bool clockwise : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (clockwise ? ", clockwise" : ", counter-clockwise"));
      const CSurface surface(Square(c.u, c.v, 2, clockwise, CVector(1, 2, 3)));
      EXPECT_NEAR(surface.GetArea(), 4, 1e-12);
      EXPECT_NEAR(surface.GetPerimeter(), 8, 1e-12);
      EXPECT_NEAR(surface.GetSlope(), c.slope, 1e-12);
      EXPECT_NEAR(surface.GetRotationAngle(), c.slope, 1e-12);
      // For the vertical square z is zero only up to rounding and may come out slightly negative,
      // hence the small allowance below zero.
      EXPECT_GE(surface.GetNormalVector().z, -1e-8) << "never facing down";
      EXPECT_NEAR(surface.GetNormalVector().Length(), 1, 1e-12);
      bool found = false;
      CVector corner;
      // The loop ends when GetVertex returns false past the last vertex. Square keeps its origin
      // as a corner in both windings, but the surface may store the corners in another order, so
      // every position is searched.
      for (int i = 0; surface.GetVertex(i, corner); ++i) found = found || corner.IsEqual(CVector(1, 2, 3), 1e-12);
      EXPECT_TRUE(found) << "local points back to the world";
      EXPECT_EQ(surface.IsHorizontal(), c.slope == 0);
    }
  }
}

// Taken in the given order the points would have a normal of -Z. The surface has to turn both the
// normal and the stored order, so that the local contour stays counter-clockwise about the normal
// it reports.
TEST(Surface, ClockwiseFromAboveIsStoredFacingUpAndCounterClockwise) {
  const CSurface surface(Square(kX, kY, 2, true, CVector(0, 0, 5)));
  EXPECT_TRUE(surface.GetNormalVector().IsEqual(kZ, 1e-12));
  // The surface's constant is the distance along the normal, +5 for z = 5. CPlane::Set takes the
  // opposite sign: PlaneQueries below describes z = 3 with d = -3.
  EXPECT_NEAR(surface.GetPlaneD(), 5, 1e-12);
  EXPECT_TRUE(IsCounterClockwise(surface));
  EXPECT_TRUE(surface.IsClosed());
  EXPECT_TRUE(surface.IsLinesDirty()) << "Reset makes the lines dirty";
}

TEST(Surface, DegenerateInputs) {
  // Three points on one line span no plane, so the normal falls back to exactly kZ; the tolerance
  // of 0 allows no rounding.
  const CSurface collinear(std::vector<CVector>{CVector(0, 0, 0), CVector(1, 1, 1), CVector(2, 2, 2)});
  EXPECT_TRUE(collinear.GetNormalVector().IsEqual(kZ, 0)) << "collinear points";
  const CSurface two(std::vector<CVector>{CVector(0, 0, 0), CVector(1, 0, 0)});
  EXPECT_EQ(two.GetContour(), nullptr);
  EXPECT_TRUE(two.GetNormalVector().IsEqual(kZ, 0));
  const double one[] = {3, 4};
  // The normal passed in is X, yet the result is Z: an input too short for a contour also loses
  // its plane.
  const CSurface fromOnePoint(one, 1, CVector(1, 0, 0), 2);
  EXPECT_EQ(fromOnePoint.GetContourCount(), 0) << "below 2 points: empty";
  EXPECT_TRUE(fromOnePoint.GetNormalVector().IsEqual(kZ, 0));
}

// The count claims 1000 points while the span has nine doubles, that is three points. The count
// must be cut to what the span holds, which leaves a right triangle with legs 4 and 3 and area 6,
// at height 1.
TEST(Surface, FromRecordReadsNoMoreThanTheArrayHolds) {
  const double xyz[] = {0, 0, 1, 4, 0, 1, 4, 3, 1};
  const CSurface surface(std::span<const double>(xyz), 1000);
  EXPECT_EQ(surface.GetContourCount(), 3);
  EXPECT_NEAR(surface.GetArea(), 6, 1e-12);
  EXPECT_NEAR(surface.GetPlaneD(), 1, 1e-12);
}

TEST(Surface, AxisFollowsTheFirstEdge) {
  // The first edge runs from (1, 1) to (1, 4), so the axis points along +Y and its normal, Z × Y,
  // is -X. The outline is already counter-clockwise, so its first edge stays first.
  const double xy[] = {1, 1, 1, 4, -2, 4};
  const CSurface surface(xy, 3, kZ, 0);
  EXPECT_TRUE(surface.GetAxisOrigin().IsEqual(CVector(1, 1, 0), 0));
  EXPECT_TRUE(surface.GetAxisDirection().IsEqual(CVector(0, 1, 0), 1e-12));
  EXPECT_TRUE(surface.GetAxisNormal().IsEqual(CVector(-1, 0, 0), 1e-12));
}

// Levels for a slab reaching from 0 down to -0.3. The last two values of fh are the offsets, zero
// here. Only three of the colours are set; the fourth keeps its default, which TheHostsFloor
// expects to read as 251.
SurfaceRenderInfo FloorInfo() {
  SurfaceRenderInfo info;
  const double fh[5] = {0, -0.3, -0.3, 0, 0};
  std::copy(fh, fh + 5, info.fh);
  info.nRC[0] = info.nRC[1] = info.nRC[2] = 254;
  return info;
}

// The host renders every floor of its 3D model as a surface 0.3 thick below its corners.
TEST(Surface, TheHostsFloor) {
  const std::vector<double> xy = Rectangle(0, 0, 10, 6);
  std::vector<CVector> corners;
  for (int i = 0; i < 4; ++i) corners.emplace_back(xy[2 * i], xy[2 * i + 1], -0.466);
  CSurface floor(corners);
  const SurfaceRenderInfo info = FloorInfo();
  EXPECT_FALSE(floor.IsSameRenderInfo(info));
  EXPECT_EQ(floor.SetRenderInfo(info), 1);
  EXPECT_TRUE(floor.IsSameRenderInfo(info)) << "a repeated call changes nothing";
  EXPECT_NEAR(floor.GetThickness(), 0.3, 1e-12);
  // The slab hangs wholly below the plane of its corners, so its middle lies half the thickness,
  // 0.15, away from that plane.
  EXPECT_NEAR(floor.GetEccentricity(), 0.15, 1e-12);
  EXPECT_EQ(floor.GetRenderColor(0), 254);
  EXPECT_EQ(floor.GetRenderColor(3), 251);
  EXPECT_TRUE(floor.IsRenderable());
  // An assertion and not an expectation, because the loop below reads four points from each
  // outline.
  ASSERT_EQ(floor.BuildRenderPoints(nullptr), 4);
  for (int i = 0; i < 4; ++i) {
    // The corners are at -0.466, which is the top; the base is 0.3 lower, at -0.766. The box must
    // span the same two heights.
    EXPECT_NEAR(floor.GetBaseOutline()[i].z, -0.766, 1e-12);
    EXPECT_NEAR(floor.GetTopOutline()[i].z, -0.466, 1e-12);
  }
  EXPECT_NEAR(floor.GetBox().m_min.z, -0.766, 1e-12);
  EXPECT_NEAR(floor.GetBox().m_max.z, -0.466, 1e-12);
}

TEST(Surface, RenderSettingsCompareAsTheyAreStored) {
  CSurface floor = Horizontal(Rectangle(0, 0, 4, 4));
  SurfaceRenderInfo info = FloorInfo();
  // Offsets are given, but nRFlags still has bit 0 clear, so the surface stores them as zero.
  // Comparing the same info then reports a difference, since 0.7 and 0.2 are not what was stored;
  // once the bit is set, the two agree.
  info.fh[3] = 0.7;
  info.fh[4] = 0.2;
  const double line[] = {0, 0, 1, 1};
  info.nL1Pts = 2;
  info.pL1Pts = line;
  floor.SetRenderInfo(info);
  EXPECT_DOUBLE_EQ(floor.GetOffset(0), 0) << "flag bit 0 clear: no offsets";
  EXPECT_FALSE(floor.IsSameRenderInfo(info));
  info.nRFlags = 1;
  floor.SetRenderInfo(info);
  EXPECT_DOUBLE_EQ(floor.GetOffset(1), 0.2);
  EXPECT_TRUE(floor.IsSameRenderInfo(info));
  // The number of line points is unchanged and only one coordinate moves, from 1 to 1.5, so the
  // comparison has to look at the coordinates and not just the count.
  const double moved[] = {0, 0, 1, 1.5};
  info.pL1Pts = moved;
  EXPECT_FALSE(floor.IsSameRenderInfo(info));
  EXPECT_EQ(floor.ClearRenderInfo(), 1);
  EXPECT_FALSE(floor.IsRenderable());
  // With the settings gone, the render colour falls back to the entity's own.
  EXPECT_EQ(floor.GetRenderColor(0), floor.GetColor());
}

// Without render settings SetColor shows through GetRenderColor. With them the stored 254 wins,
// even though SetColor is called afterwards.
TEST(Surface, RenderColoursFollowTheEntityColourOnlyWithoutSettings) {
  CSurface plain = Horizontal(Rectangle(0, 0, 1, 1));
  plain.SetColor(3);
  EXPECT_EQ(plain.GetRenderColor(1), 3);
  CSurface slab = Horizontal(Rectangle(0, 0, 1, 1));
  slab.SetRenderInfo(FloorInfo());
  slab.SetColor(3);
  EXPECT_EQ(slab.GetRenderColor(0), 254);
}

// The box is built from the render points, so a new surface already holds its contour turned.
TEST(Surface, BuildingRenderPointsTurnsTheContourOnce) {
  // A 3 by 2 rectangle given clockwise, four points and so eight doubles.
  const std::vector<double> clockwise{0, 0, 0, 2, 3, 2, 3, 0};
  CSurface surface = Horizontal(clockwise);
  EXPECT_TRUE(IsCounterClockwise(surface));
  EXPECT_NEAR(surface.GetArea(), 6, 1e-12);
  // A copy of the values is needed, because GetContour points into the surface and would show any
  // later change on both sides of the comparison. A second turn would reverse the order and fail
  // here.
  const std::vector<double> once(surface.GetContour(), surface.GetContour() + 8);
  surface.BuildRenderPoints(nullptr);
  EXPECT_EQ(std::vector<double>(surface.GetContour(), surface.GetContour() + 8), once);
}

TEST(Surface, ContourEdits) {
  CSurface surface(Square(kX, kY, 2, false));
  // The surface has four points, so an update with three is refused and the contour stays as it
  // was, with its area of 4.
  EXPECT_FALSE(surface.UpdateContour(Square(kX, kY, 3, false).data(), 3)) << "another number of points";
  EXPECT_NEAR(surface.GetArea(), 4, 1e-12);
  // The same number of points in another plane is accepted, and the plane is derived anew: the
  // horizontal square becomes a vertical one.
  const std::vector<CVector> lifted = Square(kX, kZ, 3, false);
  ASSERT_TRUE(surface.UpdateContour(lifted.data(), 4));
  EXPECT_NEAR(surface.GetSlope(), kHalfPi, 1e-12);
  EXPECT_TRUE(surface.IsSameContour(lifted));

  CSurface square(Square(kX, kY, 2, false));
  square.SetLinesDirty(false);
  const std::vector<CVector> points{CVector(5, 5, 0), CVector(2, 3, 0)};
  // Each pair is a vertex index and an index into points. Vertex 4 of four, point 2 of two and
  // vertex -1 are all out of range, so nothing moves and the lines stay clean.
  EXPECT_FALSE(square.MoveVertices({{4, 0}, {0, 2}, {-1, 1}}, points)) << "indexes out of range are ignored";
  EXPECT_FALSE(square.IsLinesDirty());
  // Vertex 2 goes from (2, 2) to (2, 3). The outline is now a trapezium 2 wide with sides 3 and 2
  // high, so its area is 2 × 2.5 = 5.
  EXPECT_TRUE(square.MoveVertices({{2, 1}}, points));
  EXPECT_TRUE(square.IsLinesDirty());
  EXPECT_NEAR(square.GetArea(), 5, 1e-12);
  const double local[] = {0, 0, 2, 0, 2, 3, 0, 2.0005};
  EXPECT_TRUE(square.IsSameLocalContour(local, 4)) << "within 0.001";
}

TEST(Surface, ShaftsAndTheirMeasures) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 10), 2);
  // World points on the slab's plane at height 2; the shafts added after this one are given in
  // local coordinates.
  ASSERT_TRUE(slab.AddShaft(Square(kX, kY, 2, false, CVector(4, 4, 2))));
  const std::vector<double> outside = Rectangle(9, 9, 11, 11);
  const std::vector<double> two{1, 1, 2, 2};
  const std::vector<double> onEdge = Rectangle(0, 1, 1, 2);
  // Adding from local points does not check them: all three are stored, which makes four shafts.
  // RemoveInvalidShafts does the sorting out afterwards.
  slab.AddShaftFromLocalPoints(outside.data(), 4);
  slab.AddShaftFromLocalPoints(two.data(), 2);
  slab.AddShaftFromLocalPoints(onEdge.data(), 4);
  EXPECT_EQ(slab.GetShaftsCount(), 4);
  slab.RemoveInvalidShafts();
  ASSERT_EQ(slab.GetShaftsCount(), 2) << "a point outside, or two points: removed";
  // The 2 by 2 shaft and the 1 by 1 shaft that touches the contour remain, 4 + 1 = 5. Touching the
  // edge does not make a shaft invalid.
  EXPECT_NEAR(slab.GetShaftsArea(), 5, 1e-12);
  double area = 0;
  EXPECT_FALSE(slab.GetShaftArea(2, area));
  // Four contour points and two shafts of four each.
  EXPECT_EQ(slab.GetVertexCount(), 12);
  CVector buffer[2];
  // The shaft has four points but the buffer holds two, so two are written and two are reported.
  EXPECT_EQ(slab.GetShaftPointsArray(0, buffer, 2), 2) << "never past the caller's array";
  EXPECT_TRUE(buffer[1].IsEqual(CVector(6, 4, 2), 1e-12));
  CVector vertex;
  // Index 6 passes the four contour points and lands on point 2 of the first shaft, the corner (6,
  // 6). Index 12 is one past the end and is refused.
  ASSERT_TRUE(slab.GetVertex(6, vertex)) << "contour, then shaft vertices";
  EXPECT_TRUE(vertex.IsEqual(CVector(6, 6, 2), 1e-12));
  EXPECT_FALSE(slab.GetVertex(12, vertex));
}

TEST(Surface, PlaneQueries) {
  const CSurface slab = Horizontal(Rectangle(0, 0, 1, 1), 3);
  CPlane plane;
  slab.GetPlane(plane);
  EXPECT_TRUE(plane.IsEqual(CPlane(CVector(0, 0, 3), CVector(1, 0, 3), CVector(0, 1, 3))));
  struct Case {
    double a, b, c, d;
    int in;
  } const cases[] = {{0, 0, 2, -6, 1}, {0, 0, -1, 3, 1}, {0, 0, 1, -3.0005, 1}, {0, 0, 1, -3.01, 0}, {1, 0, 0, -3, 0}};
  for (const Case& c : cases) {
    CPlane other;
    other.Set(c.a, c.b, c.c, c.d);
    EXPECT_EQ(slab.IsInPlane(other), c.in) << c.a << " " << c.b << " " << c.c << " " << c.d;
  }
}

TEST(Surface, ContainmentAndTheAxis) {
  CSurface slab = Horizontal(Rectangle(0, 0, 4, 4), 1);
  slab.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  // The second point lies on the contour and the third on the shaft's edge: both boundaries count
  // as part of the surface.
  EXPECT_TRUE(slab.ContainsPoints({CVector(0.5, 0.5, 1), CVector(4, 2, 1), CVector(1.5, 1, 1)}));
  EXPECT_FALSE(slab.ContainsPoints({CVector(1.5, 1.5, 1)})) << "inside the shaft";
  EXPECT_FALSE(slab.ContainsPoints({CVector(0.5, 0.5, 1.1)})) << "off the plane";
  // An empty list is not contained, so a caller can't take true for nothing.
  EXPECT_FALSE(slab.ContainsPoints({}));
  // The segment's end at x = 5 is outside the 4 by 4 contour, so the axis is refused. The second
  // segment ends on the contour's edge and is accepted, and a new axis makes the lines dirty.
  EXPECT_FALSE(slab.SetAxisFromSegment(CVector(0, 0, 1), CVector(5, 0, 1)));
  slab.SetLinesDirty(false);
  EXPECT_TRUE(slab.SetAxisFromSegment(CVector(3, 3, 1), CVector(3, 0, 1)));
  EXPECT_TRUE(slab.GetAxisDirection().IsEqual(CVector(0, -1, 0), 1e-12));
  EXPECT_TRUE(slab.IsLinesDirty());
}

TEST(Surface, KindsAndTheLineFlags) {
  CSurface surface = Horizontal(Rectangle(0, 0, 1, 1));
  EXPECT_TRUE(surface.IsPlainSurface());
  // Clearing the dirty flag before each call shows what that call does: a flag that really changes
  // dirties the lines, setting it again does not.
  surface.SetLinesDirty(false);
  surface.SetFlags(CSurface::kTwoWayLines, true);
  EXPECT_TRUE(surface.IsTwoWayOnly());
  EXPECT_TRUE(surface.IsLinesDirty());
  surface.SetLinesDirty(false);
  surface.SetFlags(CSurface::kTwoWayLines, true);
  EXPECT_FALSE(surface.IsLinesDirty()) << "no change";
  surface.SetFlags(CSurface::kCarriedByElements, true);
  EXPECT_TRUE(surface.IsSupportedTwoWay());
  EXPECT_TRUE(surface.ShowsAllLineLists());
  // The rank depends on the view flags: the same surface gets 200 in a solid view and 500 without
  // that flag.
  EXPECT_EQ(surface.GetDrawRank(kViewSolid), 200);
  EXPECT_EQ(surface.GetDrawRank(0), 500);
}

TEST(Surface, AssignmentDropsTheHandlesAndCopyKeepsThem) {
  CSurface source = Horizontal(Rectangle(0, 0, 3, 3));
  source.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  source.SetRenderInfo(FloorInfo());
  CSLoad load;
  load.SetHandle(41);
  ASSERT_TRUE(source.AddSurfaceLoad(&load));
  // Adding the same load again reports success but does not list it twice.
  EXPECT_TRUE(source.AddSurfaceLoad(&load)) << "once";
  EXPECT_EQ(source.GetSurfaceLoadsCount(), 1);
  EXPECT_FALSE(source.AddSurfaceLoad(&source)) << "not a surface load";

  CSurface assigned, copied;
  // The cast picks the assignment that takes the base class, which drops the load handles; Copy
  // keeps them.
  assigned = static_cast<const CEntity&>(source);
  copied.Copy(source);
  for (const CSurface* s : {&assigned, &copied}) {
    EXPECT_NEAR(s->GetArea(), 9, 1e-12);
    EXPECT_EQ(s->GetShaftsCount(), 1);
    EXPECT_NE(s->GetShaft(0), source.GetShaft(0)) << "shafts are duplicated";
    EXPECT_NEAR(s->GetThickness(), 0.3, 1e-12);
    // Even the copy that keeps handle 41 has no pointer to the load. The pointers come back only
    // through UpdateRelationships, as the next test shows.
    EXPECT_TRUE(s->GetSurfaceLoads().empty()) << "no pointers";
  }
  EXPECT_EQ(assigned.GetSurfaceLoadsCount(), 0);
  ASSERT_EQ(copied.GetSurfaceLoadsCount(), 1);
  EXPECT_EQ(copied.GetSurfaceLoadHandle(0), 41);
  std::vector<int> linked;
  EXPECT_EQ(copied.GetLinkedHandles(linked), 1);
  // After a copy the load may have another handle, so old numbers are mapped to new ones: 41
  // becomes 77, and it is under 77 that the load can then be removed, once.
  copied.RemapHandles({{41, 77}});
  EXPECT_EQ(copied.GetSurfaceLoadHandle(0), 77);
  EXPECT_TRUE(copied.RemoveSurfaceLoad(77));
  EXPECT_FALSE(copied.RemoveSurfaceLoad(77));
}

// Three loads are listed, but one must stay: the second names another surface as its own, and the
// third can't be found in the layer by its handle.
TEST(Surface, RelinkingKeepsOnlyLoadsOfThisSurface) {
  CSurface surface = Horizontal(Rectangle(0, 0, 3, 3));
  surface.SetHandle(10);
  CSLoad mine, other;
  mine.SetHandle(1);
  other.SetHandle(2);
  CSurface elsewhere;
  elsewhere.SetHandle(11);
  mine.SetSurface(&surface);
  other.SetSurface(&elsewhere);
  surface.AddSurfaceLoad(&mine);
  surface.AddSurfaceLoad(&other);
  CSLoad gone;
  gone.SetHandle(3);
  surface.AddSurfaceLoad(&gone);
  surface_test::CEntityMap layer;
  // Handle 3 is left out on purpose, so the finder returns null for it.
  layer.entities = {{1, &mine}, {2, &other}};
  EXPECT_EQ(surface.UpdateRelationships(layer), 1);
  ASSERT_EQ(surface.GetSurfaceLoadsCount(), 1);
  EXPECT_EQ(surface.GetSurfaceLoadHandle(0), 1);
  ASSERT_EQ(surface.GetSurfaceLoads().size(), 1u);
  EXPECT_EQ(surface.GetSurfaceLoads()[0], &mine);
}

TEST(Surface, CopiedAttributesBringTheLevelsAndTheFirstColour) {
  CSurface source = Horizontal(Rectangle(0, 0, 1, 1));
  source.SetRenderInfo(FloorInfo());
  CSurface target = Horizontal(Rectangle(0, 0, 2, 2));
  // The source has neither flag, and copying its attributes must clear both on the target.
  target.AddFlags(entity_flags::kReadOnly | entity_flags::kHidden);
  target.CopyAttributesDetached(source);
  EXPECT_NEAR(target.GetThickness(), 0.3, 1e-12);
  EXPECT_EQ(target.GetRenderColor(0), 254);
  EXPECT_FALSE(target.TestFlags(entity_flags::kReadOnly));
  EXPECT_FALSE(target.IsHidden());
}

TEST(Surface, ReticularParamsCompareWithinTheTolerance) {
  CSurface slab = Horizontal(Rectangle(0, 0, 1, 1));
  SurfaceReticularParams params;
  EXPECT_TRUE(slab.IsSameReticularParams(params)) << "the defaults";
  params.dLadoMedP = 1.5;
  params.bSimAbaco = 1;
  slab.SetLinesDirty(false);
  slab.SetReticularParams(params);
  EXPECT_TRUE(slab.IsLinesDirty());
  // A difference of 1e-9 in a length still counts as the same, while a changed switch such as
  // bUsrArmPunz makes the parameters differ.
  params.dLadoMedP += 1e-9;
  EXPECT_TRUE(slab.IsSameReticularParams(params));
  params.bUsrArmPunz = 1;
  EXPECT_FALSE(slab.IsSameReticularParams(params));
}

}  // namespace
