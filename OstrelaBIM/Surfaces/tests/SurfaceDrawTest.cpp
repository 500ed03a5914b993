// The surface's main draw: what it sends to GL for a convex plate and for one with a shaft, a
// picture of a flat face with a shaft beside a waffle slab with a drop panel
// (bin/screenshots/surface_draw.png); the storeys a surface belongs to and its highest point.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// The draw is checked twice over: first by the primitives captured from GL, then by sampling an
// offscreen picture at world points chosen on the shapes and in their openings. For the waffle
// slab the order counts: flags, spacings and the drop panel are in place before the lines and
// cells are rebuilt, and the layer before anything is drawn. The last test draws nothing and asks
// surfaces for their storeys and heights.
constexpr int kWidth = 640, kHeight = 320;

TEST(SurfaceDraw, AConvexPlateIsOnePolygonAShaftGoesThroughTheTessellator) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  CSurface plate = Horizontal(Rectangle(0, 0, 4, 3), 1);
  // GL hands the one polygon back as a fan of n - 2 triangles around its first vertex, one side only.
  const CCapture simple = CaptureDrawing([&] { plate.Draw(0, nullptr); });
  // Four corners give 4 - 2 = 2 triangles; a second side would make them 4.
  ASSERT_EQ(CountPolygons(simple), 2);
  for (const CCapturedPrimitive& p : simple)
    EXPECT_TRUE(std::any_of(p.vertices.begin(), p.vertices.end(), [](const CCapturedVertex& v) { return v.x == 0 && v.y == 0; }));

  plate.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  const CCapture holed = CaptureDrawing([&] { plate.Draw(0, nullptr); });
  // Four outline points and four shaft points give 8 + 2 - 2 = 8 triangles, and the two sides 16.
  // More are accepted, since the tessellator may split them further.
  EXPECT_GE(CountPolygons(holed), 16) << "the eight triangles round the shaft, on both sides";
  for (const CCapturedPrimitive& p : holed) {
    if (p.token != GL_POLYGON_TOKEN) continue;
    // The mean of a triangle's corners lies inside it, so a centre strictly within the shaft's
    // square means a face drawn over the opening. Corners alone would not tell, as they may lie on
    // the shaft's edge.
    double cx = 0, cy = 0;
    for (const CCapturedVertex& v : p.vertices) cx += v.x / double(p.vertices.size()), cy += v.y / double(p.vertices.size());
    EXPECT_FALSE(cx > 1 && cx < 2 && cy > 1 && cy < 2) << "a triangle in the shaft";
  }
  DeleteSharedTessellators();
}

COLORREF PixelAt(const BTCImageData& picture, const CVector& at) { return PicturePixelAt(picture, at, kHeight); }
bool IsWhite(COLORREF c) { return c == RGB(255, 255, 255); }

TEST(SurfaceDraw, PictureOfAFlatFaceAndAWaffleSlabWithADropPanel) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateSharedTessellators();
  // From below, where the coffers open the slab.
  SetUpLitScene(kWidth, kHeight, CVector(5, -9, -12), CVector(5, 0, 0), true);
  CSurface flat = Horizontal(Rectangle(-2, -2, 2, 2));
  flat.AddShaftFromLocalPoints(Rectangle(-0.5, -0.5, 0.5, 0.5).data(), 4);
  flat.SetColor(1);
  CSurface slab = Horizontal(Rectangle(4, -3, 10, 3));
  slab.SetHandle(1);
  slab.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  slab.SetSpacings(0.8, 0.8);
  slab.SetRenderLevels(0, -0.4, -0.4);
  slab.SetRenderColors(5, 5, 5);
  CSurfaceContainedAbacus panel(CVector(0, 0, 1), 0, {{6, -1, 0}, {8, -1, 0}, {8, 1, 0}, {6, 1, 0}});
  panel.SetHandle(2);
  // The link is made from both ends, the panel to its slab and the slab to its panel, before the
  // lines are rebuilt.
  panel.AttachToSurface(&slab);
  slab.AddContained(&panel);
  ASSERT_TRUE(slab.RebuildLines(false));
  // Without cells the slab would have no coffers to show.
  ASSERT_GT(slab.GetCellsCount(), 0);
  CColorTable colours;
  CLayer layer{"Forjados"};
  layer.SetColorTable(&colours);
  for (CEntity* entity : std::initializer_list<CEntity*>{&flat, &slab, &panel}) entity->SetOwner(&layer);
  flat.Draw(0, nullptr);
  slab.Draw(kViewSolid, nullptr);
  panel.Draw(kViewSolid, nullptr);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "surface_draw.png"));
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(-1.5, 1.2, 0)))) << "the flat face";
  // The middle of the shaft, which spans -0.5 to 0.5 both ways, so the background has to show.
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(0, 0, 0)))) << "the ground through its shaft";
  // The middle of the panel, at the lower level of -0.4 given to the slab.
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(7, 0, -0.4)))) << "the drop panel under the slab";
  DeleteSharedTessellators();
}

TEST(SurfaceDraw, StoreysAndTheHighestPoint) {
  const double floors[] = {0.0, 3.0}, tops[] = {3.0, 6.0};
  struct Case {
    const char* what;
    std::vector<CVector> points;
    int flags;
    int in;
  };
  // With the floor at 3.0, a level surface 0.005 above it belongs to the storey and one 0.02 above
  // does not. The ramps, asked with flags 0, are allowed more: 0.05 below is in, 0.15 below is
  // out.
  const Case cases[] = {
      {"on the floor level", {{0, 0, 3.005}, {4, 0, 3.005}, {4, 4, 3.005}, {0, 4, 3.005}}, 1, 1},
      {"off the floor level", {{0, 0, 3.02}, {4, 0, 3.02}, {4, 4, 3.02}, {0, 4, 3.02}}, 1, 0},
      {"a ramp 0.05 below a floor", {{0, 0, 2.95}, {4, 0, 2.95}, {4, 4, 5.0}, {0, 4, 5.0}}, 0, 1},
      {"a ramp 0.15 below it", {{0, 0, 2.85}, {4, 0, 2.85}, {4, 4, 5.0}, {0, 4, 5.0}}, 0, 0},
  };
  for (const Case& c : cases) {
    CSurface surface(c.points);
    // The pointers start at the storey from 3.0 to 6.0, which leaves the lower one just before
    // them, at index -1.
    EXPECT_EQ(surface.FindBuildingStoreys(floors + 1, tops + 1, 1, 0, 0, c.flags), c.in) << c.what;
  }
  CSurface ramp(cases[2].points);
  EXPECT_DOUBLE_EQ(ramp.GetTopZ(nullptr), ramp.GetElevation()) << "without a matrix, the plane's level";
  CMat4x4 lift;
  // The translation sits in the matrix's fourth row, so the floor at 3 is lifted by 2 and its top
  // is at 5.
  lift.m[3][2] = 2;
  CSurface floor = Horizontal(Rectangle(0, 0, 1, 1), 3);
  EXPECT_DOUBLE_EQ(floor.GetTopZ(&lift), 5);
}

}  // namespace
