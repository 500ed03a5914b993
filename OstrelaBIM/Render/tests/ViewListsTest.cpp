// The shared view lists read back off screen: node symbols by code, at their angle and point size,
// the two fonts drawn in one call and glyph by glyph, text measures, length labels and banners.
// Writes bin/screenshots/node-symbols.png and view-text.png for a person to look at.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/Selection.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Render/ViewOverlays.h"
#include "OstrelaBIM/Render/ViewText.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// Side of the square picture in pixels; with the default range from -1 to 1 a unit is 100 pixels.
constexpr int kSide = 200;

// Gives each test its own context with the view lists built in it. The lists need a current
// context, so they are created after it and deleted before it is released.
class ViewListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(kSide, kSide)) GTEST_SKIP() << m_context.LastError();
    CreateViewLists();
    Project(-1, 1);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when there is no context for the GL calls below.
    if (!m_context.IsValid()) return;
    DeleteViewLists();
    // The point size is shared by the tests and goes into the recorded symbols, so it is put back
    // for the next one.
    PointSize() = 1;
    kv::gl::COffscreenContext::ReleaseCurrent();
  }
  static void Project(double from, double to) {
    LoadOrthoView(kSide, from, to, from, to, -10, 10);
  }
  // The picture a drawing leaves on a black frame.
  BTCImageData Render(const std::function<void()>& draw) {
    // The clear comes before the callback, which may therefore set its own projection, size or
    // background, as the screenshot tests do.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(255, 255, 255);
    draw();
    BTCImageData picture;
    EXPECT_TRUE(m_context.ReadPixels(picture));
    return picture;
  }
  // Counts the pixels that are not pure black, which works as a measure of ink only on the black
  // frame of Render.
  static int LitPixels(const BTCImageData& picture) {
    int lit = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
      for (int x = 0; x < picture.GetWidth(); ++x) {
        COLORREF c = 0;
        picture.GetColorFromPixel(x, y, c);
        lit += c != 0;
      }
    return lit;
  }
  // Counts exact matches only; a pixel blended with its background is left out.
  static int PixelsOf(const BTCImageData& picture, COLORREF colour) {
    int count = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
      for (int x = 0; x < picture.GetWidth(); ++x) {
        COLORREF c = 0;
        picture.GetColorFromPixel(x, y, c);
        count += c == colour;
      }
    return count;
  }
  kv::gl::COffscreenContext m_context;
};

TEST_F(ViewListsTest, SymbolCodesChooseTheirListsAndUnknownOnesTheCube) {
  const UINT base = ViewListBase();
  EXPECT_EQ(GetSymbolList(401), base + 10);
  EXPECT_EQ(GetSymbolList(419), base + 23);
  EXPECT_EQ(GetSymbolList(430), base + 24);
  EXPECT_EQ(GetSymbolList(452), base + 29);
  EXPECT_EQ(GetSymbolList(405), base + kFirstSymbolList);
  EXPECT_EQ(GetSymbolList(0), base + kFirstSymbolList);
  // The unknown code draws the cube: the same pixels as the default list.
  Project(-0.3, 0.3);
  const BTCImageData unknown = Render([] { DrawSymbolListAt(999, CVector(), 0); });
  const BTCImageData cube = Render([&] { glCallList(base + kFirstSymbolList); });
  // Two blank pictures would also be equal, so the cube must first be seen to draw something.
  EXPECT_GT(LitPixels(cube), 100);
  // Compare gives 0 for equal pictures.
  EXPECT_EQ(unknown.Compare(cube), 0);
}

