// Rendering into images and checking pixels where GDI's rules make the geometry exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Fonts.h"
#include "Platform/Gdi/TextLayout.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Counts exact colour matches, so blended edge pixels do not count. Right and bottom are
// exclusive, and the coordinates are logical ones, as GetPixel takes them.
int CountPixels(const CDC& dc, const CRect& area, COLORREF color) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += dc.GetPixel(x, y) == color;
  return count;
}

// Draws in four directions because the left-out pixel is the end point, not the right or lower
// one: going left from 30 to 10 paints 30 and leaves out 10.
TEST(Lines, OnePixelPenCoversFirstPixelAndLeavesOutLast) {
  struct Case {
    POINT from, to;
    CRect covered;  // the pixels the line must paint, nothing else
  } cases[] = {
      {{10, 20}, {30, 20}, CRect(10, 20, 30, 21)},  // rightwards: 10..29
      {{30, 25}, {10, 25}, CRect(11, 25, 31, 26)},  // leftwards: 30 down to 11
      {{40, 5}, {40, 15}, CRect(40, 5, 41, 15)},    // downwards
      {{45, 15}, {45, 5}, CRect(45, 6, 46, 16)},    // upwards
  };
  for (const Case& c : cases) {
    CImageDC dc(64, 32);
    CPen pen(PS_SOLID, 1, kBlack);
    dc.SelectObject(&pen);
    dc.MoveTo(c.from);
    dc.LineTo(c.to);
    // The first count shows that the expected pixels are painted; the same count over the whole
    // image shows that nothing else is.
    EXPECT_EQ(CountPixels(dc, c.covered, kBlack), c.covered.Width() * c.covered.Height())
        << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    EXPECT_EQ(CountPixels(dc, CRect(0, 0, 64, 32), kBlack), c.covered.Width() * c.covered.Height());
    // The position moves to the end point although that pixel is not painted, so a following
    // LineTo would start by painting it.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(c.to));
  }
}

TEST(Lines, StyledPenGapsShowTheBackgroundInOpaqueMode) {
  // Once straight into the pixels, once through Cairo (a clip of two rectangles takes that way).
  for (bool complexClip : {false, true}) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
      CImageDC dc(40, 10);
      if (complexClip) {
        // Together the rectangles form an L: the left half in full height and the right half down
        // to row 4. Row 2 lies inside across the full width, so the clip changes the drawing path
        // but not the expected pixels.
        CRgn a, b, both;
        a.CreateRectRgn(0, 0, 20, 10);
        b.CreateRectRgn(20, 0, 40, 5);
        // CombineRgn writes into a region that must already exist, hence the empty one.
        both.CreateRectRgn(0, 0, 0, 0);
        both.CombineRgn(&a, &b, RGN_OR);
        dc.SelectClipRgn(&both);
      }
      CPen dots(PS_DOT, 1, kBlue);
      dc.SelectObject(&dots);
      dc.SetBkMode(mode);
      dc.SetBkColor(kRed);
      dc.MoveTo(0, 2);
      dc.LineTo(30, 2);
      const COLORREF gap = mode == OPAQUE ? kRed : kWhite;
      // The dots are three pixels on and three off: 0 to 2 blue, 3 to 5 gap, 6 to 8 blue, then the
      // next gap at 9.
      const COLORREF expected[] = {kBlue, kBlue, kBlue, gap, gap, gap, kBlue, kBlue, kBlue, gap};
      for (int x = 0; x < 10; ++x) EXPECT_EQ(dc.GetPixel(x, 2), expected[x]) << complexClip << " " << mode << " x " << x;
      // The end point stays untouched in both modes: the opaque background stops where the line
      // does.
      EXPECT_EQ(dc.GetPixel(30, 2), kWhite);
    }
  }
}

// The line runs 20 pixels across and 10 down, so it advances along x and columns 2 to 21 each need
// a black pixel. The end point (22, 12) is left out, as with straight lines.
TEST(Lines, DiagonalTouchesEachColumnOnce) {
  CImageDC dc(32, 32);
  dc.SelectStockObject(BLACK_PEN);
  dc.MoveTo(2, 2);
  dc.LineTo(22, 12);
  for (int x = 2; x < 22; ++x) EXPECT_GE(CountPixels(dc, CRect(x, 0, x + 1, 32), kBlack), 1) << x;
  EXPECT_EQ(dc.GetPixel(22, 12), kWhite);
}

