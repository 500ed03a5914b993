#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <memory>
#include <cmath>
#include <filesystem>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// An off-screen context of 200 x 100 with identity matrices, current for each test.
class ScreenProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(200, 100)) GTEST_SKIP() << "no off-screen GL: " << m_context.LastError();
    glViewport(0, 0, 200, 100);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
  }
  void TearDown() override { kv::gl::COffscreenContext::ReleaseCurrent(); }

  // GL window coordinates: y up from the bottom row.
  static std::array<unsigned char, 4> Pixel(int x, int y) {
    std::array<unsigned char, 4> rgba{};
    glFinish();
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }
  // Model coordinates of a window pixel's centre under the identity matrices.
  static double ModelX(int x) { return (x + 0.5) / 100.0 - 1.0; }
  static double ModelY(int y) { return (y + 0.5) / 50.0 - 1.0; }

  kv::gl::COffscreenContext m_context;
};

}  // namespace

TEST_F(ScreenProjectionTest, ProjectToWindowWithIdentityView) {
  ReadProjectionState();
  POINT p{-1, -1};
  EXPECT_EQ(ProjectToWindow(0, 0, 0, p), 1);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 50);
  p = {-1, -1};
  EXPECT_EQ(ProjectToWindow(0, 0, 2, p), 0);  // depth 1.5, beyond the far plane
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 50);
  EXPECT_DOUBLE_EQ(ProjectionCache().winZ, 1.5);
  double wx, wy, wz;
  EXPECT_EQ(ProjectToWindowExact(0.5, 0.5, 2, wx, wy, wz), 1);
  EXPECT_DOUBLE_EQ(wx, 150.0);
  EXPECT_DOUBLE_EQ(wy, 25.0);
  EXPECT_DOUBLE_EQ(wz, 1.5);
  CVector q(-1, 1, 0);
  EXPECT_EQ(q.ProjectToScreen(p), 1);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

TEST_F(ScreenProjectionTest, RoundsHalfAwayFromZero) {
  // A viewport one pixel wide at x = 10 puts the model origin at window x 10.5 exactly.
  struct Case {
    int viewportX;
    LONG expected;
  } const cases[] = {{10, 11}, {-11, -11}};
  for (const Case& c : cases) {
    glViewport(c.viewportX, 0, 1, 100);
    ReadProjectionState();
    POINT p{};
    ProjectToWindow(0, 0, 0, p);
    EXPECT_EQ(p.x, c.expected) << c.viewportX;
  }
}

TEST_F(ScreenProjectionTest, FarPointsKeepPixelsInRange) {
  // Under a perspective view a point close to the eye plane projects millions of windows away.
  ReadProjectionState();
  POINT p{};
  EXPECT_EQ(ProjectToWindow(1e12, -1e12, 0, p), 1);
  EXPECT_EQ(p.x, 1000000000);
  EXPECT_EQ(p.y, 100 - -1000000000);
  // A segment between such pixels still passes through the window's centre.
  EXPECT_TRUE(HitTestScreenSegment(POINT{0, 0}, 2, POINT{-1000000000, -1000000000}, POINT{1000000000, 1000000000}));
  EXPECT_FALSE(HitTestScreenSegment(POINT{0, 50}, 2, POINT{-1000000000, -1000000000}, POINT{1000000000, 1000000000}));
}

TEST_F(ScreenProjectionTest, PickRayAndPlanePick) {
  CVector nearPoint(9, 9, 9);
  nearPoint.w = 4;
  const CVector farPoint = GetPickRay(nearPoint, 100, 50);
  EXPECT_NEAR(nearPoint.x, 0.0, 1e-12);
  EXPECT_NEAR(nearPoint.y, 49.5 / 50 - 1, 1e-12);
  EXPECT_NEAR(nearPoint.z, -1.0, 1e-12);
  EXPECT_EQ(nearPoint.w, 4.0);
  EXPECT_NEAR(farPoint.z, 19.0, 1e-9);  // depth 10 reaches past the far plane
  EXPECT_NEAR(farPoint.y, nearPoint.y, 1e-12);

  const double plane[4] = {0, 0, 1, -0.25};
  CVector hit;
  ASSERT_TRUE(hit.PickOnPlane(150, 25, plane));
  EXPECT_NEAR(hit.x, 0.5, 1e-12);  // only y is moved to the pixel centre
  EXPECT_NEAR(hit.z, 0.25, 1e-12);
  const double parallel[4] = {1, 0, 0, 0};
  CVector untouched(7, 7, 7);
  EXPECT_FALSE(untouched.PickOnPlane(150, 25, parallel));
  EXPECT_EQ(untouched.x, 7.0);

  EXPECT_NEAR(GetPixelWorldLength(50), 0.5, 1e-12);
  EXPECT_NEAR(GetPixelWorldHeight(25), 0.5, 1e-12);
}

