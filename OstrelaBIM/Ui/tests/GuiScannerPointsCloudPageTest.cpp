// The scanner cloud's property sheet on a real screen (bin/screenshots/scanner-cloud-page.png for
// a person to look at): the page shows the cloud's colour mode and point size, OK hands the chosen
// ones to the cloud, a size outside 0.1 to 10 is refused with the sheet left open, and Cancel
// changes nothing.
#include <gtest/gtest.h>

#include "OstrelaBIM/Exchange/DlgTabScannerPointsCloud.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using Page = CDlgTabScannerPointsCloud;

CDlgTabScannerPointsCloud& PageOf(CWnd& window) { return kv::test::KindPageOf<CDlgTabScannerPointsCloud>(window); }

// Aimed at the sheet, not the page, because OK and Cancel are the sheet's own buttons.
void Click(CWnd& window, int id) {
  window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(window.GetDlgItem(id)->m_hWnd));
}

TEST(GuiScannerPointsCloudPage, ShowsTheCloudAndHandsItTheChosenModeAndSize) {
  CScannerPointsCloud cloud;
  // Intensity is mode 1, so the second radio button must be the ticked one; starting away from the
  // first shows that the page reads the cloud.
  cloud.SetColourMode(CScannerPointsCloud::kColourIntensity);
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    CDlgTabScannerPointsCloud& page = PageOf(window);
    CString text;
    page.GetDlgItemText(Page::kIdPointSize, text);
    // The size was not set on the cloud, so 2 is what a new cloud starts with.
    EXPECT_EQ(text, nuConvertFltToIntlStr(2.0, 2, 2));
    for (int mode = 0; mode < 4; ++mode)
      EXPECT_EQ(page.IsDlgButtonChecked(Page::kIdFirstColourMode + mode), mode == 1 ? BST_CHECKED : BST_UNCHECKED);
    // The radio ids follow the mode numbers from the first one on, so first + 3 selects mode 3,
    // expected below as classification.
    page.CheckRadioButton(Page::kIdFirstColourMode, Page::kIdFirstColourMode + 3, Page::kIdFirstColourMode + 3);
    page.SetDlgItemText(Page::kIdPointSize, nuConvertFltToIntlStr(4.5, 2, 2));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("scanner-cloud-page.png")));
    Click(window, IDOK);
  });
  EXPECT_TRUE(cloud.EditProperties(0));
  EXPECT_EQ(cloud.GetColourMode(), CScannerPointsCloud::kColourClassification);
  EXPECT_FLOAT_EQ(cloud.GetPointSize(), 4.5f);
}

TEST(GuiScannerPointsCloudPage, RefusesASizeOutsideItsRangeAndCancelKeepsTheCloud) {
  // One hundredth beyond each end of 0.1 to 10, the smallest step that two decimals can show.
  for (const double size : {10.01, 0.09}) {
    CScannerPointsCloud cloud;
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    bool stayedOpen = false;
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      CDlgTabScannerPointsCloud& page = PageOf(window);
      // A valid mode is chosen along with the bad size, so the check on the mode afterwards shows
      // that a refused page hands over nothing, not even its valid part.
      page.CheckRadioButton(Page::kIdFirstColourMode, Page::kIdFirstColourMode + 3, Page::kIdFirstColourMode + 2);
      page.SetDlgItemText(Page::kIdPointSize, nuConvertFltToIntlStr(size, 2, 2));
      Click(window, IDOK);
      stayedOpen = ::IsWindow(window.m_hWnd) && window.IsWindowVisible();
      // The refused OK left the sheet running, so it has to be cancelled for EditProperties to
      // return.
      Click(window, IDCANCEL);
    });
    EXPECT_FALSE(cloud.EditProperties(0)) << size;
    EXPECT_TRUE(stayedOpen) << size;
    ASSERT_EQ(boxes.Boxes().size(), 1u) << size;
    // Both values are those of a new cloud, since the test set neither before opening the sheet.
    EXPECT_EQ(cloud.GetColourMode(), CScannerPointsCloud::kColourWord);
    EXPECT_FLOAT_EQ(cloud.GetPointSize(), 2.0f);
  }
}

TEST(GuiScannerPointsCloudPage, AcceptsTheEndsOfItsRange) {
  // Both ends belong to the range. No message script is set up, as neither size should bring up a
  // message.
  for (const double size : {0.1, 10.0}) {
    CScannerPointsCloud cloud;
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      PageOf(window).SetDlgItemText(Page::kIdPointSize, nuConvertFltToIntlStr(size, 2, 2));
      Click(window, IDOK);
    });
    EXPECT_TRUE(cloud.EditProperties(0)) << size;
    // The cloud stores a float, so the expected value is rounded the same way: 0.1 as a double is
    // not equal to 0.1 as a float.
    EXPECT_FLOAT_EQ(cloud.GetPointSize(), float(size));
  }
}

}  // namespace