TEST(Shapes, RectangleOutlineAndFillFollowGdiBounds) {
  CImageDC dc(40, 40);
  // Width 0 gives a pen one pixel wide.
  CPen pen(PS_SOLID, 0, kBlack);
  CBrush brush(kRed);
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  dc.Rectangle(5, 5, 15, 12);
  // Outline on columns 5 and 14, rows 5 and 11; the inside filled; right and bottom edges outside.
  EXPECT_EQ(dc.GetPixel(5, 5), kBlack);
  EXPECT_EQ(dc.GetPixel(14, 11), kBlack);
  EXPECT_EQ(dc.GetPixel(15, 8), kWhite);
  EXPECT_EQ(dc.GetPixel(8, 12), kWhite);
  // Inside the outline lie columns 6 to 13 and rows 6 to 10, so 8 by 5 pixels.
  EXPECT_EQ(CountPixels(dc, CRect(6, 6, 14, 11), kRed), 8 * 5);

  // Without a pen GDI fills one pixel less on the right and at the bottom.
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle(20, 20, 30, 30);
  // The fill covers 20 to 28 in both directions. The counted area reaches to 30, so a fill one or
  // two pixels too large would raise the count above 81.
  EXPECT_EQ(CountPixels(dc, CRect(20, 20, 31, 31), kRed), 9 * 9);
}

// Right and bottom are exclusive, so (3, 4, 9, 7) is 6 by 3, or 18 pixels. Counting over the whole
// image also catches paint outside the rectangle.
TEST(Shapes, FillRectCoversExactlyItsRectangle) {
  CImageDC dc(20, 20);
  const CRect r(3, 4, 9, 7);
  dc.FillSolidRect(&r, kBlue);
  EXPECT_EQ(CountPixels(dc, CRect(0, 0, 20, 20), kBlue), r.Width() * r.Height());
  EXPECT_EQ(dc.GetBkColor(), kBlue);  // the framework leaves the fill colour as background colour
}

// The box covers columns 10 to 30 and rows 10 to 20. Both counts are odd, so there is an exact
// middle column 20 and middle row 15, where the outline must touch the left and top edges. No pen
// is selected: the outline comes from the context's default black pen.
TEST(Shapes, EllipseStaysInsideItsBox) {
  CImageDC dc(40, 40);
  CBrush brush(kRed);
  dc.SelectObject(&brush);
  dc.Ellipse(10, 10, 31, 21);
  EXPECT_EQ(dc.GetPixel(20, 15), kRed);
  EXPECT_EQ(dc.GetPixel(10, 15), kBlack);
  EXPECT_EQ(dc.GetPixel(20, 10), kBlack);
  // Three strips, above, below and right of the box, must hold no outline pixel. The right and
  // bottom ones start at the exclusive edges 31 and 21.
  EXPECT_EQ(CountPixels(dc, CRect(0, 0, 40, 10), kBlack) + CountPixels(dc, CRect(0, 21, 40, 40), kBlack) +
                CountPixels(dc, CRect(31, 0, 40, 40), kBlack),
            0);
}

// The last four arguments are the end points of two rays from the centre of the box: (40, 20)
// points right and (20, 0) points up. The order of the rays matters, since swapping them would
// select the other three quarters. The sample points lie well inside the ellipse, each in a
// different quarter.
TEST(Shapes, PieCoversItsQuarterOnly) {
  CImageDC dc(40, 40);
  CBrush brush(kRed);
  dc.SelectObject(&brush);
  dc.SelectStockObject(NULL_PEN);
  // Counter-clockwise from the ray to the right to the ray upwards: the upper right quarter.
  dc.Pie(0, 0, 41, 41, 40, 20, 20, 0);
  EXPECT_EQ(dc.GetPixel(28, 12), kRed);
  EXPECT_EQ(dc.GetPixel(12, 12), kWhite);
  EXPECT_EQ(dc.GetPixel(28, 28), kWhite);
}

TEST(Brushes, HatchRepeatsEveryEightPixels) {
  const int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
  for (int hatch : hatches) {
    CImageDC dc(64, 64);
    CBrush brush(hatch, kBlue);
    dc.SelectObject(&brush);
    dc.SelectStockObject(NULL_PEN);
    dc.SetBkMode(TRANSPARENT);
    // Without a pen the fill ends one pixel short, so 65 is needed to cover columns and rows 0 to
    // 63.
    dc.Rectangle(0, 0, 65, 65);
    int painted = 0;
    // Stopping at 48 keeps the neighbours eight pixels on, at most 55, inside the filled area.
    // Comparing with the right and the lower neighbour proves the period in both directions
    // without fixing where the pattern starts.
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        const COLORREF c = dc.GetPixel(x, y);
        painted += c == kBlue;
        ASSERT_EQ(c, dc.GetPixel(x + 8, y)) << "hatch " << hatch << " at " << x << "," << y;
        ASSERT_EQ(c, dc.GetPixel(x, y + 8)) << "hatch " << hatch << " at " << x << "," << y;
        ASSERT_TRUE(c == kBlue || c == kWhite);
      }
    // An empty or a solid fill would repeat every eight pixels too, so the painted share must also
    // lie above none and below half.
    EXPECT_GT(painted, 0) << hatch;
    EXPECT_LT(painted, 48 * 48 / 2) << hatch;
  }
}

