// Owner-drawn buttons with real widgets: the button draws itself through a device context, shows
// its pressed state while held, clicks reach the parent, and the wheel reaches the button.
#include <gtest/gtest.h>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Covers an owner-drawn button from painting to input. The button notes the item state at each
// drawing and paints a bright or a dark red, so the test can check both the state it was asked to
// draw and the pixels in a capture. Mouse events are then handed straight to the widget: press and
// release must change the drawn state and raise one click in the parent, and a wheel turn must
// arrive in the button's own procedure.
class CSwatchButton : public CButton {
 public:
  std::vector<UINT> states;  // itemState of each drawing
  int wheel = 0;

  void DrawItem(DRAWITEMSTRUCT* item) override {
    states.push_back(item->itemState);
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect r(item->rcItem);
    dc->FillSolidRect(&r, (item->itemState & ODS_SELECTED) ? RGB(127, 0, 0) : RGB(220, 40, 40));
    r.DeflateRect(1, 1);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    dc->TextOut(r.left + 6, r.top + 4, "Pausa");
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MOUSEWHEEL) {
      // The delta is signed and added up, so a single forward notch leaves exactly WHEEL_DELTA
      // here.
      wheel += GET_WHEEL_DELTA_WPARAM(wParam);
      return 0;
    }
    return CButton::WindowProc(message, wParam, lParam);
  }
};

class CParent : public CWnd {
 public:
  int clicks = 0;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The low word carries the control's id and the high word the notification code; both must
    // match for the click to count.
    if (LOWORD(DWORD(wParam)) == 2118 && HIWORD(DWORD(wParam)) == BN_CLICKED) ++clicks;
    return CWnd::OnCommand(wParam, lParam);
  }
};

TEST(GuiOwnerDrawTest, AnOwnerDrawnButtonDrawsItselfAndClicks) {
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Progreso", WS_OVERLAPPEDWINDOW, CRect(40, 40, 240, 120), nullptr, 0));
  CStatic note;  // a frame's only child would fill it
  note.Create("Trabajo en curso", WS_CHILD | WS_VISIBLE, CRect(20, 56, 180, 72), &frame);
  CSwatchButton button;
  ASSERT_TRUE(button.Create("P&ausa", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(20, 20, 130, 48), &frame, 2118));
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  // Guards the back() calls below, which need at least one recorded drawing.
  ASSERT_FALSE(button.states.empty());
  EXPECT_FALSE(button.states.back() & ODS_SELECTED);
  const std::string shot = kv::test::ScreenshotPath("owner_drawn_button.png");
  ASSERT_TRUE(kv::CaptureWindow(frame.m_hWnd, shot));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage image(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(image.IsOk());
  // The button covers x 20 to 130 and y 20 to 48, so (100, 40) lies on its fill, clear of the
  // short text at the left. The next point, (150, 30), is right of the button and above the note,
  // and must not be red.
  EXPECT_EQ(wxColour(image.GetRed(100, 40), image.GetGreen(100, 40), image.GetBlue(100, 40)), wxColour(220, 40, 40));
  EXPECT_NE(wxColour(image.GetRed(150, 30), image.GetGreen(150, 30), image.GetBlue(150, 30)), wxColour(220, 40, 40));

  wxWindow* widget = button.GetWidget();
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  down.SetPosition(wxPoint(10, 10));
  widget->ProcessWindowEvent(down);
  // The repaint caused by the press happens in the event loop, so the state is read only after it
  // has gone idle.
  kv::WaitForIdle();
  EXPECT_TRUE(button.states.back() & ODS_SELECTED);  // drawn pressed while held
  wxMouseEvent up(wxEVT_LEFT_UP);
  up.SetPosition(wxPoint(10, 10));
  widget->ProcessWindowEvent(up);
  kv::WaitForIdle();
  EXPECT_EQ(frame.clicks, 1);
  EXPECT_FALSE(button.states.back() & ODS_SELECTED);

  wxMouseEvent turn(wxEVT_MOUSEWHEEL);
  turn.m_wheelRotation = 120;
  turn.m_wheelDelta = 120;
  widget->ProcessWindowEvent(turn);
  EXPECT_EQ(button.wheel, WHEEL_DELTA);
  frame.DestroyWindow();
}

}  // namespace
