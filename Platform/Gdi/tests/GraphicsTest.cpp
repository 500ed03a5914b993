// The GDI+ role: antialiasing, dash patterns in pen widths, hatch and gradient brushes, curves, text.
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Graphics.h"

namespace {

using namespace Gdiplus;

// True when each channel is fully off or fully on. Black on white gives just such pixels until an
// edge is blended: (0, 0, 0) passes, a grey (128, 128, 128) fails.
bool IsPure(COLORREF c) {
  return (GetRValue(c) == 0 || GetRValue(c) == 255) && (GetGValue(c) == 0 || GetGValue(c) == 255) &&
         (GetBValue(c) == 0 || GetBValue(c) == 255);
}

TEST(GdiPlus, SmoothingDecidesAntialiasing) {
  // Each mode gets a fresh canvas, so the counts don't mix. The line is slanted so that its edges
  // cut through pixels; a level one could fall on pixel borders and leave nothing to blend.
  for (SmoothingMode mode : {SmoothingModeNone, SmoothingModeAntiAlias}) {
    CImageDC dc(60, 60);
    Graphics graphics(&dc);
    graphics.SetSmoothingMode(mode);
    const Pen pen(Color(0, 0, 0), 2);
    ASSERT_EQ(graphics.DrawLine(&pen, 5, 5, 55, 40), Ok);
    int mixed = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) mixed += !IsPure(dc.GetPixel(x, y));
    if (mode == SmoothingModeAntiAlias) EXPECT_GT(mixed, 20);
    else EXPECT_EQ(mixed, 0);
  }
}

TEST(GdiPlus, DashPatternCountsInPenWidths) {
  CImageDC dc(200, 20);
  Graphics graphics(&dc);
  Pen pen(Color(0, 0, 255), 2);
  pen.SetLineJoin(LineJoinRound);
  const REAL dashes[] = {30, 10};  // 60 pixels on, 20 off at width 2
  ASSERT_EQ(pen.SetDashPattern(dashes, 2), Ok);
  graphics.DrawLine(&pen, 0, 10, 200, 10);
  // The dash covers x 0 to 60, the gap 60 to 80 and the next dash 80 to 140. Were the lengths
  // plain pixels, the period would be 40 and x = 30 would already be in a gap.
  EXPECT_EQ(dc.GetPixel(30, 10), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(70, 10), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(90, 10), RGB(0, 0, 255));
  // A zero length is refused through the returned status.
  const REAL bad[] = {3, 0};
  EXPECT_EQ(pen.SetDashPattern(bad, 2), InvalidParameter);
}

TEST(GdiPlus, HatchBrushLeavesATransparentBackground) {
  CImageDC dc(64, 64);
  dc.FillSolidRect(0, 0, 64, 64, RGB(255, 0, 0));
  Graphics graphics(&dc);
  // With four arguments the first is alpha, so this white background has alpha 0 and the red fill
  // must show between the blue lines.
  const HatchBrush brush(HatchStyleBackwardDiagonal, Color(0, 0, 255), Color(0, 255, 255, 255));
  graphics.FillRectangle(&brush, RectF(0, 0, 64, 64));
  int blue = 0;
  // Stopping at 56 keeps the x + 8 probe on the canvas: 55 + 8 = 63, the last column.
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 56; ++x) {
      const COLORREF c = dc.GetPixel(x, y);
      ASSERT_TRUE(c == RGB(255, 0, 0) || c == RGB(0, 0, 255)) << x << "," << y;
      ASSERT_EQ(c, dc.GetPixel(x + 8, y));
      blue += c == RGB(0, 0, 255);
    }
  // One pixel in each run of eight is blue, 392 in all, which holds only while the pattern repeats
  // every 8 pixels and its lines are one pixel thick.
  EXPECT_EQ(blue, 56 * 56 / 8);
}

TEST(GdiPlus, GradientRunsBetweenItsColours) {
  CImageDC dc(101, 10);
  Graphics graphics(&dc);
  // The canvas is 101 wide so that column 50 is the middle of the 0 to 100 run, where both
  // channels are near half of 255.
  const LinearGradientBrush brush(PointF{0, 0}, PointF{100, 0}, Color(255, 0, 0), Color(0, 0, 255));
  graphics.FillRectangle(&brush, RectF(0, 0, 101, 10));
  EXPECT_GT(GetRValue(dc.GetPixel(1, 5)), 240);
  EXPECT_GT(GetBValue(dc.GetPixel(99, 5)), 240);
  EXPECT_NEAR(GetRValue(dc.GetPixel(50, 5)), 128, 6);
  EXPECT_NEAR(GetBValue(dc.GetPixel(50, 5)), 128, 6);
}