TEST_F(ViewListsTest, AnAngleWithinAThousandthIsNotApplied) {
  Project(-0.3, 0.3);
  // The roller support along X seen from above is not symmetric under a quarter turn.
  const BTCImageData straight = Render([] { DrawSymbolListAt(413, CVector(0.05, 0, 0), 0); });
  // Angles are in radians: 0.0005 is below the threshold of 0.001, while 1.5707963 below is a
  // quarter turn.
  const BTCImageData tiny = Render([] { DrawSymbolListAt(413, CVector(0.05, 0, 0), 0.0005); });
  const BTCImageData turned = Render([] { DrawSymbolListAt(413, CVector(0.05, 0, 0), 1.5707963); });
  EXPECT_EQ(tiny.Compare(straight), 0);
  // Shows that the angle does reach the drawing, so the equality above is not just an angle that
  // is ignored.
  EXPECT_NE(turned.Compare(straight), 0);
}

TEST_F(ViewListsTest, ThePointSizeRebuildsTheSymbolsOnly) {
  const UINT base = ViewListBase();
  Project(-0.5, 0.5);
  const auto disc = [] { DrawSymbolListAt(440, CVector(), 0); };
  const auto axes = [&] { glCallList(base + kAxesList); };
  const int small = LitPixels(Render(disc));
  const BTCImageData axesBefore = Render(axes);
  PointSize() = 2;
  // The lists hold the size they were recorded with, so a new point size shows only after this
  // call.
  CreateGizmoDisplayLists();
  const int large = LitPixels(Render(disc));
  // Twice the size covers four times the area, and lit pixels measure area; the tolerance allows
  // for the stepped edge of the disc.
  EXPECT_NEAR(double(large) / small, 4.0, 0.3);
  EXPECT_EQ(Render(axes).Compare(axesBefore), 0);
}

// Every text drawn with one glCallLists (an accelerated driver) and glyph by glyph (a software
// one): the same pixels, in both fonts.
TEST_F(ViewListsTest, TextGlyphByGlyphMatchesOneCallOverTheString) {
  // The bytes 0xE1 and 0xFF are negative in a signed char, so a path that used the char
  // unconverted as a list number would differ here. The hex escapes end at r and !, which are not
  // hex digits.
  const char* text = "Nudo 12 \xE1rbol \xFF!";
  const auto bitmap = [&] {
    glRasterPos2d(-0.9, 0);
    // glCallLists adds this base to the character codes but glCallList does not, so the glyph by
    // glyph path has to add it itself.
    glListBase(BitmapFontListBase());
    DrawStringWithFontLists(text);
  };
  const auto outline = [&] {
    // The matrix is saved and restored so that the second picture starts from the same place as
    // the first.
    glPushMatrix();
    glTranslated(-0.9, -0.5, 0);
    glScaled(0.2, 0.2, 0.2);
    glListBase(OutlineFontListBase());
    DrawStringWithOutlineFontLists(text);
    glPopMatrix();
  };
  for (const auto& draw : {std::function<void()>(bitmap), std::function<void()>(outline)}) {
    // This switch chooses the path: true for one call over the string, false for a call per glyph.
    FontCallListsOk() = true;
    const BTCImageData once = Render(draw);
    FontCallListsOk() = false;
    const BTCImageData perCharacter = Render(draw);
    EXPECT_GT(LitPixels(once), 150);
    EXPECT_EQ(perCharacter.Compare(once), 0);
  }
}

// A width is the sum of the characters' advances times the size: AA is twice A, and A at size 3 is
// three times A at size 1. Character 255 adds nothing and an empty string measures 0.
TEST_F(ViewListsTest, TextExtentsAddAdvancesAndSkipCharacter255) {
  const CTextExtent a = GetGLTextExtent("A", 1), aa = GetGLTextExtent("AA", 1);
  EXPECT_GT(a.width, 0.5);
  EXPECT_LT(a.width, 0.8);
  EXPECT_NEAR(a.height, 0.7, 0.08);  // the cap height of the face, in ems
  EXPECT_NEAR(aa.width, 2 * a.width, 1e-6);
  EXPECT_NEAR(GetGLTextExtent("A\xFF", 1).width, a.width, 1e-6);
  EXPECT_NEAR(GetGLTextExtent("A", 3).width, 3 * a.width, 1e-6);
  // An i narrower than an A shows that the advances differ by character.
  EXPECT_LT(GetGLTextExtent("i", 1).width, a.width);
  EXPECT_EQ(GetGLTextExtent("", 1).width, 0);
}

