// A closed and an open cylinder and a prism of two strata rendered off screen from straight above:
// the picture is written for a person to look at (bin/screenshots/round_solids.png); the closed
// cylinder shows its cap, the open one the ground through it, and the prism its upper stratum.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kWidth = 640, kHeight = 320;

COLORREF PixelAt(const BTCImageData& picture, const CVector& at) { return PicturePixelAt(picture, at, kHeight); }

bool IsWhite(COLORREF c) { return c == RGB(255, 255, 255); }
bool IsBluish(COLORREF c) { return GetBValue(c) > GetRValue(c) + 40 && GetBValue(c) > GetGValue(c) + 40; }

TEST(RoundSolidsPicture, CapsOpenTubeAndStrata) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateSharedTessellators();
  SetUpLitScene(kWidth, kHeight, CVector(4, -1, 12), CVector(4, 0, 0), false);
  glLoadIdentity();
  gluLookAt(4, 0, 14, 4, 0, 0, 0, 1, 0);
  CColorTable colours;
  CLayer layer("Sólidos");
  layer.SetColorTable(&colours);
  CCircle closed(CVector(0, 0, 0), 1, CVector(0, 0, 1), 2, 25);
  CCircle open(CVector(4, 0, 0), 1, CVector(0, 0, 1), 2, 12);
  open.AddFlags(CCircle::kOpen);
  const double square[] = {7, -1, 9, -1, 9, 1, 7, 1};
  CPrism layered(square, 4, 0, 2);
  layered.SetStrata({{1, 1, 0, 1}, {1, 5, 0, 1}});
  for (CEntity* solid : std::initializer_list<CEntity*>{&closed, &open, &layered}) {
    solid->SetColor(3);
    solid->SetOwner(&layer);
    solid->Draw(kViewSolid, nullptr);
  }
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "round_solids.png"));
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(0, 0, 2)))) << "the closed cylinder's cap";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(4, 0, 2)))) << "the ground through the open cylinder";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(4.95, 0, 2)))) << "the open cylinder's wall";
  EXPECT_TRUE(IsBluish(PixelAt(picture, CVector(8, 0, 2)))) << "the upper stratum on top";
  DeleteSharedTessellators();
}

// A sphere, a hollow half torus and a frustum seen from above and a little in front
// (bin/screenshots/sphere_torus_pyramid.png): each lit in its colour, the ground through the
// torus's hole and the frustum's flat top.
TEST(RoundSolidsPicture, SphereTorusAndPyramid) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateSharedTessellators();
  SetUpLitScene(kWidth, kHeight, CVector(4, -1, 12), CVector(4, 0, 0), false);
  glLoadIdentity();
  gluLookAt(4, -3, 14, 4, 0, 0, 0, 1, 0);
  CColorTable colours;
  CLayer layer("Sólidos");
  layer.SetColorTable(&colours);
  CSphere sphere(CVector(0, 0, 0), CVector(1.2, 0, 0));
  CTorus torus(CVector(0, 0, 1), 1.2, 0.5, 0.3, 0, kPi);
  CMat4x4 there;
  there.m[3][0] = 4;
  torus.Transform(there);
  const auto frustum = CPyramid::FromData({{7, -1, 0}, {9, -1, 0}, {9, 1, 0}, {7, 1, 0}}, true, CVector(8, 0, 3), 1.5);
  ASSERT_TRUE(frustum);
  for (CEntity* solid : std::initializer_list<CEntity*>{&sphere, &torus, frustum.get()}) {
    solid->SetColor(3);
    solid->SetOwner(&layer);
    solid->Draw(kViewSolid, nullptr);
  }
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "sphere_torus_pyramid.png"));
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(0, 0, 1.2)))) << "the sphere's top";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(4, 1.2, 0.5)))) << "the torus's tube";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(4, 0.2, 0)))) << "the ground in the torus's hole";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(4, -1.2, 0)))) << "no tube on the missing half";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(8, 0, 1.5)))) << "the frustum's top";
  DeleteSharedTessellators();
}

// Information labels over the model (bin/screenshots/labels.png): an error label on a pin, a
// warning on a ball and a text without title or marker; each panel translucent over its
// gradient, the icons beside the titles.
TEST(RoundSolidsPicture, InformationLabels) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  SetUpLitScene(kWidth, kHeight, CVector(4, -1, 12), CVector(4, 0, 0), false);
  glLoadIdentity();
  gluLookAt(4, -6, 6, 4, 0, 0, 0, 0, 1);
  CColorTable colours;
  CLayer layer("Etiquetas");
  layer.SetColorTable(&colours);
  CQ4Label error(CVector(0, 0, 1.5), 2, CQ4Label::kPin, "ERROR", "Caudal por encima del máximo del tramo", 0);
  CQ4Label warning(CVector(5, 0, 0), 1, CQ4Label::kBall, "AVISO", "Velocidad alta", 0);
  CQ4Label plain(CVector(1, 0, -1.5), -1, -1, "", "Sólo texto, sin título ni marca", 0);
  for (CQ4Label* label : {&error, &warning, &plain}) {
    label->SetColor(1);
    label->SetOwner(&layer);
    label->Draw(0, nullptr);
  }
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "labels.png"));
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(0, 0, 1.6)))) << "the pin";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(5, 0, 0)))) << "the ball";
}

// Texts in the model seen from above (bin/screenshots/texts.png): one along X, one turned by 30
// degrees and one stretched; each box measured from the outline font's glyphs.
TEST(RoundSolidsPicture, TextsInTheModel) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateViewFonts();
  SetUpLitScene(kWidth, kHeight, CVector(4, -1, 12), CVector(4, 0, 0), false);
  glLoadIdentity();
  gluLookAt(4, 0, 14, 4, 0, 0, 0, 1, 0);
  CColorTable colours;
  CLayer layer("Textos");
  layer.SetColorTable(&colours);
  CText along("Sala de compresores", CVector(0, 1.5, 0), CVector(0, 0, 1), 0.6, 0.7, 0, 0);
  CText turned("Secador", CVector(1, -2, 0), CVector(0, 0, 1), 0.6, 0.7, kPi / 6, 0);
  CText wide("Tubo 1000", CVector(5, -2.5, 0), CVector(0, 0, 1), 0.6, 1.2, 0, 0);
  for (CText* text : {&along, &turned, &wide}) {
    text->SetColor(1);
    text->SetOwner(&layer);
    text->UpdateBoundingCube();
    text->Draw(0, nullptr);
  }
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "texts.png"));
  CVector end;
  along.GetPoint(1, end);
  EXPECT_GT(end.x, 5) << "the glyphs' advances make the box";
  EXPECT_NEAR(along.GetBox().m_max.y - along.GetBox().m_min.y, 0.6, 0.25);
  DeleteViewFonts();
}

}  // namespace
