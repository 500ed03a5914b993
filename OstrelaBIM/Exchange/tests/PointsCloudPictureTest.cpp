// The cloud drawn off screen from above, the pictures written for a person to look at
// (bin/screenshots/points_cloud_*.png): the colour scale and values outside the range, marker
// spheres, contour lines with labels, and the legend at the right edge of the view.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kWidth = 480, kHeight = 320;
constexpr float kGrey = 0.5f;

// A flat cloud over [x0, x0 + 1] x [0, 1] whose points all have the value v, range fixed to [0, 2].
std::unique_ptr<CPointsCloud> Plate(double x0, double v, int cloudFlags) {
  const double points[] = {x0, 0, 0, x0 + 1, 0, 0, x0 + 1, 1, 0, x0, 1, 0};
  const double values[] = {v, v, v, v};
  PointsCloudArrays a;
  a.points = points;
  a.values = values;
  a.count = 4;
  a.cloudFlags = cloudFlags | cloud_flags::kFixedRange;
  a.minimum = 0;
  a.maximum = 2;
  return std::make_unique<CPointsCloud>(a);
}

// Looking down at the rectangle [x0, x1] x [y0, y1], lighting off.
void TopView(double x0, double x1, double y0, double y1) {
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(kGrey, kGrey, kGrey, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(x0, x1, y0, y1, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
}

COLORREF Pixel(const BTCImageData& picture, int x, int yFromBottom) {
  COLORREF c = 0;
  picture.GetColorFromPixel(x, kHeight - 1 - yFromBottom, c);
  return c;
}

COLORREF PixelAt(const BTCImageData& picture, double x, double y) {
  double model[16], projection[16], wx = 0, wy = 0, wz = 0;
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  gluProject(x, y, 0, model, projection, viewport, &wx, &wy, &wz);
  return Pixel(picture, int(wx), int(wy));
}

bool Near(COLORREF c, int r, int g, int b) {
  return std::abs(GetRValue(c) - r) <= 3 && std::abs(GetGValue(c) - g) <= 3 && std::abs(GetBValue(c) - b) <= 3;
}

bool IsBackground(COLORREF c) { return Near(c, 128, 128, 128); }

class PointsCloudPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
    layer.SetColorTable(&colours);
  }
  kv::gl::COffscreenContext context;
  CColorTable colours;
  CLayer layer{"Nubes"};
};

TEST(PointsCloudColours, ScaleStopsAndOutside) {
  const struct {
    double t;
    double r, g, b;
  } cases[] = {{0, 0.3, 0, 0.5}, {0.1, 0.15, 0, 0.75}, {1, 1, 0, 0}, {1.1, 0.65, 0.075, 0}, {-0.1, 9, 9, 9}, {1.2, 9, 9, 9}};
  for (const auto& c : cases) {
    double colour[3] = {9, 9, 9};
    CPointsCloud::ValueToColour(c.t, colour);
    EXPECT_NEAR(colour[0], c.r, 1e-12) << c.t;
    EXPECT_NEAR(colour[1], c.g, 1e-12) << c.t;
    EXPECT_NEAR(colour[2], c.b, 1e-12) << c.t;
  }
}

TEST(PointsCloudColours, LegendValuesOfZeroTo250) {
  const auto cloud = Plate(0, 0, 0);
  cloud->SetValuesRange(0, 250);
  const std::vector<CString> texts = cloud->LegendTexts();
  ASSERT_EQ(texts.size(), 26u);
  for (int n = 0; n <= 25; ++n) {
    CString expected;
    expected.Format("%d", 10 * n);
    EXPECT_EQ(texts[std::size_t(n)], expected);
  }
}