// The segment is 1.6 long. Text of size 0.1 leaves room for the dimension lines; at size 2 it does
// not, and only the text is drawn. The text has another colour than the lines, so counting that
// one colour tells them apart.
TEST_F(ViewListsTest, ALengthLabelWiderThanItsSegmentHasNoDimensionLines) {
  const COLORREF lines = RGB(127, 185, 234);
  const CVector p1(-0.8, 0, 0), p2(0.8, 0, 0), up(0, 1, 0);
  EXPECT_GT(PixelsOf(Render([&] { DrawLengthLabel(p1, p2, up, 0, 0.1); }), lines), 50);
  const BTCImageData wide = Render([&] { DrawLengthLabel(p1, p2, up, 0, 2); });
  EXPECT_EQ(PixelsOf(wide, lines), 0);
  EXPECT_GT(LitPixels(wide), 0);
  // A segment of no length gets neither lines nor text.
  EXPECT_EQ(LitPixels(Render([&] { DrawLengthLabel(p1, p1, up, 0, 0.1); })), 0);
}

// The first argument is the width of the view over its height, as in 480.0 / 360 further down; at
// 0 the banner is left out.
TEST_F(ViewListsTest, ABannerWithoutAspectDrawsNothing) {
  EXPECT_EQ(LitPixels(Render([] { DrawBanner(0, "ENTIDADES AISLADAS"); })), 0);
  EXPECT_GT(LitPixels(Render([] { DrawBanner(1, "ENTIDADES AISLADAS"); })), 1000);
}

TEST_F(ViewListsTest, TextAlignmentMovesTheInkAroundThePoint) {
  // Right-aligned at the centre: the ink lies left of it; left-aligned: right of it.
  const auto inkColumns = [](const BTCImageData& picture, int& first, int& last) {
    // Without ink first stays at 200 and last at -1, so right-aligned text that drew nothing fails
    // the check that first is below 80.
    first = kSide, last = -1;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        COLORREF c = 0;
        picture.GetColorFromPixel(x, y, c);
        if (c) first = std::min(first, x), last = std::max(last, x);
      }
  };
  int first = 0, last = 0;
  inkColumns(Render([] { DrawTextAt("Cota", 0, 0, 0.3, 0, kTextRight | kTextMiddle); }), first, last);
  // The point x = 0 falls on column 100; one pixel of overlap is allowed.
  EXPECT_LE(last, kSide / 2 + 1);
  EXPECT_LT(first, kSide / 2 - 20);
  // Left alignment is what remains when kTextRight is not given.
  inkColumns(Render([] { DrawTextAt("Cota", 0, 0, 0.3, 0, kTextMiddle); }), first, last);
  EXPECT_GE(first, kSide / 2 - 1);
}

TEST_F(ViewListsTest, SceneryWithoutPicturesIsRecordedOnceAndDrawsNothing) {
  // The bit is set by hand so that this draw has to record the list. Recording clears it even when
  // there are no pictures.
  ViewListsDirty() |= kSceneryDirty;
  const BTCImageData empty = Render([] { DrawSceneryAt(CVector(), CSceneryTextures{}, CVector(0, 0, 470)); });
  EXPECT_EQ(ViewListsDirty() & kSceneryDirty, 0u);
  EXPECT_EQ(LitPixels(empty), 0);
}

void Save(const BTCImageData& picture, const char* name) {
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  BTCImageObject image;
  // The image object takes ownership of what it is given, so it gets a copy and the caller keeps
  // its picture.
  image.Attach(std::make_unique<BTCImageData>(picture));
  EXPECT_TRUE(image.Save((folder / name).string().c_str(), BTCODEC_PNG));
}

