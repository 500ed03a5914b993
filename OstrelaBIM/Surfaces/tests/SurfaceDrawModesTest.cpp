// The surface's draw in its other modes: the selection outline, the back-face texture on the flagged sides, an
// associated document's circuits in its one colour, the display list rebuilt once when the view's
// markers are switched (bin/screenshots/surface_markers.png), and a picture of textured faces, a slab with its ribs as bands and a face
// with its numbered lines (bin/screenshots/surface_draw_modes.png) and the numbers up close
// (surface_line_numbers.png).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Surfaces/Spiral.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Two kinds of evidence are used: captured primitives, whose segments, normals or colours are
// counted and compared, and pixels read back from an offscreen context. CDrawingDocument supplies
// what a surface asks of its document, so a test changes the drawing by setting a field. The order
// of the calls matters: the context comes first, then the shared tessellators and view lists, then
// the flags and spacings, the rebuilding of the lines and the draw. What was made in GL is deleted
// at the end, while its context still exists.
constexpr int kWidth = 640, kHeight = 360;
constexpr DWORD kViewTexturesShown = 0x100, kViewMarkersShown = 0x800;

// A document that shows textures of the ids it holds, draws in one colour when it is an associated
// document, has a back-face texture and the view options given.
class CDrawingDocument : public CQuietModelDocument {
 public:
  // The back-face test runs with these defaults. The associated document changes main and
  // drawColour, the markers test viewOptions, and the picture of textured faces texture.
  bool main = true;
  int drawColour = -1;
  int backFaceTexture = -1;
  int texture = 0;
  DWORD viewOptions = 0;
  bool IsMainDocument() const override { return main; }
  int GetDrawColor() const override { return drawColour; }
  int GetBackFaceTexture() override { return backFaceTexture; }
  // Id 0 means no texture, so with the default texture of 0 the answer is false for every id.
  bool HasTexture(int id) const override { return id != 0 && id == texture; }
  // The view's number is ignored: the same options hold for whichever view asks.
  DWORD GetViewOptions(int) const override { return viewOptions; }
};

TEST(SurfaceDrawModes, TheBackFaceTextureCoversTheFlaggedSides) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  struct Case {
    DWORD flags;
    int up, down;  // triangles facing +Z and -Z beyond the plate's own two
  };
  const Case cases[] = {{0, 0, 0},
                        {CSurface::kBackTextureFront, 2, 0},
                        {CSurface::kBackTextureBack, 0, 2},
                        {CSurface::kBackTextureFront | CSurface::kBackTextureBack, 2, 2}};
  CDrawingDocument document;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    // A new plate for each case, so that no flags carry over from the one before.
    CSurface plate = Horizontal(Rectangle(0, 0, 4, 3));
    plate.SetDocument(&document);
    plate.SetFlags(c.flags, true);
    const CCapture capture = CaptureDrawing([&] { plate.Draw(0, nullptr); });
    // The rectangle itself is two triangles facing up, and a flagged side is covered by two more.
    // With both flags set, 2 + 2 = 4 triangles face +Z and 2 face -Z.
    EXPECT_EQ(CountTrianglesWithNormal(capture, 0, 0, 1), 2 + c.up);
    EXPECT_EQ(CountTrianglesWithNormal(capture, 0, 0, -1), c.down);
  }
  DeleteSharedTessellators();
}

TEST(SurfaceDrawModes, TheSelectionOutlineIsTheContourTheShaftsAndTheRibsChords) {
  ASSERT_TRUE(EnsureGlContext());
  // Inside the capture's view of +-8.
  CSurface slab = Horizontal(Rectangle(0, 0, 6, 4), 1);
  slab.AddShaftFromLocalPoints(Rectangle(2, 1, 3, 2).data(), 4);
  slab.SetFlags(CSurface::kTwoWayLines, true);
  slab.SetSpacings(1, 1);
  // The chords counted below come from the line lists, so the lines are built first, after the
  // flags and spacings they depend on.
  ASSERT_TRUE(slab.RebuildLines(false));
  const int ribs = int(slab.GetLineList(CSurface::kRibLines1).size() + slab.GetLineList(CSurface::kRibLines2).size());
  // Without ribs both cases would expect the same 8 segments and could not be told apart.
  ASSERT_GT(ribs, 0);
  struct Case {
    DWORD viewOptions;
    int segments;
  };
  // Four segments for the contour and four for the shaft; the ribs' chords are added when the view
  // is not solid and left out when it is.
  for (const Case& c : {Case{0, 4 + 4 + ribs}, Case{kViewSolid, 4 + 4}}) {
    const CCapture capture = CaptureDrawing([&] { slab.DrawEdges(c.viewOptions); });
    EXPECT_EQ(CountLines(capture), c.segments) << c.viewOptions;
    for (const CCapturedVertex& v : DistinctPoints(capture)) EXPECT_NEAR(v.z, 1, 1e-9) << "on the plane";
  }
}

