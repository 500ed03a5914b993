// Glyph metrics of a device context and the GDI+ start-up tokens.
#include <gtest/gtest.h>

#include <cstring>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Gdi/GdiplusStartup.h"

namespace {

// Copies at most LF_FACESIZE - 1 characters into a zeroed structure, so a name too long is cut but
// still ends with a zero.
LOGFONT Font(const char* face, LONG height) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWeight = FW_NORMAL;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

}  // namespace

TEST(GlyphMetrics, CapitalMTopLiesBelowTheAscentAndAboveHalfTheHeight) {
  CImageDC dc(10, 10);
  CFont font;
  const LOGFONT logFont = Font("Arial", 72);
  ASSERT_TRUE(font.CreateFontIndirect(&logFont));
  dc.SelectObject(&font);
  TEXTMETRIC tm{};
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  GLYPHMETRICS gm{};
  // Each entry is a fixed-point number with the fraction first, so {0, 1} is 1.0.
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  ASSERT_EQ(dc.GetGlyphOutline('M', GGO_METRICS, &gm, 0, nullptr, &identity), 0u);
  // The glyph origin's y is the height of the black box's top above the baseline, so it can be
  // compared with the ascent.
  EXPECT_GT(gm.gmptGlyphOrigin.y, tm.tmHeight / 2);
  EXPECT_LT(gm.gmptGlyphOrigin.y, tm.tmAscent);
  EXPECT_GT(gm.gmBlackBoxX, 0u);
  EXPECT_NEAR(double(gm.gmBlackBoxY), double(gm.gmptGlyphOrigin.y), 2.0);  // M sits on the baseline
}

TEST(GlyphMetrics, BlankCharacterAndOtherFormatsFail) {
  CImageDC dc(10, 10);
  GLYPHMETRICS gm{};
  // A blank has no black box to report.
  EXPECT_EQ(dc.GetGlyphOutline(' ', GGO_METRICS, &gm, 0, nullptr, nullptr), GDI_ERROR);
  EXPECT_EQ(dc.GetGlyphOutline('M', 1, &gm, 0, nullptr, nullptr), GDI_ERROR);
}

TEST(GdiplusStartup, TokensArePairedAndVersionChecked) {
  // Counts are compared with this value, since other code in the process may hold tokens.
  const int before = Gdiplus::GdiplusOpenTokens();
  Gdiplus::GdiplusStartupInput input;
  UINT_PTR a = 0, b = 0;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&a, &input, nullptr), Gdiplus::Ok);
  ASSERT_EQ(Gdiplus::GdiplusStartup(&b, &input, nullptr), Gdiplus::Ok);
  EXPECT_NE(a, b);
  EXPECT_EQ(Gdiplus::GdiplusOpenTokens(), before + 2);
  Gdiplus::GdiplusShutdown(a);
  // A second shutdown of the same token changes nothing: the count drops by one, not two, and b
  // stays open.
  Gdiplus::GdiplusShutdown(a);
  EXPECT_EQ(Gdiplus::GdiplusOpenTokens(), before + 1);
  Gdiplus::GdiplusShutdown(b);
  // A version other than the default is refused, as is a null token.
  input.GdiplusVersion = 2;
  EXPECT_EQ(Gdiplus::GdiplusStartup(&a, &input, nullptr), Gdiplus::InvalidParameter);
  EXPECT_EQ(Gdiplus::GdiplusStartup(nullptr, nullptr, nullptr), Gdiplus::InvalidParameter);
}
