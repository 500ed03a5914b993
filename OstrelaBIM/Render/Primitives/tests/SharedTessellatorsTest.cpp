// The shared tessellators' callbacks: gradient colours across a cap, the collecting tessellator's
// triangles facing its normal and going to a sink, and combined vertices released per polygon.
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "GlCapture.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"

namespace {

class SharedTessellators : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
  }
  void TearDown() override { DeleteSharedTessellators(); }
};

bool Near(double a, double b) { return std::fabs(a - b) < 2e-3; }

TEST_F(SharedTessellators, AGradientIsTheSecondColourMidExtentAndTheFirstAtItsEnds) {
  CGradientRecord record{{0, 0, 1}, -2, 2, -2, 2, {1, 0, 0}, {0, 0, 1}};
  const CCapture capture = CaptureColours([&] {
    TessBeginGradient(GL_TRIANGLES, &record);
    // One triangle at mid extent (x = 0), one reaching both ends.
    const double mid[3][3] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    const double wide[3][3] = {{-2, -1, 0}, {2, -1, 0}, {0, -2, 0}};
    for (const auto& v : mid) TessVertexGradient(const_cast<double*>(v));
    for (const auto& v : wide) TessVertexGradient(const_cast<double*>(v));
  });
  ASSERT_FALSE(capture.empty());
  int midPoints = 0, endPoints = 0;
  for (const CCapturedPrimitive& primitive : capture)
    for (const CCapturedVertex& v : primitive.vertices) {
      if (Near(v.x, 0) && v.y >= -1e-6) {
        ++midPoints;
        EXPECT_TRUE(Near(v.nx, 0) && Near(v.nz, 1)) << v.nx << " " << v.nz;
      }
      if (Near(std::fabs(v.x), 2)) {
        ++endPoints;
        EXPECT_TRUE(Near(v.nx, 1) && Near(v.nz, 0)) << v.nx << " " << v.nz;
      }
    }
  EXPECT_GT(midPoints, 3);
  EXPECT_GT(endPoints, 1);
}

struct CSink : ITriangleSink {
  void AddTriangle(int handle, bool transparent, const CVector& a, const CVector& b, const CVector& c,
                   const bool[3], const void*) override {
    handles.push_back(handle);
    normals.push_back(FaceNormal(a, b, c));
    EXPECT_TRUE(transparent);
  }
  std::vector<int> handles;
  std::vector<CVector> normals;
};

TEST_F(SharedTessellators, CollectedTrianglesFaceTheKeptNormalAndGoToTheSink) {
  CSink sink;
  CollectTarget() = CCollectTarget{&sink, nullptr, nullptr, false, 42, true};
  // An L-shaped ring, wound clockwise seen from +Z, tessellated with the normal -Z and then +Z.
  const CVector ring[] = {{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}};
  for (double z : {-1.0, 1.0}) {
    sink.normals.clear();
    TessellateCollected(ring, 6, CVector(0, 0, z), false);
    ASSERT_EQ(sink.normals.size(), 4u);
    for (const CVector& n : sink.normals) EXPECT_TRUE(n.IsEqual(CVector(0, 0, z), 1e-8)) << n.z;
  }
  EXPECT_EQ(sink.handles.front(), 42);
  CollectTarget() = CCollectTarget{};
}

TEST_F(SharedTessellators, CombinedVerticesAreReleasedWhenTheNextPolygonStarts) {
  CollectTarget() = CCollectTarget{};
  CollectTarget().suppress = true;
  // A bow tie: its crossing is one combined vertex per polygon, however many polygons run.
  const CVector bowTie[] = {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}};
  for (int i = 0; i < 2000; ++i) TessellateCollected(bowTie, 4, CVector(0, 0, 1), false);
  EXPECT_EQ(CombinedVertexCount(), 1);
  CollectTarget() = CCollectTarget{};
}

}  // namespace
