// Before each mouse message the window under the pointer is asked for its cursor: it sets its own,
// its parent keeps one over its children, or the toolkit shows the widget's own. Checked on what
// the display really shows.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <algorithm>
#include <vector>

#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/tests/CursorOnDisplay.h"

namespace {

using kv::test::CursorOnDisplay;
using kv::test::ShownCursor;

// Records each WM_SETCURSOR; with a cursor to keep, shows it over itself and its children.
class CCursorPanel : public CWnd {
 public:
  // A standard cursor's name. Null leaves the choice to CWnd's handling, which is how the frame,
  // the inner panel and the plain one are used.
  LPCTSTR keeps = nullptr;
  std::vector<MSG> asked;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SETCURSOR) {
      // Recorded before the choice is made, so a panel that keeps no cursor still shows that it
      // was asked. wParam is the window under the pointer; lParam has the hit test in its low word
      // and the mouse message in its high word.
      asked.push_back(MSG{m_hWnd, message, wParam, lParam, 0, {0, 0}});
      if (keeps) {
        ::SetCursor(StandardCursor(keeps));
        // TRUE reports the cursor as settled, so nobody further along the chain of parents is
        // asked.
        return TRUE;
      }
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Lays out the cases side by side: two panels directly on the frame, and one panel inside another,
// so that a parent's choice can be told from a window's own. The cursors are assigned before the
// frame is shown, ahead of the first mouse message.
class GuiSetCursorTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "Cursores", WS_OVERLAPPEDWINDOW, CRect(40, 40, 460, 260), nullptr, 0));
    ASSERT_TRUE(cross.CreateEx(0, "Panel", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &frame, 1));
    ASSERT_TRUE(keeper.CreateEx(0, "Panel", "", WS_CHILD | WS_VISIBLE, CRect(130, 10, 270, 150), &frame, 2));
    ASSERT_TRUE(kept.CreateEx(0, "Panel", "", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 120), &keeper, 3));
    ASSERT_TRUE(plain.CreateEx(0, "Panel", "", WS_CHILD | WS_VISIBLE, CRect(290, 10, 390, 110), &frame, 4));
    cross.keeps = IDC_CROSS;
    keeper.keeps = IDC_HAND;
    frame.ShowWindow(SW_SHOW);
    kv::WaitForIdle();
  }
  void TearDown() override { frame.DestroyWindow(); }

  // Moves the display's real pointer to the middle of the window, then waits so that the resulting
  // messages have been handled when the caller looks at the recordings.
  void PointAt(CWnd& window) {
    CRect onScreen;
    window.GetWindowRect(&onScreen);
    pointer.MouseMove(onScreen.CenterPoint().x, onScreen.CenterPoint().y);
    kv::WaitForIdle();
  }

  CCursorPanel frame, cross, keeper, kept, plain;
  wxUIActionSimulator pointer;
};

TEST_F(GuiSetCursorTest, TheWindowUnderThePointerOrItsParentChoosesTheCursorShown) {
  PointAt(plain);
  // Neither this panel nor the frame keeps a cursor, so the picture taken here is the widget's own
  // and serves as the reference for all the cases.
  const ShownCursor own = CursorOnDisplay();
  struct Case {
    CCursorPanel* under;
    CCursorPanel* chooser;  // whose cursor shows; none: the widget's own
    LPCTSTR cursor;
    const char* screenshot;
  };
  const Case cases[] = {{&cross, &cross, IDC_CROSS, "cursor-own-handler.png"},
                        {&kept, &keeper, IDC_HAND, "cursor-kept-by-parent.png"},
                        {&plain, nullptr, nullptr, "cursor-class.png"}};
  for (const Case& c : cases) {
    // Moves from earlier cases left entries in several panels; without clearing them the checks
    // for who was asked would prove nothing.
    for (CCursorPanel* window : {&frame, &cross, &keeper, &kept, &plain}) window->asked.clear();
    PointAt(*c.under);
    SCOPED_TRACE(c.screenshot);
    ASSERT_FALSE(c.under->asked.empty());
    const MSG& asked = c.under->asked.back();
    EXPECT_EQ(HWND(asked.wParam), c.under->m_hWnd);
    EXPECT_EQ(LOWORD(DWORD(asked.lParam)), 1) << "the client area";
    EXPECT_EQ(HIWORD(DWORD(asked.lParam)), WM_MOUSEMOVE);
    if (c.chooser) {
      ASSERT_FALSE(c.chooser->asked.empty());
    }
    EXPECT_EQ(::GetCursor(), c.cursor ? StandardCursor(c.cursor) : nullptr);
    // A panel without a cursor passes the question up through CWnd. From the plain panel it
    // reaches the frame; from the inner one it stops at its parent, which returns TRUE.
    EXPECT_TRUE(frame.asked.empty() == (c.chooser != nullptr)) << "the frame is asked only when no child keeps one";
    const ShownCursor shown = CursorOnDisplay();
    kv::test::SaveCursorPicture(shown, c.screenshot);
    // Checked in both directions: the plain panel must match the reference, and the other two must
    // differ from it.
    EXPECT_EQ(shown == own, c.chooser == nullptr);
  }
}

TEST_F(GuiSetCursorTest, AClickAsksBeforeItAndAWindowHoldingTheMouseKeepsTheCursor) {
  PointAt(cross);
  // The click is a press and a release, each with its own question. The release comes last, so the
  // press has to be searched for among the earlier entries.
  pointer.MouseClick();
  kv::WaitForIdle();
  ASSERT_FALSE(cross.asked.empty());
  EXPECT_EQ(HIWORD(DWORD(cross.asked.back().lParam)), WM_LBUTTONUP);
  EXPECT_TRUE(std::any_of(cross.asked.begin(), cross.asked.end(),
                          [](const MSG& m) { return HIWORD(DWORD(m.lParam)) == WM_LBUTTONDOWN; }));

  // While a window has the mouse captured, no WM_SETCURSOR is sent, so the cross stays even with
  // the pointer over the plain panel.
  cross.SetCapture();
  plain.asked.clear();
  PointAt(plain);
  EXPECT_TRUE(plain.asked.empty());
  EXPECT_EQ(::GetCursor(), StandardCursor(IDC_CROSS));
  ReleaseCapture();
  // The pointer is already at the plain panel's centre. Going over the cross first makes the next
  // step a real move, which is what brings a new question.
  PointAt(cross);
  PointAt(plain);
  EXPECT_FALSE(plain.asked.empty());
  EXPECT_EQ(::GetCursor(), nullptr);
}

}  // namespace