// The background fills the space between the hatch lines, so no white is left. Sixteen rows hold
// two periods of eight with one line each, which makes 2 * 16 blue pixels. The rectangle goes to
// 17 because of the missing pen.
TEST(Brushes, OpaqueHatchShowsTheBackgroundColour) {
  CImageDC dc(16, 16);
  CBrush brush(HS_HORIZONTAL, kBlue);
  dc.SelectObject(&brush);
  dc.SelectStockObject(NULL_PEN);
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(kRed);
  dc.Rectangle(0, 0, 17, 17);
  EXPECT_EQ(CountPixels(dc, CRect(0, 0, 16, 16), kWhite), 0);
  EXPECT_EQ(CountPixels(dc, CRect(0, 0, 16, 16), kBlue), 2 * 16);
}

// The edges run around the middle twice and around each tip once. Alternate fills odd counts, so
// it leaves the middle empty; winding fills counts other than zero, so it paints both.
TEST(Polygons, WindingFillsTheMiddleOfAStarAlternateDoesNot) {
  // The order skips a corner each time (top, lower right, left, right, lower left), which makes
  // the edges cross.
  const POINT star[] = {{50, 5}, {79, 95}, {3, 39}, {97, 39}, {21, 95}};
  CImageDC alternate(100, 100), winding(100, 100);
  for (CImageDC* dc : {&alternate, &winding}) {
    CBrush brush(kRed);
    dc->SelectObject(&brush);
    dc->SelectStockObject(NULL_PEN);
    dc->SetPolyFillMode(dc == &winding ? WINDING : ALTERNATE);
    dc->Polygon(star, 5);
  }
  EXPECT_EQ(alternate.GetPixel(50, 55), kWhite);
  EXPECT_EQ(winding.GetPixel(50, 55), kRed);
  // The points of the star are filled in both.
  EXPECT_EQ(alternate.GetPixel(50, 20), kRed);
  EXPECT_EQ(winding.GetPixel(50, 20), kRed);
}

// All three modes undo themselves: d xor p xor p is d, inverting twice is d, and so is the
// inverted xor done twice. Drawing the same figure twice must therefore give back the first image,
// also where the line crosses the rectangle and a pixel is changed twice in one pass.
TEST(RasterOperations, XorTwiceRestoresTheImage) {
  CImageDC dc(80, 60);
  // An ellipse and an overlapping rectangle give the figure several different colours to run over.
  CBrush fill(RGB(30, 140, 200));
  dc.SelectObject(&fill);
  dc.Ellipse(5, 5, 60, 50);
  dc.FillSolidRect(40, 10, 30, 30, RGB(250, 200, 10));
  std::vector<COLORREF> before;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) before.push_back(dc.GetPixel(x, y));

  for (int mode : {R2_XORPEN, R2_NOT, R2_NOTXORPEN}) {
    CPen pen(PS_DOT, 1, RGB(255, 255, 0));
    dc.SelectObject(&pen);
    // With the null brush Rectangle draws its outline alone.
    dc.SelectStockObject(NULL_BRUSH);
    dc.SetROP2(mode);
    for (int pass = 0; pass < 2; ++pass) {
      dc.Rectangle(10, 8, 70, 52);
      dc.MoveTo(0, 0);
      dc.LineTo(79, 59);
      // Without this check, a mode that draws nothing would pass as a perfect restoration. (0, 0)
      // is the first pixel of the line, and its first dot covers it.
      if (pass == 0) {
        EXPECT_NE(dc.GetPixel(0, 0), before[0]) << mode;
      }
    }
    dc.SetROP2(R2_COPYPEN);
    // Reads in the same order, row by row, in which before was filled, so one running index is
    // enough.
    std::size_t i = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x, ++i) ASSERT_EQ(dc.GetPixel(x, y), before[i]) << mode << " at " << x << "," << y;
  }
}