// Every node symbol lit from above-left, seen at an angle, five to a row: for a person to look at.
TEST_F(ViewListsTest, NodeSymbolsScreenshot) {
  // The last code, 999, is unknown and so shows the cube; its label is a word instead of the
  // number.
  static constexpr WORD kCodes[] = {401, 402, 403, 404, 410, 411, 412, 413, 414, 415, 416,
                                    417, 418, 419, 430, 431, 440, 450, 451, 452, 999};
  ASSERT_TRUE(m_context.Resize(500, 500));
  const BTCImageData picture = Render([] {
    // Five columns and five rows, 0.5 apart, fit this range with a margin of 0.25 around the outer
    // centres. The 21 codes leave one symbol in the last row.
    LoadOrthoView(500, -0.25, 2.25, -2.25, 0.25, -10, 10);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHT0);
    const float light[4] = {-0.4f, 0.5f, 1, 0};
    // A light's position is transformed by the matrix current at this call. Set before the symbols
    // are turned, it shines on them from the same side; the final 0 makes it a direction.
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glClearColor(0.25f, 0.25f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PointSize() = 0.8;
    CreateGizmoDisplayLists();
    for (int i = 0; i < int(std::size(kCodes)); ++i) {
      // The integer division gives the row: code number 7, counted from 0, goes to column 2 of row
      // 1, at (1, -0.5).
      const double x = (i % 5) * 0.5, y = -(i / 5) * 0.5;
      glPushMatrix();
      glTranslated(x, y, 0);
      glRotated(-55, 1, 0, 0);
      glRotated(-30, 0, 0, 1);
      glColor3ub(200, 200, 200);
      DrawSymbolListAt(kCodes[i], CVector(), 0);
      glPopMatrix();
      // glRasterPos2d takes over the current colour for the bitmap text, so white is set before
      // it.
      glColor3ub(255, 255, 255);
      glRasterPos2d(x - 0.2, y - 0.2);
      CString label;
      label.Format("%u", unsigned(kCodes[i]));
      DrawBitmapString(kCodes[i] == 999 ? "otro" : label.GetString());
    }
  });
  Save(picture, "node-symbols.png");
}

// The overlays and the text placed in the model, for a person to look at.
TEST_F(ViewListsTest, TextAndOverlaysScreenshot) {
  ASSERT_TRUE(m_context.Resize(480, 360));
  // The palette is shared state, chosen here for the white background and set back to 0 after the
  // picture is drawn.
  SetSelectionPaletteFor(RGB(255, 255, 255));
  const BTCImageData picture = Render([] {
    glViewport(0, 0, 480, 360);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The range has the 4 to 3 shape of the picture, so a unit is 120 pixels both ways.
    glOrtho(-2, 2, -1.5, 1.5, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(-60, 1, 0, 0);
    glRotated(-30, 0, 0, 1);
    glColor3ub(40, 40, 40);
    DrawText3D(CVector(0.5, -1, 0), CVector(-1, -1, 0), CVector(0, 0, 1), 0.25, "Sala de compresores");
    glColor3ub(0, 0, 0);
    DrawLengthLabel(CVector(-1, 0.5, 0), CVector(1, 0.5, 0), CVector(0, 1, 0), 0.05, 0.2);
    DrawTextAt("centrado", 0, 1.2, 0.2, 15, kTextCentre | kTextBaseline);
    DrawAxesTripod();
    DrawCornerFrameIcon(CRect(0, 0, 480, 360));
    DrawInfoPanel("Nudo 17", "P = 7,25 bar", 0, RGB(120, 170, 230));
    DrawInfoPanel("Tramo 4", "v = 9,8 m/s", 6, RGB(230, 170, 90));
    DrawBanner(480.0 / 360, "ENTIDADES AISLADAS");
  });
  SetSelectionPaletteFor(0);
  Save(picture, "view-text.png");
}

}  // namespace
