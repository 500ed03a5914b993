// The colour controls' drawing: the rounded frame, the chosen entry's dot and a swatch with its
// name, drawn into a picture and read back by pixel; the picture is written for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaBIM/UiKit/SwatchDrawing.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

TEST(SwatchDrawing, FrameDotAndSwatch) {
  CImageDC dc(160, 60);
  DrawRoundFrame(dc, CRect(0, 0, 160, 60));
  EXPECT_EQ(dc.GetPixel(80, 30), ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(dc.GetPixel(80, 0), ::GetSysColor(COLOR_ACTIVEBORDER));

  DrawColorSwatch(dc, CRect(0, 5, 160, 25), 10, RGB(0, 160, 0), "Verde", RGB(0, 0, 0), true);
  // The swatch: a square on the row's height, moved by the offset, filled and outlined.
  EXPECT_EQ(dc.GetPixel(20, 14), RGB(0, 160, 0));
  EXPECT_EQ(dc.GetPixel(11, 14), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_NE(dc.GetPixel(35, 14), RGB(0, 160, 0));
  // The dot half a check width in, on the row's middle.
  EXPECT_EQ(dc.GetPixel(kMenuCheckWidth / 2, 15), ::GetSysColor(COLOR_MENUTEXT));
  // The text beside the swatch: some dark pixels there.
  int ink = 0;
  for (int x = 32; x < 80; ++x)
    for (int y = 8; y < 22; ++y) ink += GetRValue(dc.GetPixel(x, y)) < 100;
  EXPECT_GT(ink, 10);

  // Offset 0 centres swatch and text together: the swatch moves right of the left edge.
  DrawColorSwatch(dc, CRect(0, 35, 160, 55), 0, RGB(200, 0, 0), "Rojo", RGB(0, 0, 0), false);
  int firstRed = -1;
  for (int x = 0; x < 160 && firstRed < 0; ++x)
    if (dc.GetPixel(x, 44) == RGB(200, 0, 0)) firstRed = x;
  EXPECT_GT(firstRed, 40);
  EXPECT_LT(firstRed, 80);
  EXPECT_TRUE(dc.SaveAsPng(kv::test::ScreenshotPath("swatch-drawing.png").c_str()));
}

}  // namespace
