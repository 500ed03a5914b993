// The plain passes of a surface with a shaft rendered off screen (bin/screenshots/surface_passes.png):
// on the left the flat face, on the right a slab seen from above and in front, both in their
// plain colour with their edges and vertex markers; the ground shows through both shafts.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kWidth = 640, kHeight = 320;

COLORREF PixelAt(const BTCImageData& picture, const CVector& at) { return PicturePixelAt(picture, at, kHeight); }

bool IsWhite(COLORREF c) { return c == RGB(255, 255, 255); }

std::unique_ptr<CSurface> WithShaft(double x0, bool thick) {
  const std::vector<double> contour = surface_test::Rectangle(x0, -2, x0 + 4, 2);
  auto surface = std::make_unique<CSurface>(contour.data(), 4, CVector(0, 0, 1), 0);
  surface->AddShaftFromLocalPoints(surface_test::Rectangle(x0 + 1.5, -0.5, x0 + 2.5, 0.5).data(), 4);
  if (thick) surface->SetRenderLevels(0, -0.6, -0.6);
  return surface;
}

TEST(SurfacePassesPicture, FacesEdgesAndMarkersLeaveTheShaftsOpen) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateSharedTessellators();
  SetUpLitScene(kWidth, kHeight, CVector(4, -6, 12), CVector(4, 0, 0), true);
  const std::unique_ptr<CSurface> flat = WithShaft(-1, false), slab = WithShaft(5, true);
  glColor3ub(200, 60, 40);
  flat->DrawFacesPlain(0);
  glColor3ub(60, 120, 200);
  slab->DrawFacesPlain(kViewSolid);
  glDisable(GL_LIGHTING);
  glColor3ub(0, 0, 0);
  flat->DrawEdgesPlain(0);
  slab->DrawEdgesPlain(kViewSolid);
  const BYTE square[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  glColor3ub(0, 160, 0);
  EXPECT_EQ(flat->DrawMarker(8, 8, 4, 4, square, 0), 1);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "surface_passes.png"));
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(0, 1.2, 0)))) << "the flat face";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(1, 0, 0)))) << "the ground through the flat face's shaft";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(6, 1.2, 0)))) << "the slab's top";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(7, 0.2, -0.6)))) << "the ground through the slab's shaft";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(7, 0.45, -0.3)))) << "the shaft's far wall";
  DeleteSharedTessellators();
}

}  // namespace