SurfaceRadiantParams RoomCircuit() {
  SurfaceRadiantParams p;
  // The point is level with the middle of the 6 x 4 room's side y = 0 and 0.2 outside it.
  p.pt3D = CVector(3, -0.2, 0);
  p.dOffset = 0.15;
  p.dBorderOffset = 0.15;
  p.nMaxBranchs = 3;
  return p;
}

TEST(SurfaceDrawModes, AnAssociatedDocumentDrawsTheCircuitAloneInItsColour) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  CDrawingDocument associated;
  associated.main = false;
  associated.drawColour = int(RGB(0, 255, 0));
  CSurface room = Horizontal(Rectangle(0, 0, 6, 4));
  room.SetDocument(&associated);
  room.SetRadiantParams(RoomCircuit());
  // A layout with no points would leave the draw nothing to show in the document's colour.
  ASSERT_GT(room.GetRadiantPointsCount(), 0);
  // Read before the draw, to compare with the colour found after it.
  const unsigned supply = room.GetRadiantLayout()->GetSupplyColour();
  const CCapture capture = CaptureColours([&] { room.Draw(0, nullptr); });
  // The loop below would pass without checking anything if nothing had been drawn.
  ASSERT_FALSE(capture.empty());
  for (const CCapturedPrimitive& p : capture) {
    EXPECT_NE(p.token, GL_POLYGON_TOKEN) << "no face of the floor";
    for (const CCapturedVertex& v : p.vertices) {
      // CaptureColours hands back a vertex's colour in the fields of its normal, so (0, 1, 0) is
      // the pure green given to the document.
      EXPECT_NEAR(v.nx, 0, 1e-3);
      EXPECT_NEAR(v.ny, 1, 1e-3);
      EXPECT_NEAR(v.nz, 0, 1e-3);
    }
  }
  EXPECT_EQ(room.GetRadiantLayout()->GetSupplyColour(), supply) << "its own colours back after the draw";
  DeleteSharedTessellators();
}

// Counts the display list's builds.
class CCountedSurface : public CSurface {
 public:
  using CSurface::CSurface;
  int builds = 0;
  void BuildDisplayList() override {
    ++builds;
    // The surface's own build still runs, so the list recorded is the one an ordinary surface
    // would have.
    CSurface::BuildDisplayList();
  }
};

// Counts the pixels that are not pure white, the background of these scenes. The picture must be
// kWidth by kHeight, since the loops run over those sizes and not over the picture's own.
int CountInk(const BTCImageData& picture) {
  int ink = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      COLORREF c = RGB(255, 255, 255);
      picture.GetColorFromPixel(x, y, c);
      if (c != RGB(255, 255, 255)) ++ink;
    }
  return ink;
}

