// Shadow-volume quadrilaterals read back through GL feedback (a short light vector keeps them in view).
#include <gtest/gtest.h>

#include <cmath>

#include "GlCapture.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"

namespace {

const CVector kBase[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const CVector kTop[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

class ShadowVolumes : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureGlContext()); }
};

CCapture Quads(const std::function<void()>& emit) {
  return CaptureDrawing([&] {
    glBegin(GL_QUADS);
    emit();
    glEnd();
  });
}

// Quadrilaterals emitted, each split in two triangles by feedback.
int QuadCount(const CCapture& capture) { return CountPolygons(capture) / 2; }

TEST_F(ShadowVolumes, CubeUnderTheSun) {
  // Sun straight above: the top cap lit, the sides not; only the four top edges.
  const CCapture above = Quads([] { EmitPrismShadowVolume(CVector(0, 0, 5), kBase, kTop, 4); });
  EXPECT_EQ(QuadCount(above), 4);
  for (const CCapturedPrimitive& p : above) {
    int onTop = 0;
    for (const CCapturedVertex& v : p.vertices) onTop += std::fabs(v.z - 1) < 1e-5;
    EXPECT_GE(onTop, 1);
  }
  // A low sun in +x lights one side: its two rungs become silhouette edges, with the cap edges
  // where the lit side meets the unlit caps, and the unlit sides' edges on the lit... none.
  const CCapture low = Quads([] { EmitPrismShadowVolume(CVector(5, 0, 0), kBase, kTop, 4); });
  int vertical = 0;
  for (const CCapturedPrimitive& p : low)
    for (std::size_t k = 0; k + 1 < p.vertices.size(); ++k)
      vertical += std::fabs(p.vertices[k].x - 1) < 1e-5 && std::fabs(p.vertices[k + 1].x - 1) < 1e-5 &&
                  std::fabs(p.vertices[k].z - p.vertices[k + 1].z) > 0.5;
  EXPECT_GE(vertical, 2);
  EXPECT_EQ(QuadCount(low), 2 + 2);
  EXPECT_EQ(QuadCount(Quads([] { EmitPrismShadowVolume(CVector(0, 0, 5), kBase, kTop, 2); })), 0);
}

TEST_F(ShadowVolumes, OpenBandsAndFaces) {
  EXPECT_EQ(QuadCount(Quads([] { EmitOpenTubeShadowVolume(CVector(0, 0, 5), kBase, kTop, 4, 1); })), 16);
  EXPECT_EQ(QuadCount(Quads([] { EmitOpenTubeShadowVolume(CVector(0, 0, 5), kBase, kTop, 4, 0); })), 12);
  EXPECT_EQ(QuadCount(Quads([] { EmitOpenTubeShadowVolume(CVector(0, 0, 5), kBase, kTop, 2, 1); })), 0);
  const CVector* square[] = {&kBase[0], &kBase[1], &kBase[2], &kBase[3]};
  EXPECT_EQ(QuadCount(Quads([&] { EmitFaceShadowVolume(CVector(0, 0, 5), square, 4); })), 4);
  // Seen edge-on by the sun: nothing.
  EXPECT_EQ(QuadCount(Quads([&] { EmitFaceShadowVolume(CVector(5, 0, 0.1), square, 4); })), 0);
  // A repeated corner makes a triangle.
  const CVector* repeated[] = {&kBase[0], &kBase[1], &kBase[1], &kBase[2]};
  EXPECT_EQ(QuadCount(Quads([&] { EmitFaceShadowVolume(CVector(0, 0, 5), repeated, 4); })), 3);
}

TEST_F(ShadowVolumes, WindingFollowsTheLitSide) {
  // The same face lit from above and from below gives its edges the opposite turn.
  const CVector* square[] = {&kBase[0], &kBase[1], &kBase[2], &kBase[3]};
  const CCapture above = Quads([&] { EmitFaceShadowVolume(CVector(0, 0, 5), square, 4); });
  const CCapture below = Quads([&] { EmitFaceShadowVolume(CVector(0, 0, -5), square, 4); });
  ASSERT_FALSE(above.empty());
  ASSERT_FALSE(below.empty());
  // First edge: from p1 to p0 when lit, from p0 to p1 when not.
  EXPECT_NEAR(above[0].vertices[0].x, 1, 1e-5);
  EXPECT_NEAR(below[0].vertices[0].x, 0, 1e-5);
}

}  // namespace