// Each channel becomes 255 minus itself: (10, 20, 30) gives (245, 235, 225), and white gives
// black. The result depends on what lies under the line, not on the pen's colour.
TEST(RasterOperations, NotInvertsUnderThePen) {
  CImageDC dc(20, 20);
  dc.FillSolidRect(0, 0, 10, 20, RGB(10, 20, 30));
  dc.SetROP2(R2_NOT);
  dc.MoveTo(0, 5);
  dc.LineTo(20, 5);
  EXPECT_EQ(dc.GetPixel(3, 5), RGB(245, 235, 225));
  EXPECT_EQ(dc.GetPixel(15, 5), kBlack);
}

TEST(Text, BaselineCentreAlignmentCentresOnThePoint) {
  CImageDC dc(300, 120);
  LOGFONT lf{};
  // A negative height asks for the character height, here 40 pixels without the internal leading.
  lf.lfHeight = -40;
  std::strcpy(lf.lfFaceName, "Arial");
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_BASELINE | TA_CENTER);
  dc.TextOut(150, 70, "HHHHH");
  // The limits start reversed. If no text is drawn, maxX stays at -1 and the assertion after the
  // loop stops the test before it compares meaningless numbers.
  int minX = 300, maxX = -1, maxY = -1, minY = 120;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 300; ++x)
      if (dc.GetPixel(x, y) != kWhite) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0);
  EXPECT_NEAR((minX + maxX) / 2.0, 150.0, 2.5);
  // The baseline is at y = 70, so the last row of ink above it is 69.
  EXPECT_NEAR(maxY, 69, 1.5);               // "H" stands on the baseline
  // 40 * 0.716 is 28.6, so the top of the letters is expected near row 41.
  EXPECT_NEAR(70 - minY, 40 * 0.716, 2.5);  // cap height of the metric-compatible face
}

TEST(Text, AlignmentsPlaceTheCellAroundTheReferencePoint) {
  CImageDC dc(200, 100);
  LOGFONT lf{};
  lf.lfHeight = -20;
  std::strcpy(lf.lfFaceName, "Arial");
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  // Measured after the font is selected, so the expected cells follow from the context's own
  // extent and not from fixed numbers.
  const CSize extent = dc.GetTextExtent("Mm");
  struct Case {
    UINT align;
    CRect cell;  // where the opaque cell lands for the reference point (100, 50)
  } cases[] = {
      {TA_LEFT | TA_TOP, CRect(100, 50, 100 + extent.cx, 50 + extent.cy)},
      {TA_RIGHT | TA_TOP, CRect(100 - extent.cx, 50, 100, 50 + extent.cy)},
      {TA_LEFT | TA_BOTTOM, CRect(100, 50 - extent.cy, 100 + extent.cx, 50)},
  };
  for (const Case& c : cases) {
    // This clears the previous case and also leaves white as the background colour. SetBkColor
    // must therefore come after it, or the cell would be painted white and not be told from the
    // image.
    dc.FillSolidRect(0, 0, 200, 100, kWhite);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kRed);
    dc.SetTextAlign(c.align);
    dc.TextOut(100, 50, "Mm");
    CRect inner(c.cell);
    inner.DeflateRect(2, 2);
    // One row, two pixels below the top of the cell, must hold no white: the glyphs and the red
    // background cover it together. The margin of two allows for rounding at the edges.
    EXPECT_EQ(CountPixels(dc, CRect(inner.left, inner.top, inner.right, inner.top + 1), kWhite), 0) << c.align;
    CRect outside(c.cell);
    outside.InflateRect(2, 2);
    // Two opposite corners, just outside the cell, must stay white. Together with the row above
    // this fixes the cell's place to about two pixels.
    EXPECT_EQ(dc.GetPixel(outside.left, outside.top), kWhite) << c.align;
    EXPECT_EQ(dc.GetPixel(outside.right - 1, outside.bottom - 1), kWhite) << c.align;
  }
}

TEST(Text, ExtentIsTheSameOnImagePdfAndSvg) {
  const std::string dir = ::testing::TempDir();
  CImageDC image(400, 200);
  CSvgDC svg((dir + "extent.svg").c_str(), 400, 200);
  // The page is 100 by 100 millimetres. At 96 dots per inch it has the resolution an image
  // reports, so the same font height means the same number of device pixels.
  CPdfDC pdf((dir + "extent.pdf").c_str(), 100, 100, 96.0);
  LOGFONT lf{};
  lf.lfHeight = -17;
  std::strcpy(lf.lfFaceName, "Times New Roman");
  CFont font;
  font.CreateFontIndirect(&lf);
  // Letters with accents, a fraction and a dash take several bytes in UTF-8, so a measure by bytes
  // would show.
  const CString text = "Válvula de bola ½\" — 23,5 bar";
  CSize sizes[3];
  CDC* dcs[3] = {&image, &svg, &pdf};
  for (int i = 0; i < 3; ++i) {
    dcs[i]->SelectObject(&font);
    sizes[i] = dcs[i]->GetTextExtent(text);
  }
  // Three extents of zero would be equal too, so the width must first be plausible.
  EXPECT_GT(sizes[0].cx, 150);
  EXPECT_EQ(sizes[0], sizes[1]);
  EXPECT_EQ(sizes[0], sizes[2]);
}

