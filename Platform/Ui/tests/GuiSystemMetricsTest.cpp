// The screen's size under a display: the primary display's, for the window layer and for
// drawings without a reference device alike; the pointer where the display has it.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "Platform/Gdi/ScreenSize.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/WaitFor.h"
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

TEST(GuiSystemMetricsTest, ThePointerIsWhereTheDisplayMovedIt) {
  // The simulator moves the pointer through a shown window.
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Puntero", wxPoint(0, 0), wxSize(300, 200));
  frame->Show();
  kv::WaitForIdle();
  wxUIActionSimulator().MouseMove(123, 45);
  kv::WaitForIdle();
  frame->Destroy();
  POINT pointer{};
  ASSERT_TRUE(GetCursorPos(&pointer));
  EXPECT_EQ(pointer.x, 123);
  EXPECT_EQ(pointer.y, 45);
}

}  // namespace
