// The screen's size under a display: the primary display's, for the window layer and for
// drawings without a reference device alike.
#include <gtest/gtest.h>

#include "Platform/Gdi/ScreenSize.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/WxPch.h"

namespace {

TEST(GuiSystemMetricsTest, TheScreenIsTheDisplaysNotTheStandIn) {
  const wxSize display = wxGetDisplaySize();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), display.x);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), display.y);
  EXPECT_EQ(kv::gdi::ScreenSize().cx, display.x);
  EXPECT_EQ(kv::gdi::ScreenSize().cy, display.y);
  EXPECT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 0);
}

}  // namespace
