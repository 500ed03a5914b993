// Mouse input passes PreTranslateMessage from the window hit up to its top-level window, and the
// window under a point of the screen is found, as a main window that redirects the wheel needs.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <vector>

#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/WxPch.h"

namespace {

// Records what reaches it, in its own procedure.
class CPanel : public CWnd {
 public:
  std::vector<UINT> received;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MOUSEWHEEL || message == WM_LBUTTONDOWN) received.push_back(message);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Sees every mouse message of its children first; takes the wheel when told to.
class CTopLevel : public CWnd {
 public:
  std::vector<MSG> seen;
  bool takeWheel = false;

  BOOL PreTranslateMessage(MSG* msg) override {
    seen.push_back(*msg);
    return takeWheel && msg->message == WM_MOUSEWHEEL;
  }
};

void Wheel(wxWindow* widget, int rotation = -120) {
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.SetEventObject(widget);
  wheel.m_wheelRotation = rotation;
  wheel.m_wheelDelta = 120;
  wheel.SetPosition(wxPoint(5, 5));
  widget->ProcessWindowEvent(wheel);
}

TEST(GuiMousePreTranslateTest, TheTopLevelWindowSeesTheChildsMouseFirst) {
  CTopLevel frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Ratón", WS_OVERLAPPEDWINDOW, CRect(30, 30, 330, 230), nullptr, 0));
  CPanel panel;
  ASSERT_TRUE(panel.CreateEx(0, "Panel", "", WS_CHILD | WS_VISIBLE, CRect(50, 40, 200, 140), &frame, 7));
  CWnd other;  // a frame's only child would be stretched over it
  ASSERT_TRUE(other.CreateEx(0, "Panel", "", WS_CHILD | WS_VISIBLE, CRect(220, 40, 280, 100), &frame, 8));
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  CRect onScreen;
  panel.GetWindowRect(&onScreen);
  EXPECT_EQ(WindowFromPoint(onScreen.CenterPoint()), panel.m_hWnd);
  EXPECT_EQ(WindowFromPoint(POINT{onScreen.left - 20, onScreen.top - 20}), frame.m_hWnd);

  wxUIActionSimulator pointer;
  pointer.MouseMove(onScreen.CenterPoint().x, onScreen.CenterPoint().y);
  pointer.MouseClick();
  kv::WaitForIdle();
  ASSERT_FALSE(frame.seen.empty());
  EXPECT_EQ(frame.seen.front().message, UINT(WM_LBUTTONDOWN));
  EXPECT_EQ(frame.seen.front().hwnd, panel.m_hWnd);
  EXPECT_EQ(panel.received, std::vector<UINT>{WM_LBUTTONDOWN}) << "not taken: the panel has it too";

  Wheel(panel.GetWidget());
  EXPECT_EQ(frame.seen.back().message, UINT(WM_MOUSEWHEEL));
  EXPECT_EQ(SHORT(HIWORD(frame.seen.back().wParam)), -WHEEL_DELTA);
  EXPECT_EQ(panel.received.back(), UINT(WM_MOUSEWHEEL));
  // A smooth wheel's quarters of a notch reach both as one notch, once.
  frame.seen.clear();
  panel.received.clear();
  for (int i = 0; i < 4; ++i) Wheel(panel.GetWidget(), -30);
  ASSERT_EQ(frame.seen.size(), 1u);
  EXPECT_EQ(SHORT(HIWORD(frame.seen.back().wParam)), -WHEEL_DELTA);
  EXPECT_EQ(panel.received, std::vector<UINT>{WM_MOUSEWHEEL});
  frame.takeWheel = true;
  panel.received.clear();
  Wheel(panel.GetWidget());
  EXPECT_TRUE(panel.received.empty()) << "taken: the panel never sees it";
  frame.DestroyWindow();
}

}  // namespace