// A remembered measure is the layout's own, for each face, style, effect and height apart.
TEST(Text, RememberedMeasuresAreTheLayoutsOwn) {
  struct Case {
    const char* face;
    LONG weight;
    BYTE italic, underline;
    double height;
  } fonts[] = {{"Arial", FW_NORMAL, 0, 0, -20}, {"Arial", FW_BOLD, 0, 0, -20}, {"Arial", FW_NORMAL, 1, 0, -20},
               {"Arial", FW_NORMAL, 0, 1, -20}, {"Arial", FW_NORMAL, 0, 0, 33.5}, {"Segoe UI", FW_NORMAL, 0, 0, -20}};
  // The texts cover the empty string, kerning pairs, ligatures, a line break and characters beyond
  // ASCII, so they can reach both ways in which MeasureText gets an answer.
  const char* texts[] = {"", "AVATAR To", "office ffi", "Ø 25 mm", "A12\r\nB", "Válvula ½\""};
  for (const Case& c : fonts) {
    // lfHeight stays 0, since the size is passed as the separate device height.
    LOGFONT lf{};
    std::strcpy(lf.lfFaceName, c.face);
    lf.lfWeight = c.weight, lf.lfItalic = c.italic, lf.lfUnderline = c.underline;
    for (const char* text : texts) {
      const kv::gdi::TextLayout layout(lf, c.height, text);
      // The second pass finds the text already stored by the first. The comparison is exact in
      // both: measuring by shaping alone must give the same doubles as the layout, not just close
      // ones.
      for (int pass = 0; pass < 2; ++pass) {
        const kv::gdi::TextExtents extents = kv::gdi::MeasureText(lf, c.height, text);
        EXPECT_EQ(extents.width, layout.Width()) << c.face << c.weight << c.height << text;
        EXPECT_EQ(extents.height, layout.Height()) << c.face << c.weight << c.height << text;
      }
    }
  }
}

