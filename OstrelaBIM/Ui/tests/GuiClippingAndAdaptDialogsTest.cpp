// The clipping box's options and the enclosures' adapt options edited in their dialogs on a real
// screen, as the view's and the document's commands open them (bin/screenshots/clipping-box.png,
// adapt-enclosures.png).
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Model/ClippingBox.h"
#include "OstrelaBIM/UiKit/AdaptElementsDialog.h"
#include "OstrelaBIM/UiKit/ClippingBoxDialog.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// Opens two option dialogs modally, one from the clipping box itself and one through
// DocumentDialogs, with a hook that records what the controls show, changes some of them and sends
// OK. The checks after each call cover both directions: the starting values reached the controls,
// and the edited ones came back to the box or the fields. Numbers are typed and compared as text
// from nuConvertFltToIntlStr, so that no test writes out a number's format by hand.
TEST(GuiClippingBoxDialog, TheBoxTakesTheSwitchesColourAndEnlargementOfOk) {
  CClippingBox box(nullptr);
  ASSERT_FALSE(box.IsEnabled());
  std::vector<int> shown;
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    auto& dialog = static_cast<CClippingBoxDialog&>(window);
    // The states are kept in the order of kCheckIds, with the pattern's added last, and that order
    // is what the expected list of twelve relies on.
    for (const int id : CClippingBoxDialog::kCheckIds) shown.push_back(int(dialog.IsDlgButtonChecked(id)));
    shown.push_back(int(dialog.IsDlgButtonChecked(CClippingBoxDialog::kIdPattern)));
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("clipping-box.png")));
    dialog.CheckDlgButton(CClippingBoxDialog::kCheckIds[0], 1);
    // Entry 3 is the top face, the second of the six faces that follow the enabling and limits
    // switches.
    dialog.CheckDlgButton(CClippingBoxDialog::kCheckIds[3], 0);
    dialog.m_colorButton.PickColor(RGB(0, 128, 255));
    dialog.SetDlgItemText(CClippingBoxDialog::kIdEnlargement, nuConvertFltToIntlStr(1.5, 3, 2));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(box.ShowDialog(nullptr));
  // Disabled, limits, every face, pivot centred, grips, sections and pattern: the box's defaults.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(box.IsEnabled());
  EXPECT_FALSE(box.TestFlags(CClippingBox::kTopFace));
  // The hook left these switches alone, so they must keep their defaults although a neighbouring
  // face was unticked.
  EXPECT_TRUE(box.TestFlags(CClippingBox::kBottomFace | CClippingBox::kSectionPattern | CClippingBox::kCentrePivot));
  EXPECT_EQ(box.GetSectionColor(), RGB(0, 128, 255));
  EXPECT_DOUBLE_EQ(box.GetMargin(), 1.5);
}

TEST(GuiAdaptElementsDialog, TheCommandGetsTheDistanceAndChoicesOfOk) {
  CAdaptWallsFields fields;
  fields.distance = 0.4;
  // The two choices start opposite to each other and the hook flips both, so controls that were
  // swapped, or a value not written back, would be noticed.
  fields.selectedOnlyOffered = fields.selectedOnly = true;
  fields.selectModified = false;
  CString distance;
  // An unticked box reads 0 and a ticked one 1, so -1 remains only if the hook never ran.
  int onlySelected = -1, selectModified = -1;
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    auto& dialog = static_cast<CDlgAdaptElementsToPrisms&>(window);
    dialog.GetDlgItemText(CDlgAdaptElementsToPrisms::kIdDistance, distance);
    onlySelected = int(dialog.IsDlgButtonChecked(CDlgAdaptElementsToPrisms::kIdOnlySelected));
    selectModified = int(dialog.IsDlgButtonChecked(CDlgAdaptElementsToPrisms::kIdSelectModified));
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("adapt-enclosures.png")));
    dialog.CheckDlgButton(CDlgAdaptElementsToPrisms::kIdOnlySelected, 0);
    dialog.CheckDlgButton(CDlgAdaptElementsToPrisms::kIdSelectModified, 1);
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(DocumentDialogs()->AdaptWallsToSpaces(nullptr, fields));
  EXPECT_EQ(distance, nuConvertFltToIntlStr(0.4, 3, 2));
  EXPECT_EQ(onlySelected, 1);
  EXPECT_EQ(selectModified, 0);
  EXPECT_FALSE(fields.selectedOnly);
  EXPECT_TRUE(fields.selectModified);
  // The hook leaves the distance alone, so 0.4 goes out as text and must come back as the same
  // number.
  EXPECT_DOUBLE_EQ(fields.distance, 0.4);
}

}  // namespace
