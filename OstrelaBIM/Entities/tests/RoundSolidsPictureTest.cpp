// The solids, labels and texts rendered off screen, each picture written for a person to look at
// (bin/screenshots): a closed and an open cylinder and a prism of two strata from straight above
// (the closed cylinder shows its cap, the open one the ground through it, the prism its upper
// stratum), and the others as each test says.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kWidth = 640, kHeight = 320;

COLORREF PixelAt(const BTCImageData& picture, const CVector& at) { return PicturePixelAt(picture, at, kHeight); }

bool IsWhite(COLORREF c) { return c == RGB(255, 255, 255); }
bool IsBluish(COLORREF c) { return GetBValue(c) > GetRValue(c) + 40 && GetBValue(c) > GetGValue(c) + 40; }
bool IsReddish(COLORREF c) { return GetRValue(c) > GetGValue(c) + 40 && GetRValue(c) > GetBValue(c) + 40; }

// An off-screen view of the picture's size, lit, looking at the target from the eye, with a layer
// of the colour table for what is drawn in it; the shared tessellators and (when asked) the view's
// fonts live as long as the scene.
class CPictureScene {
 public:
  CPictureScene() : m_layer("Sólidos") { m_layer.SetColorTable(&m_colours); }
  ~CPictureScene() {
    if (!m_open) return;
    DeleteSharedTessellators();
    if (m_fonts) DeleteViewFonts();
  }
  bool Open(const CVector& eye, const CVector& target, const CVector& up, bool fonts = false) {
    if (!m_context.Create(kWidth, kHeight)) return false;
    m_open = true;
    m_fonts = fonts;
    CreateSharedTessellators();
    if (fonts) CreateViewFonts();
    SetUpLitScene(kWidth, kHeight, CVector(4, -1, 12), CVector(4, 0, 0), false);
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, up.x, up.y, up.z);
    return true;
  }
  CString Error() const { return m_context.LastError(); }
  void Draw(std::initializer_list<CEntity*> entities, short colour, DWORD viewOptions) {
    for (CEntity* entity : entities) {
      entity->SetColor(colour);
      entity->SetOwner(&m_layer);
      entity->Draw(viewOptions, nullptr);
    }
  }
  // The picture, also written as bin/screenshots/<name> for a person to look at.
  BTCImageData Save(const char* name) {
    BTCImageData picture;
    EXPECT_TRUE(m_context.ReadPixels(picture));
    EXPECT_TRUE(SaveScreenshot(picture, name));
    return picture;
  }

 private:
  kv::gl::COffscreenContext m_context;
  CColorTable m_colours;
  CLayer m_layer;
  bool m_open = false, m_fonts = false;
};

const CVector kNorth(0, 1, 0), kUp(0, 0, 1);

TEST(RoundSolidsPicture, CapsOpenTubeAndStrata) {
  CPictureScene scene;
  if (!scene.Open(CVector(4, 0, 14), CVector(4, 0, 0), kNorth)) GTEST_SKIP() << scene.Error();
  CCircle closed(CVector(0, 0, 0), 1, CVector(0, 0, 1), 2, 25);
  CCircle open(CVector(4, 0, 0), 1, CVector(0, 0, 1), 2, 12);
  open.AddFlags(CCircle::kOpen);
  const double square[] = {7, -1, 9, -1, 9, 1, 7, 1};
  CPrism layered(square, 4, 0, 2);
  layered.SetStrata({{1, 1, 0, 1}, {1, 5, 0, 1}});
  scene.Draw({&closed, &open, &layered}, 3, kViewSolid);
  const BTCImageData picture = scene.Save("round_solids.png");
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(0, 0, 2)))) << "the closed cylinder's cap";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(4, 0, 2)))) << "the ground through the open cylinder";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(4.95, 0, 2)))) << "the open cylinder's wall";
  EXPECT_TRUE(IsBluish(PixelAt(picture, CVector(8, 0, 2)))) << "the upper stratum on top";
}

