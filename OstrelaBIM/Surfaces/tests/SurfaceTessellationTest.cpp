// A slab's faces and walls through the real GLU tessellator that collects triangles: the caps
// with the shaft as a hole, the contour's walls facing out and the shaft's facing into it, and a
// shaft on the outer edge cutting that wall instead of having its own there.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

namespace {

struct Triangle {
  CVector a, b, c;
  CVector Normal() const { return FaceNormal(a, b, c); }
  double Area() const { return (b - a).CrossProduct(c - a).Length() / 2; }
  CVector Centre() const { return (a + b + c) / 3; }
};

struct CTriangles : ITriangleSink {
  void AddTriangle(int, bool, const CVector& a, const CVector& b, const CVector& c, const bool[3],
                   const void*) override {
    triangles.push_back({a, b, c});
  }
  // Adds up the triangles facing n wherever they lie. One wound the wrong way has the opposite
  // normal and is missing from the sum, so this checks winding as well as size.
  double AreaFacing(const CVector& n) const {
    double area = 0;
    for (const Triangle& t : triangles)
      if (t.Normal().IsEqual(n, 1e-6)) area += t.Area();
    return area;
  }
  std::vector<Triangle> triangles;
};

class SurfaceTessellation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
    // The collecting tessellator delivers to this shared target, which points into the fixture.
    // TearDown clears it, or it would go on pointing to a sink that is gone.
    CollectTarget() = CCollectTarget{&sink, nullptr, nullptr, false, 0, false};
  }
  void TearDown() override {
    CollectTarget() = CCollectTarget{};
    DeleteSharedTessellators();
  }
  // A 10 × 10 slab 0.3 thick below its plane at z = 1, with one 2 × 2 shaft.
  std::unique_ptr<CSurface> Slab(double holeX, double holeY) {
    const std::vector<double> contour = surface_test::Rectangle(0, 0, 10, 10);
    auto slab = std::make_unique<CSurface>(contour.data(), 4, CVector(0, 0, 1), 1);
    slab->AddShaftFromLocalPoints(surface_test::Rectangle(holeX, holeY, holeX + 2, holeY + 2).data(), 4);
    slab->SetRenderLevels(0, -0.3, -0.3);
    // The arrays are built from the contour, the shaft and the levels, so this comes after all
    // three are set. The faces lie at z = 1 and z = 0.7.
    slab->UpdateSolidArrays(nullptr);
    return slab;
  }
  CTriangles sink;
};

TEST_F(SurfaceTessellation, CapsAndWallsOfASlabWithAShaftInTheMiddle) {
  const std::unique_ptr<CSurface> slab = Slab(4, 4);
  GLUtesselator* collect = PrimitiveTessellators().collect;
  slab->TessellateCaps(collect);
  // 10 × 10 less the 2 × 2 shaft, for each cap.
  EXPECT_NEAR(sink.AreaFacing(CVector(0, 0, 1)), 96, 1e-9);
  EXPECT_NEAR(sink.AreaFacing(CVector(0, 0, -1)), 96, 1e-9);
  for (const Triangle& t : sink.triangles) {
    const double z = t.Normal().z > 0 ? 1 : 0.7;
    EXPECT_NEAR(t.Centre().z, z, 1e-12) << "the top at the plane, the bottom 0.3 below";
  }
  // The sink keeps collecting, so the caps must go before the walls are measured.
  sink.triangles.clear();
  slab->TessellateSides(collect);
  double outward = 0, inward = 0;
  for (const Triangle& t : sink.triangles) {
    // (5, 5) is the middle of both the slab and the shaft. The shaft's walls lie within 1 of it
    // and the contour's 5 away, which tells them apart; the z is taken off to leave a horizontal
    // direction.
    const CVector fromMiddle = t.Centre() - CVector(5, 5, t.Centre().z);
    const bool onShaft = std::fabs(fromMiddle.x) <= 1 + 1e-9 && std::fabs(fromMiddle.y) <= 1 + 1e-9;
    const double facing = t.Normal().Dot(fromMiddle);
    if (onShaft) {
      EXPECT_LT(facing, 0) << "a shaft wall faces into the shaft";
      inward += t.Area();
    } else {
      EXPECT_GT(facing, 0) << "a contour wall faces out";
      outward += t.Area();
    }
  }
  EXPECT_NEAR(outward, 4 * 10 * 0.3, 1e-9);
  EXPECT_NEAR(inward, 4 * 2 * 0.3, 1e-9);
}