TEST_F(ScreenProjectionTest, ScreenRectangleCopiesOnlyWhenInside) {
  const CVector p(0, 0, 0);
  CVector out(5, 5, 5);
  EXPECT_EQ(p.IsInScreenRect(out, RECT{90, 40, 110, 60}), 1);
  EXPECT_TRUE(out == p);
  CVector other(5, 5, 5);
  EXPECT_EQ(p.IsInScreenRect(other, RECT{0, 0, 100, 50}), 0);  // the right and bottom edges are outside
  EXPECT_EQ(other.x, 5.0);
}

TEST(ScreenSegments, HitTestHorizontalVerticalAndOblique) {
  struct Case {
    POINT p;
    POINT a, b;
    bool hit;
  } const cases[] = {
      {{5, 1}, {0, 0}, {10, 0}, true},    {{12, 0}, {0, 0}, {10, 0}, false}, {{-3, 0}, {0, 0}, {10, 0}, false},
      {{0, 5}, {0, 0}, {0, 10}, true},    {{1, 11}, {0, 0}, {0, 10}, true},  {{5, 5}, {0, 0}, {10, 10}, true},
      {{5, 8}, {0, 0}, {10, 10}, false},  {{6, 5}, {0, 0}, {10, 10}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(HitTestScreenSegment(c.p, 2, c.a, c.b), c.hit) << c.p.x << "," << c.p.y;
}

TEST_F(ScreenProjectionTest, BoxOnScreen) {
  ReadProjectionState();
  const CVector corners[2] = {CVector(-0.5, -0.5, 0), CVector(0.5, 0.5, 0.5)};
  const CBoundingCube box(corners, nullptr, 2);
  EXPECT_TRUE(box.HitTestScreen(POINT{100, 50}, 0));
  EXPECT_TRUE(box.HitTestScreen(POINT{152, 50}, 3));
  EXPECT_FALSE(box.HitTestScreen(POINT{160, 50}, 3));
  EXPECT_TRUE(box.ExceedsScreenSize(0));
  EXPECT_TRUE(box.ExceedsScreenSize(99));  // 100 pixels wide
  EXPECT_FALSE(box.ExceedsScreenSize(100));
}

TEST_F(ScreenProjectionTest, BoxDrawingColoursAndFaces) {
  // Corners on pixel centres, so each edge lights one row or column of pixels.
  const CVector corners[2] = {CVector(ModelX(50), ModelY(25), -0.5), CVector(ModelX(149), ModelY(74), 0.5)};
  const CBoundingCube box(corners, nullptr, 2);
  box.Draw(RGB(255, 0, 0), 0);
  EXPECT_EQ(Pixel(100, 25)[0], 255);  // the bottom edge
  EXPECT_EQ(Pixel(50, 50)[0], 255);   // the left edge
  EXPECT_EQ(Pixel(100, 50)[0], 0);    // the middle stays empty
  glColor3ub(0, 255, 0);
  box.Draw(CBoundingCube::kCurrentColor, 0);
  EXPECT_EQ(Pixel(100, 25)[1], 255);

  // Seen along Z, the bottom and top faces cover the square and the side faces are edge-on. Each
  // face is sent as a quad strip that closes on its first two corners, so it lays two layers of
  // alpha 50.
  auto layers = [](int n) { return 255.0 * (1.0 - std::pow(205.0 / 255.0, n)); };
  glClear(GL_COLOR_BUFFER_BIT);
  const unsigned char white[3] = {255, 255, 255};
  box.DrawFaces(0x3C, white);
  EXPECT_EQ(Pixel(100, 50)[0], 0);
  box.DrawFaces(0x01, white);
  EXPECT_NEAR(Pixel(100, 50)[0], layers(2), 2);
  glClear(GL_COLOR_BUFFER_BIT);
  box.DrawFaces(0x03, white);
  EXPECT_NEAR(Pixel(100, 50)[0], layers(4), 2);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));  // attributes restored
  EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));

  glClear(GL_COLOR_BUFFER_BIT);
  box.Draw(RGB(0, 0, 255), CBoundingCube::kDrawSolid);
  EXPECT_GT(Pixel(100, 50)[3], 0);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));

  const unsigned char blue[3] = {0, 0, 255};
  glClear(GL_COLOR_BUFFER_BIT);
  box.DrawEdges(blue, 1.0f, 0xFFFF);
  EXPECT_EQ(Pixel(100, 25)[2], 255);
  glClear(GL_COLOR_BUFFER_BIT);
  box.DrawAxesEdges();
  EXPECT_EQ(Pixel(100, 25)[0], 255);  // edges along X in red
  EXPECT_EQ(Pixel(50, 50)[1], 192);   // along Y in green
  EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
}

