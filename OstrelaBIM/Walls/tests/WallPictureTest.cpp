// A wall with a door and a window rendered off screen, solid, in the axis display and textured,
// and a wall without height: the pictures are written for a person to look at
// (bin/screenshots/wall_*.png) and their pixels checked where the holes, the rectangles and the
// faces are.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <filesystem>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/BlankPicture.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kWidth = 480, kHeight = 320;
// The axis display is simply the absence of the solid bit, so kTextures is passed together with
// kSolid where the faces are to carry a texture.
constexpr DWORD kAxis = 0, kSolid = kViewSolid, kTextures = 0x100;

COLORREF PixelAt(const BTCImageData& picture, const CVector& at) { return PicturePixelAt(picture, at, kHeight); }

// The match is exact: a pixel one step off in a single channel already counts as drawn.
bool IsWhite(COLORREF c) { return c == RGB(255, 255, 255); }

// Three steps either way in each channel absorb the rounding of the blending.
bool IsNear(COLORREF c, int r, int g, int b) {
  return std::abs(GetRValue(c) - r) <= 3 && std::abs(GetGValue(c) - g) <= 3 && std::abs(GetBValue(c) - b) <= 3;
}

// A document that has the test's texture.
class CTexturedDocument : public CWallTestDocument {
 public:
  // An id counts as known only once it has been put in texture, so a test sets that field before
  // it draws the wall textured.
  bool HasTexture(int id) const override { return id == texture; }
  int texture = 0;
};

// A checker texture of two colours; its GL name.
GLuint CheckerTexture() {
  GLubyte texels[8][8][3];
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      // Blocks of four texels alternate: texel (0, 0) gives 0 + 0 and is light, (0, 4) gives 1 and
      // is dark, (4, 4) gives 2 and is light again. One repeat is therefore two squares each way.
      const bool dark = (i / 4 + j / 4) % 2 != 0;
      texels[i][j][0] = dark ? 40 : 250;
      texels[i][j][1] = dark ? 120 : 220;
      texels[i][j][2] = dark ? 40 : 120;
    }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Only level 0 is supplied below, and the default minifying filter expects mipmaps, without
  // which the texture would be incomplete and not applied. Nearest sampling also keeps the two
  // colours from mixing.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
  // The texel is multiplied by the lit colour of the face, so the tests compare two pixels with
  // each other and not with the colours above.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  return name;
}

// A wall from (0, 0) to (6, 0), 3 high and 0.3 thick, with a door centred at x = 1.5 and a window
// centred at x = 4.5.
struct WallScene {
  WallScene() {
    layer.SetColorTable(&colours);
    // The wall comes first because both openings are placed on it by reference.
    wall = &document.Add(*new CWall({CVector(0, 0, 0), CVector(6, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.3, 0));
    door = &Place<CWallOpeningDoor>(1.5);
    window = &Place<CWallOpeningWindow>(4.5);
    // Runs after the openings are placed, so that it covers everything the document holds by then.
    for (CEntity* entity : document.entities) entity->SetOwner(&layer), entity->SetColor(3);
  }
  // A destructor's body runs before its members are destroyed, so the layer and the document still
  // exist while the entities are deleted.
  ~WallScene() {
    for (CEntity* entity : document.entities) delete entity;
  }
  template <typename T>
  T& Place(double x) {
    return document.PlaceOpening<T>(*wall, x);
  }
  void Draw(DWORD options) {
    wall->Draw(options, nullptr);
    door->Draw(options, nullptr);
    window->Draw(options, nullptr);
  }
  // The layer keeps a pointer to this table. Members are destroyed in reverse order, so declaring
  // the table first makes it outlive the layer.
  CColorTable colours;
  CLayer layer{"Cerramientos"};
  CTexturedDocument document;
  CWall* wall = nullptr;
  CWallOpeningDoor* door = nullptr;
  CWallOpeningWindow* window = nullptr;
};

class WallPicture : public testing::Test {
 protected:
  void SetUp() override {
    // A machine without a GL context skips the test instead of failing it. The body is then not
    // run, but TearDown still is.
    if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
    CreateSharedTessellators();
  }
  void TearDown() override { DeleteSharedTessellators(); }
  // From the front, a little to the left and above.
  void FrontView() { SetUpLitScene(kWidth, kHeight, CVector(1, -11, 3), CVector(3, 0, 1.5), true); }
  // The checks here are not fatal: if the file cannot be written the picture is still returned and
  // the caller's pixel checks go on.
  BTCImageData Take(const char* name) {
    BTCImageData picture;
    EXPECT_TRUE(context.ReadPixels(picture));
    EXPECT_TRUE(SaveScreenshot(picture, name));
    return picture;
  }
  // As a member of the fixture it outlives both the test's body and TearDown, so the tessellators
  // are deleted while the context still exists.
  kv::gl::COffscreenContext context;
};

}  // namespace

TEST_F(WallPicture, SolidWithADoorAndAWindow) {
  WallScene scene;
  FrontView();
  scene.Draw(kSolid);
  const BTCImageData picture = Take("wall_solid.png");
  // The point lies in the middle of the wall's thickness and at half the door's height, which
  // leaves room for the slanted line of sight to pass the sides of the hole.
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(1.5, 0, 1.1)))) << "the background through the door";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(4.5, 0, 1.3)))) << "the background through the window";
  // The face towards the viewer is at y = -0.15, half of the 0.3 thickness from the axis.
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(3, -0.15, 1.5)))) << "the wall between them";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(4.5, -0.15, 0.4)))) << "the wall under the window";
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(1.5, -0.15, 2.6)))) << "the wall over the door";
}