TEST(SurfaceDrawModes, SwitchingTheMarkersRebuildsTheListOnceAndMarksThePoints) {
  kv::gl::COffscreenContext context;
  // A machine that cannot make an offscreen context skips the test instead of failing it.
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateSharedTessellators();
  // The view makes its shared lists before any entity records its own.
  ViewListBase();
  CDrawingDocument document;
  const std::vector<double> outline = Rectangle(0, 0, 10, 4);
  // Built directly from the outline, because the counting type is needed here and not a plain
  // CSurface. The outline is a run of x, y pairs, so its 8 numbers are 4 points.
  CCountedSurface slab(outline.data(), 4, CVector(0, 0, 1), 0);
  slab.SetDocument(&document);
  slab.SetFlags(CSurface::kTwoWayLines, true);
  slab.SetSpacings(1, 1);
  ASSERT_TRUE(slab.RebuildLines(false));
  const auto draw = [&](DWORD viewOptions) {
    // The options reach the surface by two ways, through the document and as the argument of
    // CallDisplayList, and the two have to agree.
    document.viewOptions = viewOptions;
    SetUpLitScene(kWidth, kHeight, CVector(5, -6, 9), CVector(5, 2, 0), false);
    const int keep = 0;
    // Without a layer the slab draws in the current colour.
    glColor3ub(60, 120, 200);
    slab.CallDisplayList(viewOptions, &keep);
    BTCImageData picture;
    EXPECT_TRUE(context.ReadPixels(picture));
    // Saved only with options set, so that a later plain draw does not overwrite the picture with
    // the markers.
    if (viewOptions) {
      EXPECT_TRUE(SaveScreenshot(picture, "surface_markers.png"));
    }
    return CountInk(picture);
  };
  const int plain = draw(0);
  EXPECT_EQ(slab.builds, 1);
  EXPECT_EQ(draw(0), plain);
  EXPECT_EQ(slab.builds, 1) << "nothing changed";
  const int marked = draw(kViewMarkersShown);
  EXPECT_EQ(slab.builds, 2);
  EXPECT_GT(marked, plain) << "a marker on every point of the lines";
  EXPECT_EQ(draw(kViewMarkersShown), marked);
  EXPECT_EQ(slab.builds, 2);
  // Switching back is a change too: the list recorded with markers is not reused, and the count of
  // builds goes from 2 to 3.
  EXPECT_EQ(draw(0), plain);
  EXPECT_EQ(slab.builds, 3);
  // Lists belong to the context that recorded them. The context is the first local and so the last
  // destroyed, which leaves it alive for these three calls.
  slab.DeleteDisplayList();
  DeleteViewLists();
  DeleteSharedTessellators();
}

TEST(SurfaceDrawModes, PictureOfTheNumbersOfTheFirstLines) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  ViewListBase();
  CColorTable colours;
  // The colours and the layer are declared before the slab that refers to them, so they outlive
  // it.
  CLayer layer{"Forjados"};
  layer.SetColorTable(&colours);
  CSurface slab = Horizontal(Rectangle(0, 0, 3, 2));
  slab.SetOwner(&layer);
  slab.SetSpacings(0.5, 0.5);
  ASSERT_TRUE(slab.RebuildLines(false));
  const auto& lines = slab.GetLineList(CSurface::kRibLines1);
  ASSERT_GE(lines.size(), 3u);
  const auto draw = [&](bool numbers) {
    SetUpLitScene(kWidth, kHeight, CVector(0.6, -0.4, 1.6), CVector(0.6, 0.6, 0), false);
    // The two pictures differ in the last argument alone, so any extra ink comes from the numbers.
    slab.DrawLineList(lines, nullptr, 1, 0, 0, 1.0f, false, numbers);
    BTCImageData picture;
    EXPECT_TRUE(context.ReadPixels(picture));
    return picture;
  };
  const BTCImageData plain = draw(false);
  const BTCImageData numbered = draw(true);
  EXPECT_TRUE(SaveScreenshot(numbered, "surface_line_numbers.png"));
  EXPECT_GT(CountInk(numbered), CountInk(plain)) << "the numbers beside the lines";
  DeleteViewLists();
}

// A checkerboard of dark and light squares.
GLuint MakeCheckerTexture() {
  std::array<GLubyte, 8 * 8 * 3> texels{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Squares are 2 x 2 texels: texel (0, 0) gives 0 + 0, even, so 40; (2, 0) gives 1 + 0, odd,
      // so 230; (2, 2) gives 1 + 1, even, so 40 again.
      const GLubyte v = ((x / 2 + y / 2) % 2) ? 230 : 40;
      GLubyte* t = &texels[std::size_t(3 * (8 * y + x))];
      t[0] = v, t[1] = v, t[2] = v;
    }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter needs mipmaps, and with none loaded the texture would not be
  // complete. GL_NEAREST also keeps the two greys from blending into each other.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // A row takes 8 x 3 = 24 bytes, a multiple of GL's default unpack alignment of 4, so the tightly
  // packed rows are read correctly.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 8, 8, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  // The texture is left unbound, and the caller owns its name and has to delete it.
  return texture;
}

// The darkest and the lightest grey over a square of the picture round the point.
std::pair<int, int> GreyRange(const BTCImageData& picture, const CVector& at) {
  const POINT p = PicturePointOf(at, kHeight);
  // The limits start crossed, so the first pixel read sets both of them. The square is 25 pixels
  // wide, 12 on either side of the point.
  int low = 255, high = 0;
  for (int dy = -12; dy <= 12; ++dy)
    for (int dx = -12; dx <= 12; ++dx) {
      COLORREF c = RGB(255, 255, 255);
      picture.GetColorFromPixel(p.x + dx, p.y + dy, c);
      // Green alone stands for the grey, as the texture has three equal channels.
      low = std::min(low, int(GetGValue(c)));
      high = std::max(high, int(GetGValue(c)));
    }
  return {low, high};
}