// A shaded prism seen from straight above with a red line drawn across its top face afterwards
// (bin/screenshots/prism_offset.png): the solid's polygon offset keeps the line in front.
TEST(RoundSolidsPicture, LinesOnAShadedPrismStayInFront) {
  CPictureScene scene;
  if (!scene.Open(CVector(4, 0, 14), CVector(4, 0, 0), kNorth)) GTEST_SKIP() << scene.Error();
  const double square[] = {2, -2, 6, -2, 6, 2, 2, 2};
  CPrism prism(square, 4, 0, 1);
  scene.Draw({&prism}, 5, kViewSolid);
  glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glLineWidth(3);
  glColor3ub(255, 0, 0);
  glBegin(GL_LINES);
  glVertex3d(2, 0, 1);
  glVertex3d(6, 0, 1);
  glEnd();
  glPopAttrib();
  const BTCImageData picture = scene.Save("prism_offset.png");
  EXPECT_TRUE(IsReddish(PixelAt(picture, CVector(4, 0, 1))));
  EXPECT_TRUE(IsBluish(PixelAt(picture, CVector(4, 1, 1)))) << "the top face beside the line";
}

// A prism with a red and blue checker texture seen from above, with textures on and off
// (bin/screenshots/prism_textured.png, prism_untextured.png): its top shows the checker's squares,
// half a unit each, only when textures are on.
TEST(RoundSolidsPicture, TexturedPrismShowsItsTexture) {
  struct TextureTable : CQuietModelDocument {
    bool HasTexture(int id) const override { return id == texture; }
    int texture = 0;
  } document;
  for (const bool textures : {true, false}) {
    SCOPED_TRACE(textures);
    CPictureScene scene;
    if (!scene.Open(CVector(4, 0, 14), CVector(4, 0, 0), kNorth)) GTEST_SKIP() << scene.Error();
    const GLuint texture = MakeCheckerTexture();
    document.texture = int(texture);
    const double square[] = {2, -2, 6, -2, 6, 2, 2, 2};
    CPrism prism(square, 4, 0, 1);
    prism.SetDocument(&document);
    prism.SetTexture(int(texture));
    scene.Draw({&prism}, 3, kViewSolid | (textures ? 0x100 : 0));
    const BTCImageData picture = scene.Save(textures ? "prism_textured.png" : "prism_untextured.png");
    // Two points a texel apart across the top.
    const COLORREF a = PixelAt(picture, CVector(4.25, 0.25, 1)), b = PixelAt(picture, CVector(4.75, 0.25, 1));
    EXPECT_FALSE(IsWhite(a));
    EXPECT_EQ(a != b, textures) << "the checker's squares";
    if (textures) {
      EXPECT_TRUE(IsReddish(a) || IsReddish(b));
      EXPECT_TRUE(IsBluish(a) || IsBluish(b));
    }
    glDeleteTextures(1, &texture);
  }
}

// Two lights seen from above (bin/screenshots/lights.png): the shared light symbol at each
// position, the second moved by the matrix it is drawn under, nothing elsewhere.
TEST(RoundSolidsPicture, LightsShowTheSharedSymbol) {
  CPictureScene scene;
  if (!scene.Open(CVector(4, 0, 14), CVector(4, 0, 0), kNorth)) GTEST_SKIP() << scene.Error();
  CLight first, second;
  first.m_position = CVector(2, 0, 0);
  second.m_position = CVector(4, 0, 0);
  CMat4x4 moved;
  moved.m[3][0] = 3;
  first.Draw(0, nullptr);
  second.Draw(0, &moved);
  const BTCImageData picture = scene.Save("lights.png");
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(2, 0, 0))));
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(7, 0, 0)))) << "under the matrix";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(4, 0, 0)))) << "not where the matrix took it from";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(2.5, 0, 0)))) << "five times the symbol's size, no more";
  DeleteViewLists();
}

