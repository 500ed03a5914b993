// The work plane's dialog on a real screen (bin/screenshots/work-plane.png for a person to look
// at): what it offers without a selection, a custom plane's distance, a too dense grid refused with
// the dialog left open, the designation handing the values to the second plane, and Cancel.
#include <gtest/gtest.h>

#include "OstrelaBIM/Render/WorkPlane.h"
#include "OstrelaBIM/Render/WorkPlaneDialog.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using D = CWorkPlaneDialog;
using kv::test::ModalHookScope;

// The tests open the work plane's dialog over a host window and work its controls by id from a
// modal hook, as a user would, while RunDialog blocks. Inside the hook they check which controls
// are enabled and what the fields show; after RunDialog returns they check the values written to
// the CWorkPlane. Expected texts are built with nuConvertFltToIntlStr, so they follow the same
// number format as the fields. The precision is a static of the dialog class and outlives each
// dialog, so it is set again before every test.
constexpr double kViewBack[4] = {0, -1, 0, 0};

// The click is handled before SendMessage returns, and the wait lets the updates that follow it
// finish, so the next check sees the new state. After a click that closes the dialog, its controls
// must not be used again.
void Click(CWnd& dialog, int id) {
  dialog.GetDlgItem(id)->SendMessage(BM_CLICK);
  kv::WaitForIdle();
}

CString Field(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

class GuiWorkPlaneDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_host.CreateEx(0, "Host", "OstrelaBIM", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 700, 650, nullptr,
                                nullptr));
    // A designation leaves this static at 10, and the texts expected with precision 4 would then
    // not match in a later test.
    D::s_precision = 4;
  }
  void TearDown() override {
    // The dense grid test leaves a hook that refers to its own local vector, so it has to be
    // removed before another message box could call it.
    kv::SetMessageBoxHook(nullptr);
    if (m_host.GetSafeHwnd()) m_host.DestroyWindow();
  }
  CWnd m_host;
};

TEST_F(GuiWorkPlaneDialog, WithoutASelectionTheFixedPlanesKeepTheDistance) {
  CWorkPlane plane;
  // The plane is z - 2 = 0, so the last coefficient is -2 while the distance shown is +2.
  plane.SetPlane(0, 0, 1, -2);
  ModalHookScope hook([&](CWnd& d) {
    kv::WaitForIdle();
    EXPECT_FALSE(Enabled(d, D::kIdSelection));
    EXPECT_FALSE(Enabled(d, D::kIdOrthogonal));
    EXPECT_FALSE(Enabled(d, D::kIdA));
    EXPECT_TRUE(Enabled(d, D::kIdDistance));
    EXPECT_FALSE(Enabled(d, D::kIdIncrements)) << "ortho mode is off";
    EXPECT_EQ(Field(d, D::kIdDistance), nuConvertFltToIntlStr(2, 4, 2));
    EXPECT_EQ(Field(d, D::kIdD), nuConvertFltToIntlStr(-2, 4, 2));
    Click(d, D::kIdOrtho);
    EXPECT_TRUE(Enabled(d, D::kIdIncrements));
    EXPECT_TRUE(Enabled(d, D::kIdLeaveVertical));
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, kv::test::ScreenshotPath("work-plane.png")));
    Click(d, D::kIdView);  // the view's back direction, the distance kept
    EXPECT_EQ(Field(d, D::kIdB), nuConvertFltToIntlStr(-1, 4, 2));
    Click(d, IDOK);
  });
  ASSERT_EQ(plane.RunDialog(&m_host, nullptr, nullptr, kViewBack, nullptr, false), IDOK);
  // The view's plane is mode 3 and takes its normal from kViewBack, (0, -1, 0). The distance of 2
  // survives the change of direction, so the last coefficient is again -2.
  EXPECT_EQ(plane.m_mode, 3);
  EXPECT_DOUBLE_EQ(plane.m_normal.y, -1);
  EXPECT_DOUBLE_EQ(plane.m_offset, 2);
  EXPECT_DOUBLE_EQ(plane.m_plane[3], -2);
  EXPECT_TRUE(plane.m_flags & CWorkPlane::kOrtho);
}

