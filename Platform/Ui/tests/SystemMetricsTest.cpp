// The screen and mouse metrics without a display, and cursors made from pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "Platform/Gdi/ScreenSize.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

TEST(SystemMetricsTest, WithoutADisplayTheStandInScreenAndButtonsNeverSwapped) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), kv::gdi::kScreenSizeWithoutDisplay.cx);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), kv::gdi::kScreenSizeWithoutDisplay.cy);
  EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 20);
  EXPECT_EQ(GetSystemMetrics(4), 0);
  EXPECT_EQ(kv::gdi::ScreenSize().cx, kv::gdi::kScreenSizeWithoutDisplay.cx);
  // Starts at -1 so the last check can show that a failed GetCursorPos leaves x as it was.
  POINT pointer{-1, -1};
  EXPECT_FALSE(GetCursorPos(&pointer));
  EXPECT_EQ(pointer.x, -1);
}

// A file that cannot be opened gives an empty vector rather than an error, which is why the caller
// asserts that the result is not empty.
std::vector<unsigned char> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SystemMetricsTest, ACursorFromAPictureKeepsItsHotSpotAndABadPictureGivesNone) {
  const std::vector<unsigned char> png = ReadFile(KV_TEST_DATA_DIR "/Icono.png");
  ASSERT_FALSE(png.empty());
  // The two coordinates differ, so a hot spot with x and y swapped would fail the checks below.
  const HCURSOR cursor = CreateCursorFromPng(png, POINT{7, 9});
  ASSERT_NE(cursor, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_EQ(info.xHotspot, 7u);
  EXPECT_EQ(info.yHotspot, 9u);
  EXPECT_FALSE(GetIconInfo(nullptr, &info));

  // The letters alone do not make a PNG: the real signature begins with the byte 0x89, so decoding
  // has to fail.
  const unsigned char notAPicture[] = {'P', 'N', 'G', 0};
  EXPECT_EQ(CreateCursorFromPng(notAPicture, POINT{0, 0}), nullptr);
  EXPECT_EQ(CreateCursorFromPng({}, POINT{0, 0}), nullptr);
}

}  // namespace