TEST_F(ScreenProjectionTest, BitmapPixelsAndClipPlanes) {
  const unsigned char bitmap[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glColor3ub(255, 255, 0);
  EXPECT_EQ(CVector(0, 0, 0).DrawBitmap(8, 8, 0, 0, bitmap), 0);
  EXPECT_EQ(Pixel(103, 53)[1], 255);
  EXPECT_EQ(Pixel(110, 53)[1], 0);

  ReadProjectionState();
  unsigned char image[4 * 4 * 4];
  for (int i = 0; i < 16; ++i) {
    image[4 * i] = 255;  // blue in BGRA
    image[4 * i + 1] = 0;
    image[4 * i + 2] = 0;
    image[4 * i + 3] = 255;
  }
  CVector(0.5, 0, 0).DrawPixels(4, 4, image, 0, 0);
  EXPECT_EQ(Pixel(149, 49)[2], 255);  // centred on (150, 50)
  EXPECT_EQ(Pixel(140, 49)[2], 0);

  CPlane plane;
  plane.Set(0, 0, 1, -2);
  plane.ApplyClipPlane(GL_CLIP_PLANE0, true);
  EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE0));
  double equation[4];
  glGetClipPlane(GL_CLIP_PLANE0, equation);
  EXPECT_EQ(equation[3], -2.0);
  plane.ApplyClipPlane(GL_CLIP_PLANE0, false);
  EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
}

// A box seen in perspective, lit and translucent, with its axis-coloured edges; the picture is
// written beside the test binary to be looked at.
TEST_F(ScreenProjectionTest, BoxPictureInPerspective) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.2, 0.2, -0.1, 0.1, 0.5, 20);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -5);
  glRotated(-60, 1, 0, 0);
  glRotated(-30, 0, 0, 1);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  const float light[4] = {1, -1, 2, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, light);

  const CVector corners[2] = {CVector(-0.6, -0.4, 0), CVector(0.6, 0.4, 0.5)};
  const CBoundingCube box(corners, nullptr, 2);
  box.Draw(RGB(40, 120, 220), CBoundingCube::kDrawSolid);
  box.DrawAxesEdges();
  const unsigned char yellow[3] = {240, 200, 0};
  box.DrawFaces(0x01, yellow);

  ReadProjectionState();
  POINT centre{};
  box.GetCenter().ProjectToScreen(centre);
  const auto inside = Pixel(centre.x, 100 - 1 - centre.y);
  EXPECT_LT(inside[0], inside[2]);  // the blue faces, not the white background
  EXPECT_EQ(Pixel(2, 2)[0], 255);  // a corner of the picture keeps the background

  auto pixels = std::make_unique<BTCImageData>();
  ASSERT_TRUE(m_context.ReadPixels(*pixels));
  BTCImageObject picture;
  picture.Attach(std::move(pixels));
  // For a person to look at, with the other tests' screenshots.
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(picture.Save((folder / "geometry-box.png").c_str(), BTCODEC_PNG));
}