TEST(SurfaceDrawModes, PictureOfTexturedFacesRibBandsAndNumberedLines) {
  kv::gl::COffscreenContext context;
  if (!context.Create(kWidth, kHeight)) GTEST_SKIP() << context.LastError();
  CreateSharedTessellators();
  SetUpLitScene(kWidth, kHeight, CVector(5, -9, 7), CVector(5, 2, -0.5), true);
  CDrawingDocument document;
  document.texture = int(MakeCheckerTexture());
  const DWORD textures = kViewTexturesShown | kViewSolid;
  // A textured plate, a textured slab and a textured slab with a shaft, along the front.
  CSurface plate = Horizontal(Rectangle(-2, -2, 1, 1));
  CSurface slab = Horizontal(Rectangle(2, -2, 5, 1));
  CSurface holed = Horizontal(Rectangle(6, -2, 9, 1));
  holed.AddShaftFromLocalPoints(Rectangle(7, -1, 8, 0).data(), 4);
  for (CSurface* s : {&plate, &slab, &holed}) {
    s->SetDocument(&document);
    s->SetTexture(document.texture);
    s->SetTextureFactor(2);
  }
  // Levels are given to the two slabs drawn with kViewSolid; the plate is drawn without it, as a
  // face.
  slab.SetRenderLevels(0, -0.2, 0);
  holed.SetRenderLevels(0, -0.2, 0);
  plate.Draw(kViewTexturesShown, nullptr);
  slab.Draw(textures, nullptr);
  holed.Draw(textures, nullptr);
  // Behind: a slab whose ribs hang below it as bands, and a face with its numbered lines.
  CSurface ribbed = Horizontal(Rectangle(2, 3, 6, 6));
  // Four pairs of numbers outline a rib's section: 0.2 wide and reaching from 0 down to -0.5.
  const double rib[] = {-0.1, 0, 0.1, 0, 0.1, -0.5, -0.1, -0.5};
  SurfaceRenderInfo info;
  info.fh[1] = -0.2;
  info.fh[3] = 1;
  info.nL1Pts = info.nL2Pts = 4;
  info.pL1Pts = info.pL2Pts = rib;
  info.nRC[0] = 5, info.nRC[1] = 1, info.nRC[2] = 1;
  ribbed.SetRenderInfo(info);
  ribbed.SetFlags(CSurface::kTwoWayLines, true);
  ASSERT_TRUE(ribbed.RebuildLines(false));
  // Neither this slab nor the next face has a layer, so the colour is set before each draw.
  glColor3ub(170, 170, 220);
  ribbed.Draw(kViewSolid, nullptr);
  CSurface numbered = Horizontal(Rectangle(7, 3, 11, 6));
  numbered.SetFlags(CSurface::kTwoWayLines, true);
  numbered.SetSpacings(1, 1);
  ASSERT_TRUE(numbered.RebuildLines(false));
  glColor3ub(40, 40, 160);
  numbered.Draw(0, nullptr);
  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "surface_draw_modes.png"));
  // One point on each textured face. The third, (6.5, 0.5), stays clear of the shaft between (7,
  // -1) and (8, 0).
  const CVector texturedFaces[] = {CVector(-0.5, -0.5, 0), CVector(3.5, -0.5, 0), CVector(6.5, 0.5, 0)};
  for (const CVector& at : texturedFaces) {
    const auto [low, high] = GreyRange(picture, at);
    // The texture's greys are 40 and 230; the limits of 120 and 150 leave room for the shading.
    EXPECT_LT(low, 120) << "dark squares of the texture at " << at.x;
    EXPECT_GT(high, 150) << "light squares of the texture at " << at.x;
  }
  // The point is on the slab's front edge y = 3, and its height of -0.45 is still within the rib,
  // which goes down to -0.5.
  EXPECT_NE(PicturePixelAt(picture, CVector(4, 3, -0.45), kHeight), RGB(255, 255, 255)) << "the rib across the slab";
  const GLuint texture = GLuint(document.texture);
  glDeleteTextures(1, &texture);
  DeleteSharedTessellators();
}

}  // namespace
