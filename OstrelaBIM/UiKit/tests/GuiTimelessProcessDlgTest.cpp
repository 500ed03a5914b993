// The wait window with real widgets: one at a time, its owner disabled while it is up and enabled
// again when it closes, Esc noted as a stop request, the clip playing unless hidden. The
// screenshots are written for a person to look at.
#include <gtest/gtest.h>


#include "OstrelaBIM/UiKit/TimelessProcessDlg.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ScreenshotPath;

constexpr UINT kIdsConverting = 20001;
const kv::StringEntry kStrings[] = {{kIdsConverting, "Convirtiendo el archivo IFC..."}};

class GuiTimelessProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    module.Link(bimui::ColorChooserResources());
    module.Link({kStrings, {}});
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 600, 400, nullptr, nullptr));
    app.m_pMainWnd = &frame;
  }
  void TearDown() override {
    CloseTimelessProcessDlg();
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
  }
  kv::Module module{"Host", {}};
  kv::ModuleScope scope{module};
  CWinApp app{"Kelvora"};
  CWnd frame;
};

TEST_F(GuiTimelessProcess, OneWindowAtATimeAndTheOwnerWaitsForIt) {
  ASSERT_EQ(ShowTimelessProcessDlg(kIdsConverting, FALSE), 1);
  CTimelessProcessDlg* dialog = TheTimelessProcessDlg;
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->m_hWnd, nullptr);
  EXPECT_FALSE(frame.IsWindowEnabled());
  EXPECT_EQ(ShowTimelessProcessDlg(kIdsConverting, FALSE), 0);  // changes nothing
  EXPECT_EQ(TheTimelessProcessDlg, dialog);
  CString text;
  dialog->GetDlgItemText(bimui::IDC_PROCESS_TEXT, text);
  EXPECT_EQ(text, "Convirtiendo el archivo IFC...");
  CWnd* animation = dialog->GetDlgItem(bimui::IDC_PROCESS_ANIMATION);
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(kv::WaitUntil([&] { return kv::CurrentAnimationFrame(animation->m_hWnd) != nullptr; }));
  EXPECT_TRUE(static_cast<CAnimateCtrl*>(animation)->IsPlaying());
  EXPECT_FALSE(dialog->GetDlgItem(IDCANCEL)->IsWindowVisible());
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(dialog->m_hWnd, ScreenshotPath("timeless-process.png")));

  dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));  // Esc
  EXPECT_EQ(dialog->m_bStopRequested, 1);
  EXPECT_TRUE(::IsWindow(dialog->m_hWnd));  // the job decides when to close

  EXPECT_EQ(CloseTimelessProcessDlg(), 1);
  EXPECT_EQ(TheTimelessProcessDlg, nullptr);
  EXPECT_TRUE(frame.IsWindowEnabled());
  EXPECT_EQ(CloseTimelessProcessDlg(), 1);  // nothing to close
  EXPECT_EQ(ShowTimelessProcessDlg(kIdsConverting, TRUE), 1);  // shown again after closing
}

TEST_F(GuiTimelessProcess, WithoutTheAnimationOnlyTheTextShows) {
  ASSERT_EQ(ShowTimelessProcessDlg(kIdsConverting, TRUE), 1);
  CTimelessProcessDlg* dialog = TheTimelessProcessDlg;
  EXPECT_FALSE(dialog->GetDlgItem(bimui::IDC_PROCESS_ANIMATION)->IsWindowVisible());
  EXPECT_TRUE(dialog->GetDlgItem(bimui::IDC_PROCESS_TEXT)->IsWindowVisible());
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(dialog->m_hWnd, ScreenshotPath("timeless-process-text.png")));
}

// An owner already disabled by someone else stays so after the window closes.
TEST_F(GuiTimelessProcess, AnOwnerDisabledBeforeStaysDisabled) {
  frame.EnableWindow(FALSE);
  ASSERT_EQ(ShowTimelessProcessDlg(kIdsConverting, TRUE), 1);
  EXPECT_EQ(TheTimelessProcessDlg->m_bOwnerDisabled, 0);
  CloseTimelessProcessDlg();
  EXPECT_FALSE(frame.IsWindowEnabled());
}

}  // namespace
