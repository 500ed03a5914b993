// The prism in the GL passes beside the view's own drawing: its shadow volume from a light, its
// picture on a device context and the picking of its vertices through the current GL matrices.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "Platform/Gdi/DC.h"

namespace {

class PrismPasses : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureGlContext()); }
};

const double kUnitSquare[] = {0, 0, 1, 0, 1, 1, 0, 1};
const double kSquare[] = {10, 10, 90, 10, 90, 90, 10, 90};

// Seen from the front: model (x, z) is window pixel (x, 100 - z).
void LoadFrontView() {
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  glRotated(-90, 1, 0, 0);
}

// The window rectangle around model (x, z) in the front view.
RECT Around(int x, int z) { return RECT{x - 2, 98 - z, x + 3, 103 - z}; }

TEST_F(PrismPasses, ShadowVolumeOnlyWhenShaded) {
  CPrism prism(kUnitSquare, 4, 0, 1);
  int shaded = -1, wire = -1;
  const CCapture volume = CaptureDrawing([&] {
    glBegin(GL_QUADS);
    shaded = prism.DrawAsShadowCaster(CVector(0, 0, 5), kViewSolid, nullptr);
    glEnd();
  });
  EXPECT_EQ(shaded, 1);
  EXPECT_EQ(CountPolygons(volume), 2 * 4) << "a quad from each silhouette edge of the cube lit from above";
  const CCapture none = CaptureDrawing([&] {
    glBegin(GL_QUADS);
    wire = prism.DrawAsShadowCaster(CVector(0, 0, 5), 0, nullptr);
    glEnd();
  });
  EXPECT_EQ(wire, 0);
  EXPECT_EQ(CountPolygons(none), 0);
}

TEST_F(PrismPasses, DeviceContextPicture) {
  struct Case {
    const char* name;
    double height;
    bool topInked, sideInked;
  };
  const Case cases[] = {
      {"with height: both polygons and the verticals", 70, true, true},
      {"flat: its base alone", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadFrontView();
    CImageDC dc(100, 100);
    CRect all(0, 0, 100, 100);
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    dc.FillRect(&all, &white);
    dc.SelectStockObject(NULL_BRUSH);
    const CPrism prism(kSquare, 4, 10, c.height);
    prism.DrawToDC(&dc, 0, nullptr);
    auto inked = [&](int x, int z) { return dc.GetPixel(x, 100 - z) != RGB(255, 255, 255); };
    EXPECT_TRUE(inked(50, 10)) << "the base";
    EXPECT_EQ(inked(50, 80), c.topInked) << "the top";
    EXPECT_EQ(inked(10, 45), c.sideInked) << "a vertical";
  }
}

TEST_F(PrismPasses, VertexPicking) {
  LoadFrontView();
  const CPrism prism(kSquare, 4, 10, 70);
  struct Case {
    const char* name;
    RECT rect;
    int found;
    CVector point;
  };
  const Case cases[] = {
      {"the whole window: the first vertex's base point", RECT{0, 0, 100, 100}, 1, CVector(10, 10, 10)},
      {"its top point, which the last vertex hides", Around(10, 80), 1, CVector(10, 10, 80)},
      {"the second vertex at the base", Around(90, 10), 1, CVector(90, 10, 10)},
      {"no vertex", Around(50, 50), 0, CVector(-1, -1, -1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVector point(-1, -1, -1);
    EXPECT_EQ(prism.FindPointInRect(point, c.rect), c.found);
    EXPECT_NEAR(point.Distance(c.point), 0, 1e-9);
  }
}

TEST_F(PrismPasses, AllVerticesInsideTheWindowRectangle) {
  LoadFrontView();
  const RECT lowerHalf{0, 50, 100, 100};
  EXPECT_TRUE(CPrism(kSquare, 4, 10, 70).IsInsideRect(0, RECT{0, 0, 100, 100}));
  EXPECT_FALSE(CPrism(kSquare, 4, 10, 70).IsInsideRect(0, lowerHalf)) << "the top lies above it";
  EXPECT_TRUE(CPrism(kSquare, 4, 10, 30).IsInsideRect(0, lowerHalf));
}

}  // namespace