TEST(GdiPlus, CurvePassesThroughItsPoints) {
  CImageDC dc(120, 80);
  Graphics graphics(&dc);
  const Pen pen(Color(0, 0, 0), 3);
  const PointF points[] = {{10, 60}, {40, 15}, {70, 60}, {110, 20}};
  ASSERT_EQ(graphics.DrawCurve(&pen, points, 4), Ok);
  // Only the inner points 1 and 2 are probed, where the stroke runs on to both sides; it stops at
  // points 0 and 3.
  for (int i = 1; i < 3; ++i) EXPECT_EQ(dc.GetPixel(int(points[i].X), int(points[i].Y)), RGB(0, 0, 0)) << i;
  EXPECT_EQ(graphics.DrawCurve(&pen, points, 1), InvalidParameter);
  // Reading the status also resets it: the first call returns the failure, the second Ok. Swapping
  // or dropping one changes the other's result.
  EXPECT_EQ(graphics.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(graphics.GetLastStatus(), Ok);
}

TEST(GdiPlus, WorldFollowsTheContextOriginAndPageUnits) {
  CImageDC dc(100, 100);
  dc.SetWindowOrg(-20, -30);  // logical (0, 0) at device (20, 30)
  Graphics graphics(&dc);
  const SolidBrush brush(Color(0, 128, 0));
  graphics.FillRectangle(&brush, RectF(0, 0, 10, 10));
  // The fill has to come before this reset. It landed on device x 20 to 30 and y 30 to 40; with
  // the origin back at zero, the probes below name device pixels directly.
  dc.SetWindowOrg(0, 0);
  EXPECT_EQ(dc.GetPixel(25, 35), RGB(0, 128, 0));
  EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));

  // Printing: document units scaled by 300 / dpi make one unit one device pixel.
  CImageDC printer(400, 100, 600.0);
  Graphics paper(&printer);
  paper.SetPageUnit(UnitDocument);
  // A document unit is 1/300 inch, so 300 units are one inch or 600 pixels here; the scale of 0.5
  // brings that to 300. Without it the fill would also cover column 301.
  paper.SetPageScale(300.0f / 600.0f);
  paper.FillRectangle(&brush, RectF(0, 0, 300, 10));
  EXPECT_EQ(printer.GetPixel(299, 5), RGB(0, 128, 0));
  EXPECT_EQ(printer.GetPixel(301, 5), RGB(255, 255, 255));
}

TEST(GdiPlus, StringsAreMeasuredAndCentredLikeTheirLayout) {
  CImageDC dc(300, 100);
  Graphics graphics(&dc);
  graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
  const Font font(L"Arial", 20, FontStyleBold, UnitPixel);
  EXPECT_EQ(font.Family(), "Arial");
  const Font missing(L"No Such Face 123", 20, FontStyleRegular, UnitPixel);
  EXPECT_EQ(missing.Family(), "Liberation Sans");  // the generic sans-serif face
  RectF bounds;
  // Length -1 means the string ends at its zero, and a layout rectangle of zero size sets no
  // limit, so this is the extent of a single line.
  ASSERT_EQ(graphics.MeasureString(L"Presión", -1, &font, RectF(0, 0, 0, 0), nullptr, &bounds), Ok);
  EXPECT_GT(bounds.Width, 60);
  EXPECT_NEAR(bounds.Height, 23, 3);

  StringFormat format;
  format.SetAlignment(StringAlignmentCenter);
  format.SetLineAlignment(StringAlignmentCenter);
  const SolidBrush black(Color(0, 0, 0));
  ASSERT_EQ(graphics.DrawString(L"Presión", -1, &font, RectF(0, 0, 300, 100), &format, &black), Ok);
  // The limits start inside out so that the first inked pixel sets all four. If nothing is drawn,
  // maxX - minX stays at -301 and the width check fails.
  int minX = 300, maxX = -1, minY = 100, maxY = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x)
      if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  EXPECT_NEAR((minX + maxX) / 2.0, 150, 3);
  // The tolerance is wider than across, because the line is what gets centred, not its ink, and
  // this word has an accent above but no descender below.
  EXPECT_NEAR((minY + maxY) / 2.0, 50, 5);
  EXPECT_NEAR(maxX - minX, bounds.Width, 4);

  // Wrapped into a narrow box, the text takes more lines.
  RectF narrow;
  // Width 60 forces wrapping while height 0 leaves the height open. Passing 2.5 single-line
  // heights takes at least three lines.
  graphics.MeasureString(L"una dos tres cuatro", -1, &font, RectF(0, 0, 60, 0), nullptr, &narrow);
  EXPECT_GT(narrow.Height, 2.5 * bounds.Height);
}

// Meant for the eye: the one thing checked is that the PNG gets saved, so a drawing call that
// fails here goes unnoticed.
TEST(GdiPlus, PictureToLookAt) {
  std::filesystem::create_directories("scene");
  CImageDC dc(320, 200);
  Graphics graphics(&dc);
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
  const LinearGradientBrush sky(PointF{0, 0}, PointF{0, 200}, Color(200, 220, 255), Color(255, 255, 255));
  graphics.FillRectangle(&sky, RectF(0, 0, 320, 200));
  const HatchBrush hatch(HatchStyleCross, Color(0, 120, 0), Color(0, 255, 255, 255));
  graphics.FillEllipse(&hatch, RectF(20, 20, 120, 80));
  Pen outline(Color(0, 80, 0), 3);
  outline.SetLineJoin(LineJoinRound);
  graphics.DrawEllipse(&outline, RectF(20, 20, 120, 80));
  Pen dashed(Color(200, 0, 0), 2);
  // At width 2 this is 120 pixels on, 20 off, 20 on, 20 off.
  const REAL pattern[] = {60, 10, 10, 10};
  dashed.SetDashPattern(pattern, 4);
  const PointF wave[] = {{160, 100}, {200, 30}, {240, 100}, {280, 30}, {310, 90}};
  graphics.DrawCurve(&dashed, wave, 5);
  const SolidBrush pie(Color(160, 255, 160, 0));
  // Angles run clockwise from the positive x axis, so the slice starts at twelve o'clock and ends
  // at 30 degrees, four o'clock. The brush's alpha of 160 lets the sky show through.
  graphics.FillPie(&pie, RectF(180, 110, 80, 80), -90, 120);
  const Font font(L"Calibri", 16, FontStyleItalic, UnitPixel);
  const SolidBrush ink(Color(0, 0, 0));
  StringFormat format;
  format.SetAlignment(StringAlignmentCenter);
  graphics.DrawString(L"Gráfica de presiones, con texto partido en líneas", -1, &font, RectF(10, 120, 160, 70), &format, &ink);
  EXPECT_TRUE(dc.SaveAsPng("scene/gdiplus.png"));
}

}  // namespace