TEST(Text, DrawTextMeasuresAndBreaksLines) {
  CImageDC dc(200, 200);
  LOGFONT lf{};
  lf.lfHeight = -14;
  std::strcpy(lf.lfFaceName, "Segoe UI");
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  const CSize one = dc.GetTextExtent("Line");

  // The rectangle starts empty, and DT_CALCRECT sets its size without drawing.
  CRect single(10, 10, 10, 10);
  const int height = dc.DrawText("&Line", &single, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(height, one.cy);
  EXPECT_EQ(single.Width(), one.cx);  // the prefix mark takes no room

  CRect wrapped(0, 0, 60, 0);
  const int lines = dc.DrawText("one two three four five six", &wrapped, DT_WORDBREAK | DT_CALCRECT);
  // The height returned must reach three lines, less one pixel for rounding. The width of 60 stays
  // as given, since word breaking makes the rectangle grow downwards.
  EXPECT_GE(lines, 3 * one.cy - 1);
  EXPECT_EQ(wrapped.Width(), 60);

  CRect box(0, 0, 200, 50);
  dc.SetBkMode(TRANSPARENT);
  // DT_VCENTER works only together with DT_SINGLELINE. The check below takes the horizontal ink
  // limits: the middle of a box 200 wide is 100.
  dc.DrawText("Centro", &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  int minX = 200, maxX = -1;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 200; ++x)
      if (dc.GetPixel(x, y) != kWhite) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  EXPECT_NEAR((minX + maxX) / 2.0, 100.0, 2.0);
}

// The expected names assume that the Liberation and Carlito families are installed on the machine
// running the test.
TEST(Fonts, WindowsFaceNamesResolveToInstalledFaces) {
  const struct {
    const char* face;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"}, {"Segoe UI", "Liberation Sans"},
               {"Tahoma", "Liberation Sans"},      {"MS Shell Dlg", "Liberation Sans"},
               {"Calibri", "Carlito"},           {"Calibri Light", "Carlito"}};
  for (const auto& c : cases) EXPECT_EQ(kv::gdi::ResolveFontFamily(c.face), c.family) << c.face;
}

// The faces a font list offers: installed ones and our aliases, in order, each once.
TEST(Fonts, FamiliesHoldTheInstalledFacesAndTheAliasesOnce) {
  const std::vector<std::string> families = kv::gdi::FontFamilies();
  // The list mixes names of two kinds, so a face counted twice would mean an alias was added
  // beside an installed face of the same name.
  for (const char* face : {"Arial", "Calibri", "Liberation Sans", "Liberation Serif"})
    EXPECT_EQ(std::count(families.begin(), families.end(), face), 1) << face;
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
}

// Aliases count as the face they stand for; Type 1 and OpenType PostScript faces are no TrueType.
TEST(Fonts, TrueTypeFacesAreTold) {
  for (const char* face : {"Arial", "Calibri", "Liberation Serif", "DejaVu Sans"})
    EXPECT_TRUE(kv::gdi::IsTrueTypeFamily(face)) << face;
  const std::vector<std::string> families = kv::gdi::FontFamilies();
  // This face is not installed on each machine, so the check runs only where the list contains it.
  if (std::count(families.begin(), families.end(), "Nimbus Roman")) {
    EXPECT_FALSE(kv::gdi::IsTrueTypeFamily("Nimbus Roman"));
  }
}

TEST(Mapping, AnisotropicMapsWindowOntoViewport) {
  CImageDC dc(200, 100);
  // The mode comes first, because GDI ignores window and viewport extents in MM_TEXT.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(1000, 1000);
  dc.SetViewportOrg(0, 100);
  dc.SetViewportExt(200, -100);  // y grows upwards
  CPoint p(500, 250);
  dc.LPtoDP(&p);
  // x is 500 * 200 / 1000 = 100, and y is 100 + 250 * -100 / 1000 = 75. The way back must give the
  // same logical point.
  EXPECT_EQ(p, CPoint(100, 75));
  dc.DPtoLP(&p);
  EXPECT_EQ(p, CPoint(500, 250));
  CBrush brush(kRed);
  dc.SelectObject(&brush);
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle(0, 0, 501, 501);  // lower left quarter of the image
  // GetPixel takes logical coordinates, so the mapping returns to one unit per pixel from the top
  // left before the image is read. The rectangle's logical 0 to 500 upwards became device rows 100
  // to 50.
  dc.SetMapMode(MM_TEXT);
  dc.SetViewportOrg(0, 0);
  EXPECT_EQ(dc.GetPixel(50, 75), kRed);
  EXPECT_EQ(dc.GetPixel(150, 75), kWhite);
  EXPECT_EQ(dc.GetPixel(50, 25), kWhite);
}

TEST(Mapping, TextModeWindowOriginShiftsDrawing) {
  // The view preparation: MM_TEXT with the window origin at (0, -height), so y runs -height..0.
  CImageDC dc(50, 40);
  dc.SetWindowOrg(0, -40);
  // Device y is the logical y less the window origin: -30 - (-40) = 10. Reading it again with the
  // origin at 0 shows that the pixel really went to row 10.
  dc.SetPixel(10, -30, kRed);
  EXPECT_EQ(dc.GetPixel(10, -30), kRed);
  dc.SetWindowOrg(0, 0);
  EXPECT_EQ(dc.GetPixel(10, 10), kRed);
  CRect box;
  dc.SetWindowOrg(0, -40);
  // The clip box comes back in logical units: device rows 0 to 40 become -40 to 0.
  dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(0, -40, 50, 0));
}

TEST(Clipping, RegionsAndRectanglesLimitDrawing) {
  CImageDC dc(60, 60);
  CRgn left, top, both;
  left.CreateRectRgn(0, 0, 30, 60);
  top.CreateRectRgn(0, 0, 60, 30);
  both.CreateRectRgn(0, 0, 0, 0);
  // Xor drops the upper left quarter, which both halves share, and the lower right, which neither
  // covers. The lower left and the upper right remain, two separate rectangles and so a complex
  // region.
  EXPECT_EQ(both.CombineRgn(&left, &top, RGN_XOR), COMPLEXREGION);
  dc.SelectClipRgn(&both);
  dc.FillSolidRect(0, 0, 60, 60, kRed);
  EXPECT_EQ(dc.GetPixel(10, 10), kWhite);
  EXPECT_EQ(dc.GetPixel(10, 40), kRed);
  EXPECT_EQ(dc.GetPixel(40, 10), kRed);
  EXPECT_EQ(dc.GetPixel(40, 40), kWhite);

  // The clip is saved before it is narrowed, so that RestoreDC can bring back the two quarters.
  dc.SaveDC();
  dc.IntersectClipRect(0, 35, 60, 45);
  dc.FillSolidRect(0, 0, 60, 60, kBlue);
  CRect box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  // Rows 35 to 44 meet only the lower left quarter, columns 0 to 29. The upper right one ends at
  // row 29, so a single rectangle is left.
  EXPECT_EQ(box, CRect(0, 35, 30, 45));
  dc.RestoreDC(-1);
  EXPECT_EQ(dc.GetPixel(10, 40), kBlue);
  // Restoring brings back the clip, not the pixels: row 40 stays blue, while row 50 lay outside
  // the narrow clip and is still red.
  EXPECT_EQ(dc.GetPixel(10, 50), kRed);
  // A null region removes the clip, so the upper left corner, white until now, can be painted.
  dc.SelectClipRgn(nullptr);
  dc.FillSolidRect(0, 0, 5, 5, kBlue);
  EXPECT_EQ(dc.GetPixel(1, 1), kBlue);
}

