// The auto-repeat button under a real mouse: a quick click sends one command; held, it sends one at
// once and then more while it stays held, and nothing after the release, over it or outside it.
#include <gtest/gtest.h>

#include "OstrelaBIM/UiKit/AutoRepeatButton.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include <wx/uiaction.h>
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// The button's command id; the message map and the button's creation must use the same one for
// steps to be counted.
constexpr UINT kStep = 1201;

class StepperFrame : public CWnd {
 public:
  int steps = 0;

 protected:
  void OnStep() { ++steps; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StepperFrame, CWnd)
  ON_BN_CLICKED(kStep, &StepperFrame::OnStep)
END_MESSAGE_MAP()

class GuiAutoRepeatButton : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "Paso", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 260, 140, nullptr, nullptr));
    ASSERT_TRUE(button.Create("Subir", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 120, 50), &frame, kStep));
    // The widget must be shown and laid out before its position is turned into screen coordinates.
    ASSERT_TRUE(kv::WaitForIdle());
    const wxWindow* widget = button.GetWidget();
    centre = widget->ClientToScreen(wxPoint(widget->GetClientSize().x / 2, widget->GetClientSize().y / 2));
    // With a client width of 100 this point is 60 pixels past the button's right edge, at about x
    // 180 in the frame, so it is off the button but still over its parent.
    outside = widget->ClientToScreen(wxPoint(widget->GetClientSize().x + 60, widget->GetClientSize().y / 2));
    person.MouseMove(centre);
    ASSERT_TRUE(kv::WaitForIdle());
  }
  void TearDown() override {
    // Releases the mouse even when a failed assertion left a test while it was held, so that the
    // next test does not start with it pressed.
    person.MouseUp();
    frame.DestroyWindow();
  }
  // No further command comes within several repeat periods.
  bool NoMoreSteps() {
    // Commands already on their way are delivered before the count is taken, so they are not
    // mistaken for new ones. The result is true when the wait runs out without another step.
    kv::WaitForIdle();
    const int now = frame.steps;
    return !kv::WaitUntil([&] { return frame.steps > now; }, 300);
  }

  StepperFrame frame;
  CAutoRepeatButton button;
  wxUIActionSimulator person;
  wxPoint centre, outside;
};

TEST_F(GuiAutoRepeatButton, AQuickClickSendsOneCommand) {
  person.MouseClick();
  EXPECT_TRUE(NoMoreSteps());
  EXPECT_EQ(frame.steps, 1);
}

TEST_F(GuiAutoRepeatButton, HeldItKeepsSendingAndStopsAtTheRelease) {
  person.MouseDown();
  ASSERT_TRUE(kv::WaitUntil([&] { return frame.steps >= 4; }));
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("auto-repeat-held.png")));
  person.MouseUp();
  EXPECT_TRUE(NoMoreSteps());
  // How many repeats fit into the hold depends on timing, so the count is compared with the
  // button's own tally instead of a fixed number.
  EXPECT_EQ(frame.steps, button.m_nRepeats) << "the release's own click is not one more";
}

TEST_F(GuiAutoRepeatButton, ReleasedOutsideAfterRepeatsSendsNothingMore) {
  person.MouseDown();
  ASSERT_TRUE(kv::WaitUntil([&] { return frame.steps >= 2; }));
  person.MouseMove(outside);
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(NoMoreSteps()) << "no repeats while the mouse is off the button";
  // Taken after the quiet wait, so a repeat sent just before the mouse left is already included.
  const int outsideSteps = frame.steps;
  person.MouseUp();
  EXPECT_TRUE(NoMoreSteps());
  EXPECT_EQ(frame.steps, outsideSteps);
}

}  // namespace
