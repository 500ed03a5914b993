// Icons and icon strips as glDrawPixels takes them, and code-page text as UTF-8.
#include <gtest/gtest.h>

#include "OstrelaBIM/Render/PixelConversions.h"
#include "Platform/Core/Module.h"

namespace {

TEST(PixelConversions, IconRowsTurnBottomUp) {
  HICON__ icon{2, 2, {0xFF0000FF, 0xFF00FF00, 0x80FF0000, 0x00000000}};
  int width = 0, height = 0;
  std::unique_ptr<DWORD[]> pixels;
  ASSERT_TRUE(IconToPixels(&icon, width, height, pixels));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(pixels[0], 0x80FF0000u);
  EXPECT_EQ(pixels[3], 0xFF00FF00u);
  HICON__ empty;
  EXPECT_FALSE(IconToPixels(&empty, width, height, pixels));
  EXPECT_FALSE(IconToPixels(nullptr, width, height, pixels));
}

TEST(PixelConversions, StripIconsByIndexWithBlackTransparent) {
  kv::Module module("OstrelaBIMRender", {});
  const kv::ModuleScope scope(module);
  int width = 0, height = 0;
  std::unique_ptr<DWORD[]> pixels;
  ASSERT_TRUE(BitmapToPixels(422, 0, width, height, pixels));
  EXPECT_EQ(width, 32);
  EXPECT_EQ(height, 32);
  int transparent = 0;
  for (int i = 0; i < width * height; ++i) transparent += pixels[std::size_t(i)] == 0;
  EXPECT_GT(transparent, 32 * 32 / 2);
  EXPECT_FALSE(BitmapToPixels(422, 1, width, height, pixels));
  EXPECT_FALSE(BitmapToPixels(4321, 0, width, height, pixels));
}

TEST(PixelConversions, CodePageTextToUtf8) {
  EXPECT_EQ(ToUtf8("Cami\xF3n \x80"), "Cami\xC3\xB3n \xE2\x82\xAC");
  EXPECT_EQ(ToUtf8(nullptr), "");
}

}  // namespace
