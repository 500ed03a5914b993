// The frames' fonts without the toolkit: the original platform's standard ones; a wrong size or
// request gives nothing.
#include <gtest/gtest.h>

#include "Platform/Ui/SystemParameters.h"

namespace {

TEST(SystemParametersTest, NonClientFontsAreTheStandardOnesAndOnlyForTheRightSize) {
  NONCLIENTMETRICS metrics{};
  metrics.cbSize = sizeof(metrics);
  ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
  EXPECT_EQ(metrics.lfMenuFont.lfHeight, -12);
  EXPECT_EQ(metrics.lfMenuFont.lfWeight, FW_NORMAL);
  EXPECT_EQ(metrics.lfMenuFont.lfItalic, 0);
  EXPECT_STREQ(metrics.lfMenuFont.lfFaceName, "Segoe UI");

  NONCLIENTMETRICS untouched{};
  untouched.cbSize = sizeof(untouched) - 1;
  EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(untouched), &untouched, 0));
  EXPECT_EQ(untouched.lfMenuFont.lfHeight, 0);
  EXPECT_FALSE(SystemParametersInfo(0x0030, sizeof(metrics), &metrics, 0));
  EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), nullptr, 0));
}

}  // namespace
