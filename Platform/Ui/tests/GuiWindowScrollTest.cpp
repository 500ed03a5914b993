// A window's own scroll bar on the toolkit: it shows the layer's range and position, and a drag
// of its thumb reaches the window as WM_VSCROLL with SB_THUMBTRACK and the position.
#include <gtest/gtest.h>

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/WxPch.h"

namespace {

class CView : public CWnd {
 public:
  std::vector<std::pair<UINT, int>> scrolls;  // code, position

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_VSCROLL) {
      scrolls.emplace_back(LOWORD(DWORD(wParam)), int(SHORT(HIWORD(DWORD(wParam)))));
      if (LOWORD(DWORD(wParam)) == SB_THUMBTRACK) SetScrollPos(SB_VERT, SHORT(HIWORD(DWORD(wParam))));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(GuiWindowScrollTest, TheBarShowsTheRangeAndReportsDrags) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Esquema", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 340), nullptr, 0));
  CView view;
  ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 280, 240), &frame, 1));
  CWnd other;  // a frame's only child would fill it
  other.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 250, 280, 270), &frame, 2);
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 999, 100, 300, 0};
  view.SetScrollInfo(SB_VERT, &info);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  wxWindow* widget = view.GetWidget();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->GetScrollRange(wxVERTICAL), 1000);
  EXPECT_EQ(widget->GetScrollThumb(wxVERTICAL), 100);
  EXPECT_EQ(widget->GetScrollPos(wxVERTICAL), 300);

  wxScrollWinEvent drag(wxEVT_SCROLLWIN_THUMBTRACK, 420, wxVERTICAL);
  drag.SetEventObject(widget);
  widget->ProcessWindowEvent(drag);
  ASSERT_EQ(view.scrolls.size(), 1u);
  EXPECT_EQ(view.scrolls[0], std::make_pair(SB_THUMBTRACK, 420));
  EXPECT_EQ(view.GetScrollPos(SB_VERT), 420);
  EXPECT_EQ(widget->GetScrollPos(wxVERTICAL), 420);
  frame.DestroyWindow();
}

}  // namespace