TEST_F(PointsCloudPicture, ValuesAboveTheRangeTurnBrownAndBelowItWhite) {
  const auto inRange = Plate(0, 2, cloud_flags::kColourByValue);      // t = 1: red
  const auto above = Plate(1.5, 2.2, cloud_flags::kColourByValue);    // t = 1.1
  const auto below = Plate(3, -1, cloud_flags::kColourByValue);       // under the minimum
  const auto grey = Plate(4.5, 0.5, cloud_flags::kColourByValue | cloud_flags::kGreyScale);  // t = 0.25
  TopView(-0.5, 6, -1.5, 2.5);
  for (CPointsCloud* cloud : {inRange.get(), above.get(), below.get(), grey.get()}) {
    cloud->SetOwner(&layer);
    cloud->Draw(kViewSolid, nullptr);
  }
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "points_cloud_values.png"));
  EXPECT_TRUE(Near(PixelAt(picture, 0.5, 0.5), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(picture, 2, 0.5), 166, 19, 0)) << std::hex << PixelAt(picture, 2, 0.5);
  EXPECT_TRUE(Near(PixelAt(picture, 3.5, 0.5), 255, 255, 255));
  EXPECT_TRUE(Near(PixelAt(picture, 5, 0.5), 64, 64, 64));
  EXPECT_TRUE(IsBackground(PixelAt(picture, 1.25, 0.5)));
}

TEST_F(PointsCloudPicture, MarkerSpheresBySize) {
  // Bit 7 is tested before bit 0: the small sphere of colour 40; any other bit the smallest one.
  const double points[] = {0, 0, 0, 0.1, 0, 0, 0.1, 0.1, 0, 0, 0.1, 0};
  const int flags[] = {0x81, 0x100, 0, 0};
  PointsCloudArrays a;
  a.points = points;
  a.flags = flags;
  a.count = 4;
  CPointsCloud cloud(a);
  cloud.SetOwner(&layer);
  TopView(-0.05, 0.15, -0.0667, 0.0667);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  cloud.DrawPointMarkers();
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "points_cloud_markers.png"));
  // 0.015 from the centre: inside the sphere of radius 0.02, outside that of 0.01.
  EXPECT_FALSE(IsBackground(PixelAt(picture, 0.015, 0)));
  EXPECT_TRUE(IsBackground(PixelAt(picture, 0.115, 0)));
  EXPECT_FALSE(IsBackground(PixelAt(picture, 0.1, 0)));
  // Colour 40 lit from the viewer's side keeps its hue.
  const COLORREF expected = colours.GetRGB(40), seen = PixelAt(picture, 0, 0);
  EXPECT_EQ(GetRValue(seen) > GetBValue(seen), GetRValue(expected) > GetBValue(expected));
}

TEST_F(PointsCloudPicture, ContourLinesAndLegend) {
  // A bowl of values: rings of contour lines with their labels, and the legend.
  std::vector<double> points;
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 12; ++j) {
      const double x = i / 6.0 - 1, y = j / 6.0 - 1;
      points.insert(points.end(), {x, y, x * x + y * y});
    }
  PointsCloudArrays a;
  a.points = points.data();
  a.count = int(points.size() / 3);
  a.cloudFlags = cloud_flags::kLevelsVisible | cloud_flags::kSmoothLevels | cloud_flags::kColourByValue;
  a.caption = "m";
  CPointsCloud cloud(a);
  cloud.SetOwner(&layer);
  ASSERT_GT(cloud.GetLevelCount(), 3);
  CreateViewFonts();
  TopView(-1.6, 1.6, -1.1, 1.1);
  cloud.Draw(kViewSolid, nullptr);
  // The view's light, which the legend's background takes.
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  cloud.DrawColourLegend(kWidth, kHeight);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "points_cloud_levels.png"));
  // The legend's background at the right edge, inside its frame.
  EXPECT_FALSE(IsBackground(Pixel(picture, kWidth - 8, kHeight / 2)));

  // No legend in a view 99 pixels wide; one in a view of 100.
  const auto legendPixels = [&](int width) {
    TopView(-1, 1, -1, 1);
    glViewport(0, 0, width, kHeight);
    cloud.DrawColourLegend(width, kHeight);
    BTCImageData shot;
    EXPECT_TRUE(context.ReadPixels(shot));
    int drawn = 0;
    for (int x = 0; x < width; ++x) drawn += !IsBackground(Pixel(shot, x, kHeight / 2));
    return drawn;
  };
  EXPECT_EQ(legendPixels(99), 0);
  EXPECT_GT(legendPixels(100), 50);
  DeleteViewFonts();
}

}  // namespace