// The middle of the ellipse is inside and the corner of its box is not. The triangle holds points
// with x + y below 20: 3 + 3 is inside, 15 + 15 is not. Its slanted side is built of pixel steps,
// which makes the region complex.
TEST(Regions, EllipseAndPolygonRegionsAnswerHitTests) {
  CRgn ellipse, triangle;
  ellipse.CreateEllipticRgn(0, 0, 20, 10);
  EXPECT_TRUE(ellipse.PtInRegion(10, 5));
  EXPECT_FALSE(ellipse.PtInRegion(0, 0));
  const POINT points[] = {{0, 0}, {20, 0}, {0, 20}};
  triangle.CreatePolygonRgn(points, 3, ALTERNATE);
  EXPECT_TRUE(triangle.PtInRegion(3, 3));
  EXPECT_FALSE(triangle.PtInRegion(15, 15));
  CRect box;
  EXPECT_EQ(triangle.GetRgnBox(&box), COMPLEXREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_LE(box.right, 20);
}

// Shapes larger than any surface (or whose width overflows an int) give empty regions, not a crash.
TEST(Regions, ShapesBeyondAnySurfaceGiveEmptyRegions) {
  // From -kFar to kFar is 2^31, one more than an int can hold. The second shape, 100000 wide, does
  // not overflow and is merely too large, so the two cases are tested apart.
  constexpr int kFar = 1 << 30;
  const POINT points[] = {{-kFar, -kFar}, {kFar, -kFar}, {0, kFar}};
  const POINT wide[] = {{0, 0}, {100000, 0}, {0, 100000}};
  for (const auto* shape : {points, wide}) {
    CRgn region;
    region.CreatePolygonRgn(shape, 3, WINDING);
    CRect box;
    EXPECT_EQ(region.GetRgnBox(&box), NULLREGION);
  }
  CRgn ellipse;
  ellipse.CreateEllipticRgn(-kFar, -kFar, kFar, kFar);
  EXPECT_FALSE(ellipse.PtInRegion(0, 0));
}

TEST(Bitmaps, MemoryContextDrawsIntoItsBitmapAndBlits) {
  CImageDC screen(40, 40);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 20, 20));
  // The bitmap becomes the surface the memory context draws on. The object returned is the one
  // selected before, kept to be put back at the end.
  CBitmap* old = memory.SelectObject(&bitmap);
  ASSERT_NE(old, nullptr);
  memory.FillSolidRect(0, 0, 20, 20, kBlue);
  // The last two arguments are width and height, so red covers 4 to 7 in both directions.
  memory.FillSolidRect(4, 4, 4, 4, kRed);
  EXPECT_EQ(memory.GetDeviceCaps(HORZRES), 40);  // answers as the screen it is compatible with
  screen.BitBlt(10, 10, 20, 20, &memory, 0, 0, SRCCOPY);
  // Screen (15, 15) is bitmap (5, 5), inside the red square, and (29, 29) is the bitmap's last
  // pixel. (30, 30) lies just past the copy.
  EXPECT_EQ(screen.GetPixel(15, 15), kRed);
  EXPECT_EQ(screen.GetPixel(29, 29), kBlue);
  EXPECT_EQ(screen.GetPixel(30, 30), kWhite);
  // Halving the size moves the red square from 4 to 7 down to 2 to 3. The small copy ends at
  // column and row 9, so it leaves the first one alone.
  screen.StretchBlt(0, 0, 10, 10, &memory, 0, 0, 20, 20, SRCCOPY);
  EXPECT_EQ(screen.GetPixel(2, 2), kRed);
  screen.BitBlt(10, 10, 20, 20, &memory, 0, 0, SRCINVERT);
  EXPECT_EQ(screen.GetPixel(20, 20), kBlack);  // blue xor blue
  // Put back before the function ends: bitmap is declared after memory and so is destroyed first,
  // while it would still be selected.
  memory.SelectObject(old);
}

