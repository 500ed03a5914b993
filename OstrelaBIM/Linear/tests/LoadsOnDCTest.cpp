// Loads drawn on a device context as printing and the 2D export do, seen from above and from the
// front: the picture is written for a person to look at (bin/screenshots/loads_dc.png) and read
// back by pixel. The view maps model (x, y) to window (x, 200 - y).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

namespace {

constexpr int kSide = 200;
constexpr DWORD kStyled = 0x40;

class LoadsOnDC : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    LoadOrthoView(kSide, 0, kSide, 0, kSide, -100, 100);
    CRect all(0, 0, kSide, kSide);
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    m_dc.FillRect(&all, &white);
    layer.SetColorTable(&colours);
  }
  COLORREF At(int x, int y) const { return m_dc.GetPixel(x, kSide - y); }
  void Save(const char* name) const {
    const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(m_dc.SaveAsPng((folder / name).string().c_str()));
  }

  CImageDC m_dc{kSide, kSide};
  CColorTable colours;
  CLayer layer{"Cargas"};
};

TEST_F(LoadsOnDC, AStyledAreaLoadIsHatchedWithItsModulusMarks) {
  // Seen from above, the arrows along -Z end where they start: the contour and the marks show.
  CSLoad area(CVector(0, 0, 1), {CVector(20, 20, 0), CVector(120, 20, 0), CVector(120, 100, 0), CVector(20, 100, 0)},
              true, 0);
  area.SetLoad(CVector(0, 0, -1), 0.5, 0.5, 0.5);
  area.SetColor(1);
  area.SetOwner(&layer);
  area.DrawToDC(&m_dc, int(kStyled), nullptr);
  // An open line load in the plain style, with the context's pen.
  CSLoad line(CVector(0, 0, 1), {CVector(140, 20, 0), CVector(180, 180, 0)}, false, 0);
  line.SetLoad(CVector(0, 0, -1), 10, 10, 10);
  line.DrawToDC(&m_dc, 0, nullptr);
  // A load on a bar, its short arrows joined by a line.
  CLoad onBar(CVector(20, 150, 0), CVector(120, 150, 0), CVector(0, -10, 0), CVector(0, 0, 0), 0, 10, 60);
  onBar.DrawToDC(&m_dc, 0, nullptr);
  Save("loads_dc.png");

  EXPECT_NE(At(20, 60), RGB(255, 255, 255)) << "the contour";
  int hatched = 0;
  for (int x = 40; x < 100; ++x)
    if (At(x, 60) != RGB(255, 255, 255)) ++hatched;
  EXPECT_GT(hatched, 3) << "a hatch across the inside";
  EXPECT_LT(hatched, 40) << "a hatch, not a fill";
  EXPECT_EQ(At(117, 14), RGB(255, 255, 0)) << "the M2 disc at the second corner";
  EXPECT_NE(At(160, 100), RGB(255, 255, 255)) << "the line load";
  EXPECT_NE(At(70, 150), RGB(255, 255, 255)) << "the line joining the bar's arrows";
}

}  // namespace

namespace {

// Points on a device context: round markers as small circles, the others as the polygons GL makes
// of their symbol. One model unit is 100 pixels.
TEST(PointsOnDC, MarkersAsCirclesOrAsTheirPolygons) {
  ASSERT_TRUE(EnsureGlContext());
  CreateViewLists();
  LoadOrthoView(kSide, 0, 2, 0, 2, -100, 100);
  struct Case {
    short shape;
    int minimumInk;
  };
  for (const Case& c : {Case{403, 4}, Case{440, 20}, Case{417, 20}}) {
    SCOPED_TRACE(c.shape);
    CImageDC dc{kSide, kSide};
    CRect all(0, 0, kSide, kSide);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&all, &white);
    CBrush black(RGB(0, 0, 0));
    dc.SelectObject(&black);
    CPoint3D point(CVector(1, 1, 0), c.shape);
    point.DrawToDC(&dc, 0, nullptr);
    int ink = 0;
    for (int y = 60; y < 140; ++y)
      for (int x = 60; x < 140; ++x)
        if (dc.GetPixel(x, y) != RGB(255, 255, 255)) ++ink;
    EXPECT_GE(ink, c.minimumInk);
    if (c.shape == 440) {
      const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(dc.SaveAsPng((folder / "point_dc.png").string().c_str()));
    }
  }
}

}  // namespace