TEST_F(GuiWorkPlaneDialog, ADenseGridIsRefusedAndTheDialogStays) {
  std::vector<CString> said;
  kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& request) {
    said.push_back(request.text);
    return IDOK;
  });
  CWorkPlane plane;
  bool stayed = false;
  ModalHookScope hook([&](CWnd& d) {
    kv::WaitForIdle();
    // A size of 1000 with a step of 0.5 makes 2000 steps each way, which is refused. Reducing X
    // alone to 10 leaves 20 steps by 2000, and that is accepted.
    for (int id : {D::kIdSizeX, D::kIdSizeY}) d.SetDlgItemText(id, "1000");
    for (int id : {D::kIdStepX, D::kIdStepY}) d.SetDlgItemText(id, nuConvertFltToIntlStr(0.5, 1, 2));
    Click(d, IDOK);
    // IsWindow is asked first because the handle would no longer be valid if OK had closed the
    // dialog.
    stayed = ::IsWindow(d.m_hWnd) && d.IsWindowVisible();
    d.SetDlgItemText(D::kIdSizeX, "10");
    Click(d, IDOK);
  });
  ASSERT_EQ(plane.RunDialog(&m_host, nullptr, nullptr, kViewBack, nullptr, false), IDOK);
  EXPECT_TRUE(stayed);
  // Exactly one message is expected, so the second OK must pass without a box.
  EXPECT_EQ(said, std::vector<CString>{D::kDenseGrid});
  EXPECT_DOUBLE_EQ(plane.m_sizeX, 10);
  EXPECT_DOUBLE_EQ(plane.m_stepX, 0.5);
}

TEST_F(GuiWorkPlaneDialog, ACustomPlaneDesignatedGoesToTheSecondPlane) {
  CWorkPlane plane, second;
  // The coefficients are not normalised: 2z - 6 = 0 is z = 3, which is the distance the field must
  // show.
  const double selection[4] = {0, 0, 2, -6};
  ModalHookScope hook([&](CWnd& d) {
    kv::WaitForIdle();
    EXPECT_TRUE(Enabled(d, D::kIdSelection));
    Click(d, D::kIdSelection);
    EXPECT_EQ(Field(d, D::kIdDistance), nuConvertFltToIntlStr(3, 4, 2));
    // With the selection chosen the distance follows from its plane and cannot be typed; with a
    // custom plane it follows from the coefficients A to D.
    EXPECT_FALSE(Enabled(d, D::kIdDistance));
    Click(d, D::kIdCustom);
    EXPECT_TRUE(Enabled(d, D::kIdA));
    d.SetDlgItemText(D::kIdC, "2");
    d.SetDlgItemText(D::kIdD, "-8");
    kv::WaitForIdle();
    EXPECT_EQ(Field(d, D::kIdDistance), nuConvertFltToIntlStr(4, 4, 2));
    Click(d, D::kIdDesignate);
  });
  ASSERT_EQ(plane.RunDialog(&m_host, selection, nullptr, kViewBack, &second, false), D::kResultDesignate);
  // The designation raises the shared precision, so the reopened dialog below formats its fields
  // with 10 instead of 4.
  EXPECT_EQ(D::s_precision, 10);
  EXPECT_EQ(plane.m_offset, 0) << "the plane itself waits for the designation";
  EXPECT_EQ(second.m_mode, 6);
  EXPECT_DOUBLE_EQ(second.m_offset, 4);
  EXPECT_DOUBLE_EQ(second.m_normal.z, 1) << "2z - 8 = 0 is z = 4";
  EXPECT_DOUBLE_EQ(second.m_plane[3], -4);
  // Reopened from the second plane, Cancel changes nothing; the defaults button brings back a new
  // plane's values.
  ModalHookScope again([&](CWnd& d) {
    kv::WaitForIdle();
    EXPECT_EQ(Field(d, D::kIdDistance), nuConvertFltToIntlStr(4, 10, 2));
    Click(d, D::kIdDefaults);
    // The defaults button resets the precision at once, before the dialog is closed.
    EXPECT_EQ(D::s_precision, 4);
    EXPECT_EQ(Field(d, D::kIdDistance), nuConvertFltToIntlStr(0, 4, 2));
    EXPECT_TRUE(d.IsDlgButtonChecked(D::kIdXY));
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(plane.RunDialog(&m_host, selection, nullptr, kViewBack, &second, true), IDCANCEL);
  // Neither run wrote to this plane: the first sent its values to the second plane and the other
  // was cancelled.
  EXPECT_EQ(plane.m_mode, 0);
  EXPECT_DOUBLE_EQ(second.m_offset, 4);
}

}  // namespace
