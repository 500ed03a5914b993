// Load arrows, the protractor and the tool overlays.
#include <gtest/gtest.h>

#include <cmath>

#include "GlCapture.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"

namespace {

class ArrowPrimitives : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureGlContext()); }
};

TEST_F(ArrowPrimitives, HeadPyramidAtTheTip) {
  CVector pyramid[5];
  ComputeArrowHeadPyramid(CVector(0, 0, 1), CVector(0, 0, 0), 0.1, pyramid);
  EXPECT_NEAR(pyramid[0].Length(), 0, 1e-12);
  for (int k = 1; k < 5; ++k) {
    EXPECT_NEAR(std::fabs(pyramid[k].x), 0.05, 1e-12) << k;
    EXPECT_NEAR(std::fabs(pyramid[k].y), 0.05, 1e-12) << k;
    EXPECT_NEAR(pyramid[k].z, 0.2, 1e-12) << k;
  }
  // Edges: one strip of ten points; solid: four lit sides and the base.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawPyramidFromPoints(pyramid, 0); })), 9);
  EXPECT_EQ(CountPolygons(CaptureDrawing([&] { DrawPyramidFromPoints(pyramid, 1); })), 4 + 2);
}

TEST_F(ArrowPrimitives, StationsAlongASegment) {
  struct Case {
    const char* name;
    double gap, spacing, size;
    int arrows;
  };
  const Case cases[] = {
      {"length 1, spacing 0.3: stations 1 to 3", 1.0, 0.3, 0.05, 3},
      {"a shaft no longer than the head", 0.1, 0.3, 0.05, 0},
      {"zero spacing", 1.0, 0.0, 0.05, 0},
      {"negative spacing", 1.0, -0.5, 0.05, 0},
      {"a spacing too small to be meant", 1.0, 1e-9, 0.05, 0},
      {"more stations than a load can have", 1.0, 5e-6, 0.05, 0},
  };
  for (const Case& c : cases) {
    const CArrowStations stations =
        DivideArrowSegments(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, c.gap, 0), CVector(1, c.gap, 0), c.spacing);
    int drawn = 0;
    for (int i = 1; i < stations.n; ++i) drawn += IsArrowDrawn(stations.Tail(i), stations.Tip(i), c.size);
    EXPECT_EQ(drawn, c.arrows) << c.name;
    // Each drawn arrow is its shaft and the nine edges of its head.
    const CCapture capture = CaptureDrawing([&] {
      DrawArrowsAlongSegment(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, c.gap, 0), CVector(1, c.gap, 0), 0,
                             c.spacing, c.size);
    });
    EXPECT_EQ(CountLines(capture), 10 * c.arrows) << c.name;
  }
  const CArrowStations four =
      DivideArrowSegments(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), CVector(1, 1, 0), 0.3);
  EXPECT_EQ(four.n, 4);
  EXPECT_NEAR(four.Tip(2).x, 0.5, 1e-12);
}

TEST_F(ArrowPrimitives, ProtractorAngleLine) {
  // The angle line is the one segment more, drawn last.
  const CCapture still = CaptureDrawing([] { DrawRotationProtractor(0); });
  const CCapture turned = CaptureDrawing([] { DrawRotationProtractor(kHalfPi); });
  EXPECT_EQ(CountLines(turned), CountLines(still) + 1);
  // The band between the half disc and the inner fan is tessellated into triangles.
  EXPECT_GT(CountPolygons(still), 0);
  const CCapturedPrimitive& angle = turned.back();
  EXPECT_NEAR(angle.vertices[0].x, 0, 1e-5);
  EXPECT_NEAR(angle.vertices[0].y, 0.7, 1e-5);
  EXPECT_NEAR(angle.vertices[1].y, 1, 1e-5);
}

TEST_F(ArrowPrimitives, CrosshairSpansTheView) {
  const RECT client{0, 0, 200, 100};
  const POINT point{50, 40};
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glViewport(0, 0, 200, 100);
  std::vector<GLfloat> buffer(1024);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_2D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  DrawToolAxesOverlay(point, client, 2);
  const int size = glRenderMode(GL_RENDER);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  // Two clipped segments: the vertical one through x = 50, the horizontal one through y = 100 - 40.
  ASSERT_EQ(size, 2 * 5);
  EXPECT_NEAR(buffer[1], 50, 1);
  EXPECT_NEAR(buffer[3], 50, 1);
  EXPECT_NEAR(std::fabs(buffer[4] - buffer[2]), 100, 1);
  EXPECT_NEAR(buffer[7], 60, 1);
  EXPECT_NEAR(std::fabs(buffer[8] - buffer[6]), 200, 1);
  // Everything it changed is back.
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLint depth = 0;
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
}

TEST_F(ArrowPrimitives, ClipPlanesReset) {
  const double plane[4] = {1, 0, 0, 0};
  glClipPlane(GL_CLIP_PLANE3, plane);
  glEnable(GL_CLIP_PLANE3);
  ResetClipPlanes();
  EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE3));
  double equation[4];
  glGetClipPlane(GL_CLIP_PLANE3, equation);
  EXPECT_EQ(equation[0], 0);
}

}  // namespace
