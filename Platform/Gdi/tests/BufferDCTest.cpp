// The buffered context paints only its rectangle and shows it when it ends; colours go to hue,
// lightness and saturation and back.
#include <gtest/gtest.h>

#include "Platform/Gdi/BufferDC.h"
#include "Platform/Gdi/Hls.h"

namespace {

TEST(BufferDC, OnlyTheRectangleReachesTheTargetAndOnlyAtTheEnd) {
  CImageDC target(40, 40);
  {
    // The right and bottom edges are exclusive: columns 10 to 29 and rows 12 to 24. The inner
    // block ends the buffer's life, and that is what copies it to the target.
    CBufferDC buffer(target, CRect(10, 12, 30, 25));
    buffer.FillSolidRect(0, 0, 40, 40, RGB(200, 0, 0));
    EXPECT_EQ(target.GetPixel(15, 15), RGB(255, 255, 255));  // not yet
  }
  EXPECT_EQ(target.GetPixel(10, 12), RGB(200, 0, 0));
  EXPECT_EQ(target.GetPixel(29, 24), RGB(200, 0, 0));
  // One point just past each of the four edges, and a far corner.
  for (const CPoint outside : {CPoint(9, 15), CPoint(15, 11), CPoint(30, 15), CPoint(15, 25), CPoint(0, 0)})
    EXPECT_EQ(target.GetPixel(outside.x, outside.y), RGB(255, 255, 255)) << outside.x << "," << outside.y;
}

TEST(BufferDC, AnEmptyRectangleTakesTheTargetsClipBox) {
  CImageDC target(20, 20);
  target.IntersectClipRect(2, 3, 8, 9);
  {
    // The empty rectangle makes the buffer cover columns 2 to 7 and rows 3 to 8, so the larger
    // fill below reaches (5, 5) but not (10, 10).
    CBufferDC buffer(target, CRect());
    EXPECT_EQ(buffer.GetRect(), CRect(2, 3, 8, 9));
    buffer.FillSolidRect(0, 0, 20, 20, RGB(0, 0, 200));
  }
  EXPECT_EQ(target.GetPixel(5, 5), RGB(0, 0, 200));
  EXPECT_EQ(target.GetPixel(10, 10), RGB(255, 255, 255));
}

TEST(Hls, KnownColoursAndRoundTrips) {
  struct Case {
    COLORREF rgb;
    int hue, lightness, saturation;
  };
  // The full hue circle is 255, so green lies at 255 / 3 = 85 and blue at 170. Lightness is the
  // mean of the largest and smallest channel, cut to an integer: (255 + 0) / 2 = 127. Greys have
  // hue and saturation 0.
  const Case cases[] = {
      {RGB(255, 0, 0), 0, 127, 255},
      {RGB(0, 255, 0), 85, 127, 255},
      {RGB(0, 0, 255), 170, 127, 255},
      {RGB(128, 128, 128), 0, 128, 0},
      {RGB(255, 255, 255), 0, 255, 0},
      {RGB(0, 0, 0), 0, 0, 0},
  };
  for (const Case& c : cases) {
    const HlsColor hls = RgbToHls(c.rgb);
    EXPECT_EQ(hls.hue, c.hue) << c.rgb;
    EXPECT_EQ(hls.lightness, c.lightness) << c.rgb;
    EXPECT_EQ(hls.saturation, c.saturation) << c.rgb;
  }
  // Truncation loses at most a few levels a channel.
  for (const COLORREF colour : {RGB(212, 208, 200), RGB(49, 106, 197), RGB(10, 200, 90)}) {
    const COLORREF back = HlsToRgb(RgbToHls(colour));
    EXPECT_NEAR(GetRValue(back), GetRValue(colour), 4) << colour;
    EXPECT_NEAR(GetGValue(back), GetGValue(colour), 4) << colour;
    EXPECT_NEAR(GetBValue(back), GetBValue(colour), 4) << colour;
  }
  // The order is hue, lightness, saturation.
  EXPECT_EQ(HlsToRgb({0, 255, 0}), RGB(255, 255, 255));
}

}  // namespace