TEST_F(WallPicture, AxisDisplay) {
  WallScene scene;
  FrontView();
  scene.Draw(kAxis);
  const BTCImageData picture = Take("wall_axis.png");
  // 168, 189, 212 at alpha 192 over the white background.
  const auto blended = [](int channel) { return (channel * 192 + 255 * 63 + 127) / 255; };
  const COLORREF door = PixelAt(picture, CVector(1.5, 0, 1.1));
  // For red, (168 * 192 + 255 * 63 + 127) / 255 is 189; green and blue give 205 and 223. A second
  // sheet blended over the same pixel would bring red down to about 173, outside the tolerance, so
  // this also shows that the door's rectangle is covered once.
  EXPECT_TRUE(IsNear(door, blended(168), blended(189), blended(212)))
      << int(GetRValue(door)) << " " << int(GetGValue(door)) << " " << int(GetBValue(door));
  EXPECT_FALSE(IsWhite(PixelAt(picture, CVector(3, 0, 1.5)))) << "the sheet between them";
}

TEST_F(WallPicture, Textured) {
  WallScene scene;
  FrontView();
  scene.document.texture = int(CheckerTexture());
  scene.wall->SetTexture(scene.document.texture);
  scene.wall->SetTextureFactor(1);
  scene.Draw(kSolid | kTextures);
  const BTCImageData picture = Take("wall_textured.png");
  // Squares of half a metre: the two colours side by side on the face.
  const COLORREF a = PixelAt(picture, CVector(3.25, -0.15, 0.25)), b = PixelAt(picture, CVector(3.75, -0.15, 0.25));
  EXPECT_NE(a, b) << "the checker on the face";
  EXPECT_TRUE(IsWhite(PixelAt(picture, CVector(1.5, 0, 1.1)))) << "the door still a hole";
}

// A texture on the top face alone still draws the wall textured: the checker on the top, seen
// from above.
TEST_F(WallPicture, TexturedOnTheTopFaceAlone) {
  WallScene scene;
  SetUpLitScene(kWidth, kHeight, CVector(3, -2, 9), CVector(3, 0, 3), true);
  scene.document.texture = int(CheckerTexture());
  // Type 1 is the top face here; the wall gets no texture by SetTexture in this test.
  scene.wall->SetTextureOfType(1, scene.document.texture, 1);
  scene.wall->SetTextureFactor(1);
  EXPECT_TRUE(scene.wall->IsTextured(kSolid | kTextures));
  // A texture on the wall is not enough, the display options must ask for textures too.
  EXPECT_FALSE(scene.wall->IsTextured(kSolid)) << "textures off";
  scene.Draw(kSolid | kTextures);
  const BTCImageData picture = Take("wall_top_textured.png");
  const COLORREF a = PixelAt(picture, CVector(3.25, 0, 3)), b = PixelAt(picture, CVector(3.75, 0, 3));
  EXPECT_NE(a, b) << "the checker on the top face";
}