TEST_F(SurfaceTessellation, AShaftOnTheEdgeCutsTheWall) {
  // The shaft covers x from 0 to 2 and y from 4 to 6, so one of its sides lies on the slab's left
  // edge.
  const std::unique_ptr<CSurface> slab = Slab(0, 4);
  GLUtesselator* collect = PrimitiveTessellators().collect;
  slab->TessellateCaps(collect);
  EXPECT_NEAR(sink.AreaFacing(CVector(0, 0, 1)), 96, 1e-9);
  sink.triangles.clear();
  slab->TessellateSides(collect);
  double leftWall = 0;
  for (const Triangle& t : sink.triangles)
    if (std::fabs(t.Centre().x) < 1e-9) leftWall += t.Area();
  EXPECT_NEAR(leftWall, (10 - 2) * 0.3, 1e-9) << "the left wall with the opening";
  // 2.4 from the left wall and 0.6 from the shaft's wall at x = 2, which faces back into the
  // opening.
  EXPECT_NEAR(sink.AreaFacing(CVector(-1, 0, 0)), (10 - 2) * 0.3 + 2 * 0.3, 1e-9) << "and the shaft's far wall";
  // A shaft wall along x = 0 would face this way and raise the sum from 3 to 3.6.
  EXPECT_NEAR(sink.AreaFacing(CVector(1, 0, 0)), 10 * 0.3, 1e-9) << "the right wall only";
  EXPECT_NEAR(sink.AreaFacing(CVector(0, 1, 0)), 10 * 0.3 + 2 * 0.3, 1e-9) << "the top wall and the shaft's lower wall";
  // The wall at y = 0 and the shaft's upper one at y = 6.
  EXPECT_NEAR(sink.AreaFacing(CVector(0, -1, 0)), 10 * 0.3 + 2 * 0.3, 1e-9);
  double shaftWalls = 0;
  // The bounds on x shut out the edge at x = 0 and the far wall at x = 2, which leaves the walls
  // at y = 4 and y = 6.
  for (const Triangle& t : sink.triangles)
    if (t.Centre().x < 2 - 1e-9 && t.Centre().y > 4 - 1e-9 && t.Centre().y < 6 + 1e-9 && t.Centre().x > 1e-9)
      shaftWalls += t.Area();
  EXPECT_NEAR(shaftWalls, 2 * 2 * 0.3, 1e-9) << "two shaft walls along y, none along the edge";
}

TEST_F(SurfaceTessellation, OrderPicksTheOutlinesAndRefusesNesting) {
  const std::unique_ptr<CSurface> slab = Slab(4, 4);
  GLUtesselator* collect = PrimitiveTessellators().collect;
  {
    // Stands for a polygon that someone else has open. It must end with this block, or the face
    // below would be refused too.
    const CSharedTessellationScope open;
    slab->TessellateCaps(collect);
  }
  EXPECT_TRUE(sink.triangles.empty()) << "nothing while another shared polygon is open";
  // Builds the outlines in the plane that GetFlatOutline hands over next. All triangles must then
  // lie at z = 1, none on the lower face at 0.7.
  slab->UpdateVerticesWithHoles(nullptr);
  slab->TessellateFace(collect, CVector(0, 0, 1), slab->GetFlatOutline(), 0);
  EXPECT_NEAR(sink.AreaFacing(CVector(0, 0, 1)), 96, 1e-9);
  for (const Triangle& t : sink.triangles) EXPECT_NEAR(t.Centre().z, 1, 1e-12) << "the plane outlines";
}

}  // namespace
