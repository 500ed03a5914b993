// The pixel formats dialog on a real screen (bin/screenshots/pixel-formats.png): with the filters
// off, one row per format the driver describes; without multisampling formats the filter is off
// and column 18 says "No"; the checks choose one row; OK gives its format, Cancel the one given.
#include <gtest/gtest.h>

#include "OstrelaBIM/Ui/AvailablesPixelFormatsDialog.h"
#include "Platform/Gl/PixelFormat.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using Dialog = CAvailablesPixelFormatsDialog;
using kv::test::ModalHookScope;

// Writes state image 2, the ticked box of a list view with checkboxes, straight into the row's
// state. The mask limits the change to the state image bits, so selection and focus stay as they
// were.
void Check(CListCtrl& list, int row) { kv::ChangeListItemState(list.m_hWnd, row, 2u << 12, LVIS_STATEIMAGEMASK); }

int CheckedRows(const CListCtrl& list) {
  int checked = 0;
  for (int row = 0; row < list.GetItemCount(); ++row) checked += list.GetCheck(row) ? 1 : 0;
  return checked;
}

TEST(GuiPixelFormats, ListsEveryFormatAndChecksOneAtATime) {
  // With no descriptor to fill, the call returns the highest format index; indices start at 1, so
  // that is also the count. The test reads rows 0 and 1, hence the minimum of two.
  const int formats = DescribePixelFormat(nullptr, 1, 0, nullptr);
  if (formats < 2) GTEST_SKIP() << "the driver describes fewer than two formats";
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    Dialog dialog;
    dialog.m_nSelFormat = 1;
    // Filled while the dialog is up, because its list can no longer be read once DoModal has
    // returned.
    int second = 0;
    // The hook's body runs inside DoModal, so it has to end by sending a closing command;
    // otherwise DoModal would not return.
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      EXPECT_EQ(dialog.m_list.GetItemCount(), formats) << "every format with the filters off";
      EXPECT_EQ(dialog.m_nCount, formats);
      EXPECT_FALSE(dialog.GetDlgItem(Dialog::kMultisampleId)->IsWindowEnabled()) << "no multisampling formats";
      for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
        EXPECT_EQ(dialog.m_list.GetItemText(row, Dialog::kMultisampleColumn), "No");
      EXPECT_TRUE(dialog.m_list.GetCheck(0)) << "the current format";
      EXPECT_EQ(dialog.m_list.GetCellTextColor(0, 5), RGB(255, 0, 0));
      EXPECT_EQ(dialog.m_list.GetCellTextColor(0, 6), RGB(255, 0, 0));
      Check(dialog.m_list, 1);
      EXPECT_FALSE(dialog.m_list.GetCheck(0)) << "a second check unchecks the first";
      EXPECT_EQ(CheckedRows(dialog.m_list), 1);
      // The row's item data holds the format number that OK must hand back, so the test does not
      // assume that row 1 is format 2.
      second = int(dialog.m_list.GetItemData(1));
      kv::WaitForIdle();
      if (answer == IDOK) {
        EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("pixel-formats.png")));
      }
      window.SendMessage(WM_COMMAND, WPARAM(answer));
    });
    EXPECT_EQ(dialog.DoModal(), answer);
    // The second row was checked in both passes: OK has to return its format, while Cancel has to
    // leave the 1 set before the dialog opened.
    EXPECT_EQ(dialog.m_nSelFormat, answer == IDOK ? second : 1);
  }
}

TEST(GuiPixelFormats, TheFiltersKeepTheFormatsThatPass) {
  const std::vector<PIXELFORMATDESCRIPTOR>& all = kv::gl::PixelFormats();
  if (all.empty()) GTEST_SKIP() << "no formats";
  int stereo = 0, hardware = 0;
  for (const PIXELFORMATDESCRIPTOR& d : all) {
    stereo += (d.dwFlags & PFD_STEREO) ? 1 : 0;
    // A format counts as hardware when neither generic flag is set: PFD_GENERIC_FORMAT alone adds
    // 0, no generic flag adds 1.
    hardware += (d.dwFlags & (PFD_GENERIC_FORMAT | PFD_GENERIC_ACCELERATED)) ? 0 : 1;
  }
  Dialog dialog;
  // Naming format 1 as multisampled enables the filter, puts "Si" in the first row and leaves
  // exactly one row when that filter is on.
  dialog.m_aMultisampleFormats = {1};
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    EXPECT_TRUE(dialog.GetDlgItem(Dialog::kMultisampleId)->IsWindowEnabled());
    EXPECT_EQ(dialog.m_list.GetItemText(0, Dialog::kMultisampleColumn), "Si");
    const struct {
      int id;
      int rows;
    } filters[] = {{Dialog::kMultisampleId, 1}, {Dialog::kStereoId, stereo}, {Dialog::kHardwareId, hardware}};
    for (const auto& filter : filters) {
      // CheckDlgButton changes the box without notifying the dialog, so the click is sent by hand
      // to make it filter the list again.
      dialog.CheckDlgButton(filter.id, BST_CHECKED);
      window.SendMessage(WM_COMMAND, MAKEWPARAM(filter.id, BN_CLICKED));
      EXPECT_EQ(dialog.m_list.GetItemCount(), filter.rows) << filter.id;
      // Switched off again before the next filter; otherwise the filters would combine and the
      // counts, each taken for one flag alone, would not match.
      dialog.CheckDlgButton(filter.id, BST_UNCHECKED);
      window.SendMessage(WM_COMMAND, MAKEWPARAM(filter.id, BN_CLICKED));
    }
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  dialog.DoModal();
}

}  // namespace