// A sphere, a hollow half torus and a frustum seen from above and a little in front
// (bin/screenshots/sphere_torus_pyramid.png): each lit in its colour, the ground through the
// torus's hole and the frustum's flat top.
TEST(RoundSolidsPicture, SphereTorusAndPyramid) {
  CPictureScene scene;
  if (!scene.Open(CVector(4, -3, 14), CVector(4, 0, 0), kNorth)) GTEST_SKIP() << scene.Error();
  CSphere sphere(CVector(0, 0, 0), CVector(1.2, 0, 0));
  CTorus torus(CVector(0, 0, 1), 1.2, 0.5, 0.3, 0, kPi);
  CMat4x4 there;
  there.m[3][0] = 4;
  torus.Transform(there);
  const auto frustum = CPyramid::FromData({{7, -1, 0}, {9, -1, 0}, {9, 1, 0}, {7, 1, 0}}, true, CVector(8, 0, 3), 1.5);
  ASSERT_TRUE(frustum);
  scene.Draw({&sphere, &torus, frustum.get()}, 3, kViewSolid);
  const BTCImageData picture = scene.Save("sphere_torus_pyramid.png");
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(0, 0, 1.2)))) << "the sphere's top";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(4, 1.2, 0.5)))) << "the torus's tube";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(4, 0.2, 0)))) << "the ground in the torus's hole";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(4, -1.2, 0)))) << "no tube on the missing half";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(8, 0, 1.5)))) << "the frustum's top";
}

// Information labels over the model (bin/screenshots/labels.png): an error label on a pin, a
// warning on a ball and a text without title or marker; each panel translucent over its
// gradient, the icons beside the titles.
TEST(RoundSolidsPicture, InformationLabels) {
  CPictureScene scene;
  if (!scene.Open(CVector(4, -6, 6), CVector(4, 0, 0), kUp)) GTEST_SKIP() << scene.Error();
  CQ4Label error(CVector(0, 0, 1.5), 2, CQ4Label::kPin, "ERROR", "Caudal por encima del máximo del tramo", 0);
  CQ4Label warning(CVector(5, 0, 0), 1, CQ4Label::kBall, "AVISO", "Velocidad alta", 0);
  CQ4Label plain(CVector(1, 0, -1.5), -1, -1, "", "Sólo texto, sin título ni marca", 0);
  scene.Draw({&error, &warning, &plain}, 1, 0);
  const BTCImageData picture = scene.Save("labels.png");
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(0, 0, 1.6)))) << "the pin";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(5, 0, 0)))) << "the ball";
}

// Texts in the model seen from above (bin/screenshots/texts.png): one along X, one turned by 30
// degrees and one stretched; each box measured from the outline font's glyphs.
TEST(RoundSolidsPicture, TextsInTheModel) {
  CPictureScene scene;
  if (!scene.Open(CVector(4, 0, 14), CVector(4, 0, 0), kNorth, true)) GTEST_SKIP() << scene.Error();
  CText along("Sala de compresores", CVector(0, 1.5, 0), CVector(0, 0, 1), 0.6, 0.7, 0, 0);
  CText turned("Secador", CVector(1, -2, 0), CVector(0, 0, 1), 0.6, 0.7, kPi / 6, 0);
  CText wide("Tubo 1000", CVector(5, -2.5, 0), CVector(0, 0, 1), 0.6, 1.2, 0, 0);
  scene.Draw({&along, &turned, &wide}, 1, 0);
  scene.Save("texts.png");
  along.UpdateBoundingCube();
  CVector end;
  along.GetPoint(1, end);
  EXPECT_GT(end.x, 5) << "the glyphs' advances make the box";
  EXPECT_NEAR(along.GetBox().m_max.y - along.GetBox().m_min.y, 0.6, 0.25);
}