TEST_F(WallPicture, WithoutHeightOnlyLines) {
  WallScene scene;
  SetUpLitScene(kWidth, kHeight, CVector(3, -0.01, 9), CVector(3, 0, 0), true);
  scene.wall->StoreHeight(0);
  // With a thickness of 1 the long lines run 0.5 to either side of the axis, well away from the
  // pixel checked at y = 0.
  scene.wall->SetThickness(1);
  scene.wall->Draw(kSolid, nullptr);
  const BTCImageData flat = Take("wall_flat.png");
  EXPECT_TRUE(IsWhite(PixelAt(flat, CVector(3, 0, 0)))) << "nothing filled between the lines";
  int marked = 0;
  for (int x = 0; x < kWidth; ++x)
    for (int y = 0; y < kHeight; ++y) {
      // Starts as white so that a pixel the call leaves unwritten counts as background.
      COLORREF c = RGB(255, 255, 255);
      flat.GetColorFromPixel(x, y, c);
      marked += !IsWhite(c);
    }
  EXPECT_GT(marked, 0) << "the outline is drawn";
  // The limit is 480 * 320 / 20 = 7680 pixels, a twentieth of the picture.
  EXPECT_LT(marked, kWidth * kHeight / 20) << "and only the outline";
}

TEST_F(WallPicture, DragPreviewsLeaveWallAndOpeningAsTheyWere) {
  WallScene scene;
  FrontView();
  CWall& wall = *scene.wall;
  // A copy, since GetBasePoints hands out a pointer and comparing through it later would compare
  // the wall with itself. Two points of x and y make the four values read again below.
  const std::vector<double> points(wall.GetBasePoints(), wall.GetBasePoints() + 2 * wall.GetBasePointCount());
  wall.DrawWithPointMoved(CVector(6, 0, 3), CVector(6, 0, 3.5), 0, int(kSolid));
  wall.DrawWithPointMoved(CVector(6, 0, 0), CVector(7, 1, 0), 0, int(kSolid));
  // The top is dragged below the base, which would turn the height negative if the preview kept
  // it.
  wall.DrawWithPointMoved(CVector(6, 0, 3), CVector(6, 0, -1), 0, int(kSolid));
  EXPECT_DOUBLE_EQ(wall.GetHeight(), 3);
  EXPECT_EQ(std::vector<double>(wall.GetBasePoints(), wall.GetBasePoints() + 4), points);
  CWallOpeningDoor& door = *scene.door;
  const CVector start = door.GetStartPoint(), end = door.GetEndPoint();
  door.DrawWithPointMoved(start, CVector(0.5, -1, 0.3), 0, int(kSolid));
  // No point of the door is at (9, 9, 9), so this drag takes hold of nothing.
  door.DrawWithPointMoved(CVector(9, 9, 9), CVector(0.5, -1, 0.3), 0, int(kSolid));
  EXPECT_TRUE(door.GetStartPoint().IsEqual(start, 0));
  EXPECT_TRUE(door.GetEndPoint().IsEqual(end, 0));
  EXPECT_NEAR(door.GetWidth(), 0.92, 1e-12);
  Take("wall_drag_preview.png");
}

TEST_F(WallPicture, OnADeviceContext) {
  WallScene scene;
  FrontView();
  CImageDC dc(kWidth, kHeight);
  // The bitmap has to start white because inked takes every other colour for a line.
  ClearToWhite(dc, kWidth, kHeight);
  for (CEntity* entity : scene.document.entities) entity->DrawToDC(&dc, kSolid, nullptr);
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(dc.SaveAsPng((folder / "wall_dc.png").string().c_str()));
  // The outlines only: the wall's face between the openings stays white, the box edges are inked.
  // A pixel of the one-pixel lines within one of the point.
  auto inked = [&](const CVector& at) {
    // Nine pixels are looked at, so a line rounded to the neighbouring pixel is still found.
    const POINT p = PicturePointOf(at, kHeight);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dc.GetPixel(p.x + dx, p.y + dy) != RGB(255, 255, 255)) return true;
    return false;
  };
  EXPECT_FALSE(inked(CVector(3, -0.15, 1.5))) << "no fill";
  EXPECT_TRUE(inked(CVector(3, -0.15, 0))) << "the wall's bottom edge";
  // The door is 0.92 wide, so its left jamb is 0.46 from the centre, at x = 1.04.
  EXPECT_TRUE(inked(CVector(1.5 - 0.46, -0.15, 1.1))) << "the door's jamb";
}
