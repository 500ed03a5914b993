// Icons and icon strips as glDrawPixels takes them, mirrored bitmaps, the view's cursors and
// code-page text as UTF-8.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Render/PixelConversions.h"
#include "OstrelaBIM/Render/ViewCursors.h"
#include "Platform/Core/Module.h"
#include "Platform/Gdi/GdiObject.h"

namespace {

// Checks the pixel, bitmap, cursor and text conversions against small inputs whose results can be
// worked out by hand. The tests share no state and can run in any order. Bad input is part of each
// contract: the pixel conversions return false, the mirror and the cursor loader return null, and
// null text becomes empty text.
TEST(PixelConversions, IconRowsTurnBottomUp) {
  HICON__ icon{2, 2, {0xFF0000FF, 0xFF00FF00, 0x80FF0000, 0x00000000}};
  int width = 0, height = 0;
  std::unique_ptr<DWORD[]> pixels;
  ASSERT_TRUE(IconToPixels(&icon, width, height, pixels));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  // The source's bottom row comes first, so pixels[0] is source pixel 2 and pixels[3] is source
  // pixel 1. The values themselves, alpha included, are unchanged.
  EXPECT_EQ(pixels[0], 0x80FF0000u);
  EXPECT_EQ(pixels[3], 0xFF00FF00u);
  HICON__ empty;
  EXPECT_FALSE(IconToPixels(&empty, width, height, pixels));
  EXPECT_FALSE(IconToPixels(nullptr, width, height, pixels));
}

TEST(PixelConversions, StripIconsByIndexWithBlackTransparent) {
  kv::Module module("OstrelaBIMRender", {});
  // The strip is looked up by number in the current module, so this scope has to last through the
  // calls below.
  const kv::ModuleScope scope(module);
  int width = 0, height = 0;
  std::unique_ptr<DWORD[]> pixels;
  ASSERT_TRUE(BitmapToPixels(422, 0, width, height, pixels));
  EXPECT_EQ(width, 32);
  EXPECT_EQ(height, 32);
  int transparent = 0;
  // Zero means that alpha is cleared along with the colour.
  for (int i = 0; i < width * height; ++i) transparent += pixels[std::size_t(i)] == 0;
  EXPECT_GT(transparent, 32 * 32 / 2);
  // The strip holds a single icon, so index 1 is already past its end.
  EXPECT_FALSE(BitmapToPixels(422, 1, width, height, pixels));
  EXPECT_FALSE(BitmapToPixels(4321, 0, width, height, pixels));
}

TEST(PixelConversions, MirroredBitmapsKeepTheirSizeAndDepth) {
  // 3 x 2: a b c / d e f.
  const std::vector<DWORD> picture = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006};
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(3, 2, 1, 32, nullptr));
  // Six pixels of 4 bytes make 24 bytes, and the call returns the number it copied.
  ASSERT_EQ(bitmap.SetBitmapBits(DWORD(picture.size() * 4), picture.data()), DWORD(picture.size() * 4));
  struct Case {
    bool leftRight;
    // Left-right turns each row into c b a / f e d; otherwise the rows change places as d e f / a
    // b c.
    std::vector<DWORD> expected;
  } const cases[] = {{true, {0xFF000003, 0xFF000002, 0xFF000001, 0xFF000006, 0xFF000005, 0xFF000004}},
                     {false, {0xFF000004, 0xFF000005, 0xFF000006, 0xFF000001, 0xFF000002, 0xFF000003}}};
  for (const Case& c : cases) {
    const std::unique_ptr<CBitmap> mirrored = MirrorBitmap(bitmap, c.leftRight);
    ASSERT_NE(mirrored, nullptr);
    BITMAP info{};
    ASSERT_TRUE(mirrored->GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmBitsPixel, 32);
    std::vector<DWORD> pixels(6);
    mirrored->GetBitmapBits(DWORD(pixels.size() * 4), pixels.data());
    EXPECT_EQ(pixels, c.expected) << c.leftRight;
  }
  EXPECT_EQ(MirrorBitmap(CBitmap(), true), nullptr);
}

// Every group cursor the control holds has its picture, hot spot at the middle of the cross.
TEST(PixelConversions, EveryViewCursorLoads) {
  // Both ends are included: 37 + 4 + 1 + 18 + 5 + 11 + 1 gives the 77 checked below.
  const int ranges[][2] = {{498, 534}, {540, 543}, {560, 560}, {580, 597}, {600, 604}, {610, 620}, {743, 743}};
  int count = 0;
  for (const auto& range : ranges)
    for (int id = range[0]; id <= range[1]; ++id, ++count) {
      HCURSOR cursor = LoadViewCursor(id);
      ICONINFO info{};
      ASSERT_TRUE(GetIconInfo(cursor, &info)) << id;
      EXPECT_EQ(info.xHotspot, 15u) << id;
      EXPECT_EQ(info.yHotspot, 15u) << id;
      // The handle is shared between calls, so a caller must not destroy it.
      EXPECT_EQ(LoadViewCursor(id), cursor) << "made once";
    }
  EXPECT_EQ(count, 77);
  // 535 lies in the gap between the first two ranges.
  EXPECT_EQ(LoadViewCursor(535), nullptr);
}

TEST(PixelConversions, CodePageTextToUtf8) {
  // 0xF3 becomes two bytes. 0x80 is the euro sign in Windows-1252 and becomes three; read as
  // Latin-1 it would be a control character.
  EXPECT_EQ(ToUtf8("Cami\xF3n \x80"), "Cami\xC3\xB3n \xE2\x82\xAC");
  EXPECT_EQ(ToUtf8(nullptr), "");
}

}  // namespace