// The image's picture through PNG bytes, as a paste gives it.
void LoadPicture(CRasterImage& image, const BTCImageData& pixels) {
  BTCImageObject picture;
  picture.Attach(std::make_unique<BTCImageData>(pixels));
  std::vector<BYTE> png;
  ASSERT_TRUE(picture.SaveToMemory(png, BTCODEC_PNG));
  ASSERT_TRUE(image.LoadFromMemory(png.data(), png.size()));
}

// A raster image seen from above (bin/screenshots/raster_image.png): the picture's upper half red,
// its lower half blue but for a transparent corner where the ground shows; upright, in its own
// colours, under the scene's light.
TEST(RoundSolidsPicture, RasterImage) {
  CPictureScene scene;
  if (!scene.Open(CVector(4, 0, 14), CVector(4, 0, 0), kNorth)) GTEST_SKIP() << scene.Error();
  BTCImageData pixels;
  ASSERT_TRUE(pixels.Create(1600, 800, 32));
  pixels.Fill(0, 0, 1600, 400, RGB(220, 20, 20));
  pixels.Fill(400, 400, 1600, 800, RGB(20, 20, 220));
  CRasterImage image;
  LoadPicture(image, pixels);
  image.Transform(own_system::Translation(CVector(0, 0, 0), CVector(0, -2, 0)));
  scene.Draw({&image}, 1, kViewSolid);
  const BTCImageData picture = scene.Save("raster_image.png");
  EXPECT_TRUE(IsReddish(PixelAt(picture, CVector(4, 1, 0)))) << "the picture's first rows on top";
  EXPECT_TRUE(IsBluish(PixelAt(picture, CVector(6, -1, 0)))) << "its last rows below";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(1, -1, 0)))) << "the ground through the transparent corner";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(9, 0, 0)))) << "nothing beyond the image";
  image.DeleteDisplayList();
  EXPECT_FALSE(glIsTexture(image.GetTextureName()));
}

// The size a picture is uploaded at: its own on a hardware driver, powers of two on a software
// one. One name per image, uploaded once.
TEST(RoundSolidsPicture, RasterImageTextureUpload) {
  CPictureScene scene;
  if (!scene.Open(CVector(4, 0, 14), CVector(4, 0, 0), kNorth)) GTEST_SKIP() << scene.Error();
  struct Case {
    int bits;
    bool accelerated;
    GLint width, height, format;
  };
  const Case cases[] = {{24, false, 1024, 1024, 3}, {24, true, 1000, 600, 3}, {32, false, 1024, 1024, 4}};
  const bool accelerated = GlCapabilities().HardwareAccelerated;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bits << " bits, accelerated " << c.accelerated);
    GlCapabilities().HardwareAccelerated = c.accelerated;
    BTCImageData pixels;
    ASSERT_TRUE(pixels.Create(1000, 600, c.bits));
    BTCImageObject picture;
    picture.Attach(std::make_unique<BTCImageData>(pixels));
    std::vector<BYTE> bytes;
    ASSERT_TRUE(picture.SaveToMemory(bytes, BTCODEC_PNG));
    CRasterImage image;
    ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
    ASSERT_EQ(image.GetImageData()->GetBitsPerPixel(), c.bits);
    EXPECT_EQ(image.IsTransparent(), c.bits == 32);
    image.PrepareTexture();
    const UINT name = image.GetTextureName();
    ASSERT_NE(name, 0u);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint width = 0, height = 0, format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_TRUE(format == c.format || format == (c.format == 4 ? GL_RGBA : GL_RGB)) << format;
    EXPECT_EQ(image.GetImageData()->GetBitsPerPixel(), c.bits) << "the model's pixels stay as read";
    image.PrepareTexture();
    EXPECT_EQ(image.GetTextureName(), name);
    CRasterImage copy;
    copy = image;
    EXPECT_EQ(copy.GetTextureName(), 0u) << "a copy uploads its own texture";
    image.DeleteDisplayList();
  }
  GlCapabilities().HardwareAccelerated = accelerated;
}

}  // namespace