TEST(Bitmaps, AlphaBlendMixesPremultipliedPixels) {
  // A 2 x 1 picture: opaque red, and blue at half alpha (premultiplied: 0x80 blue, alpha 0x80).
  const BYTE pixels[] = {0, 0, 255, 255, 0x80, 0, 0, 0x80};
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(2, 1, 1, 32, pixels));
  CImageDC dc(10, 10);
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  memory.SelectObject(&bitmap);
  // The constant alpha of 255 adds no fading, so the pixels' own alpha decides alone.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(dc.AlphaBlend(0, 0, 10, 10, &memory, 0, 0, 2, 1, blend));
  // Each source pixel is stretched over five columns. Columns 1 and 8 lie away from the border
  // between them.
  EXPECT_EQ(dc.GetPixel(1, 5), kRed);
  const COLORREF mixed = dc.GetPixel(8, 5);
  // Premultiplied colour is added to the share of the background left over: red is 0 + 255 * 127 /
  // 255 = 127, and blue is 128 + 127 = 255.
  EXPECT_NEAR(GetRValue(mixed), 127, 2);
  EXPECT_NEAR(GetBValue(mixed), 255, 1);
}

TEST(DeviceCaps, TargetsReportTheirResolutionAndSize) {
  CImageDC image(800, 600);
  EXPECT_EQ(image.GetDeviceCaps(LOGPIXELSX), 96);
  EXPECT_EQ(image.GetDeviceCaps(HORZRES), 800);
  EXPECT_EQ(image.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
  CPdfDC pdf((::testing::TempDir() + "caps.pdf").c_str(), 297, 210, 600);
  EXPECT_EQ(pdf.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(pdf.GetDeviceCaps(HORZSIZE), 297);
  EXPECT_EQ(pdf.GetDeviceCaps(VERTSIZE), 210);
  // 297 mm / 25.4 * 600 is 7015.7 dots, rounded to 7016.
  EXPECT_EQ(pdf.GetDeviceCaps(HORZRES), 7016);
  EXPECT_EQ(pdf.GetDeviceCaps(LOGPIXELSY), 600);
  // A preview screen context answers with its printer's attributes.
  image.SetAttribDC(pdf.GetSafeHdc());
  EXPECT_EQ(image.GetDeviceCaps(LOGPIXELSX), 600);
  image.ReleaseAttribDC();
  EXPECT_EQ(image.GetDeviceCaps(LOGPIXELSX), 96);
}

TEST(Targets, UnusableTargetsDrawNothingAndSaySo) {
  // An image without pixels must accept the drawing calls; the failure shows in GetPixel and in
  // saving.
  CImageDC empty(0, 0);
  empty.MoveTo(0, 0);
  empty.LineTo(10, 10);
  empty.Rectangle(0, 0, 5, 5);
  empty.TextOut(0, 0, "x");
  EXPECT_EQ(empty.GetPixel(0, 0), CLR_INVALID);
  EXPECT_FALSE(empty.SaveAsPng((::testing::TempDir() + "empty.png").c_str()));
  // /dev/null is not a directory, so no file can be created below it.
  CSvgDC svg("/dev/null/x.svg", 10, 10);
  EXPECT_FALSE(svg.IsOpen());
  EXPECT_FALSE(svg.Close());
  CPdfDC pdf("/dev/null/x.pdf", 10, 10);
  EXPECT_FALSE(pdf.IsOpen());
  EXPECT_EQ(pdf.StartPage(), -1);
}

TEST(Objects, SelectingReturnsThePreviousObjectAndDeletedObjectsStayDrawable) {
  CImageDC dc(20, 20);
  // Held by a pointer so that the pen can be destroyed while it is selected.
  auto pen = std::make_unique<CPen>(PS_SOLID, 1, kRed);
  CPen* stock = dc.SelectObject(pen.get());
  EXPECT_EQ(stock, GetStockObject(BLACK_PEN));
  // Selecting returns the very object passed in earlier, so the pointers can be compared.
  EXPECT_EQ(dc.SelectObject(stock), pen.get());
  dc.SelectObject(pen.get());
  pen.reset();  // the context keeps what it draws with
  dc.MoveTo(0, 3);
  dc.LineTo(10, 3);
  EXPECT_EQ(dc.GetPixel(4, 3), kRed);
  CBrush bad;
  // The hatch styles run from 0 to 5, so 9 makes the creation fail. Selecting the brush without an
  // object then returns null.
  LOGBRUSH lb{BS_HATCHED, kRed, 9};
  EXPECT_FALSE(bad.CreateBrushIndirect(&lb));
  EXPECT_EQ(dc.SelectObject(&bad), nullptr);
}

}  // namespace
