// Where the view finds a surface: its extents (the slab's faces when drawn solid, the plane
// otherwise), the box hit test, the window-rectangle test and the vertex pick of its grips.
#include <gtest/gtest.h>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Seen from above: model (x, y) is window pixel (x, 100 - y).
void LoadTopView() { LoadOrthoView(100, 0, 100, 0, 100, -100, 100); }
RECT Around(int x, int y) { return RECT{x - 2, 98 - y, x + 3, 103 - y}; }

TEST(SurfacePicking, ExtentsTakeTheSlabWhenDrawnSolid) {
  CSurface slab = Horizontal(Rectangle(0, 0, 4, 3), 1);
  slab.SetRenderLevels(0, -0.4, -0.4);
  CMat4x4 shift;
  shift.m[3][0] = 5;
  struct Case {
    const char* what;
    DWORD viewOptions;
    double expected[6];
  };
  const Case cases[] = {
      {"solid", kViewSolid, {5, 9, 0, 3, 0.6, 1}},
      {"flat", 0, {5, 9, 0, 3, 1, 1}},
  };
  for (const Case& c : cases) {
    double extents[6] = {};
    ASSERT_TRUE(slab.GetExtents(int(c.viewOptions), shift, extents)) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(c.expected[i], extents[i], 1e-12) << c.what << " " << i;
  }
  slab.SetFlags(entity_flags::kAlwaysWireframe, true);
  double extents[6] = {};
  slab.GetExtents(int(kViewSolid), CMat4x4(), extents);
  EXPECT_NEAR(1, extents[4], 1e-12) << "a surface always drawn flat";
}

TEST(SurfacePicking, HitsRectanglesAndGrips) {
  ASSERT_TRUE(EnsureGlContext());
  LoadTopView();
  CSurface plate = Horizontal(Rectangle(10, 10, 90, 90));
  plate.AddShaftFromLocalPoints(Rectangle(40, 40, 60, 60).data(), 4);
  EXPECT_TRUE(plate.HitTestScreen(0, POINT{50, 50})) << "on the box's diagonals";
  EXPECT_FALSE(plate.HitTestScreen(0, POINT{5, 5}));
  EXPECT_TRUE(plate.IsInsideRect(0, RECT{0, 0, 100, 100}));
  EXPECT_FALSE(plate.IsInsideRect(0, RECT{0, 50, 100, 100})) << "the upper half lies outside";
  struct Case {
    const char* what;
    RECT rect;
    int found;
    CVector point;
  };
  const Case cases[] = {
      {"the whole window: the first contour vertex", RECT{0, 0, 100, 100}, 1, CVector(10, 10, 0)},
      {"the third contour vertex", Around(90, 90), 1, CVector(90, 90, 0)},
      {"a shaft's vertex", Around(60, 40), 1, CVector(60, 40, 0)},
      {"no vertex", Around(25, 25), 0, CVector(-1, -1, -1)},
  };
  for (const Case& c : cases) {
    CVector point(-1, -1, -1);
    EXPECT_EQ(c.found, plate.FindPointInRect(point, c.rect)) << c.what;
    EXPECT_NEAR(0, point.Distance(c.point), 1e-9) << c.what;
  }
}

}  // namespace
