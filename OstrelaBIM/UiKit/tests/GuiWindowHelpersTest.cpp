// A tool bar laid over a dialog's placeholder with real widgets: where it stands, its buttons'
// states from the dialog's handlers and its commands sent to the dialog. The screenshot is
// written for a person to look at.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Only its rectangle matters: the tool bar is put where this empty text stands.
constexpr int kPlaceholder = 647;
constexpr UINT kBar = 50014, kSelectAll = 35056, kRemove = 35057;
// The 0 is a separator, so the two commands are not neighbours; tests find buttons by command and
// not by a fixed index.
constexpr UINT kButtons[] = {kSelectAll, 0, kRemove};
// The part before the line break is the longer prompt, and the part after it is the tool tip.
constexpr kv::StringEntry kStrings[] = {{kSelectAll, "Selecciona todos los vínculos\nSeleccionar todo"},
                                        {kRemove, "Quita el vínculo\nQuitar"}};

constexpr kv::DialogItem kItems[] = {
    kv::LText("", kPlaceholder, 7, 7, 120, 14),
    kv::DefPushButton("Aceptar", IDOK, 140, 60, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Vínculos", 0, 0, 200, 80, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                                       "MS Shell Dlg", 8, kItems};

// Gives the two buttons opposite handling: select-all has a command handler and no update handler,
// while remove has only an update handler, which disables it. One refresh therefore has to leave
// the buttons in different states.
class LinksDialog : public CDialog {
 public:
  int selected = 0;

 protected:
  void OnSelectAll() { ++selected; }
  void OnUpdateRemove(CCmdUI* ui) { ui->Enable(FALSE); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LinksDialog, CDialog)
  ON_COMMAND(kSelectAll, &LinksDialog::OnSelectAll)
  ON_UPDATE_COMMAND_UI(kRemove, &LinksDialog::OnUpdateRemove)
END_MESSAGE_MAP()

TEST(GuiWindowHelpers, ADialogToolBarStandsOverItsPlaceholderAndTalksToTheDialog) {
  // The button texts come from this module's strings, so the scope has to be open before the bar
  // is created.
  kv::Module module("Host", {kStrings, {}});
  kv::ModuleScope scope(module);
  LinksDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(kTemplate));
  CImageList images;
  images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
  // Two plain 16 by 16 pictures of 256 pixels, one for each command; the separator takes none.
  for (DWORD colour : {0xFF2060C0u, 0xFFC04020u}) images.Add(std::vector<DWORD>(256, colour));
  CMFCDialogToolBar bar;
  CWnd* placeholder = dialog.GetDlgItem(kPlaceholder);
  ASSERT_TRUE(CreateDialogToolBarAt(dialog, bar, kBar, {16, 16, kButtons}, &images, *placeholder));
  EXPECT_EQ(bar.GetDlgCtrlID(), int(kBar));

  CRect place, shown;
  // Both rectangles are read in screen coordinates, so they can be compared whatever the parents
  // of the two windows are.
  placeholder->GetWindowRect(&place);
  bar.GetWindowRect(&shown);
  EXPECT_EQ(shown.TopLeft(), place.TopLeft());
  EXPECT_EQ(shown.Width(), place.Width() + 30);

  // Asks the dialog for the state of each button. It is called directly, so the check does not
  // depend on idle processing.
  EXPECT_EQ(UpdateToolBarCmdUI(bar, &dialog, TRUE), 1);
  EXPECT_TRUE(bar.GetButtonStyle(bar.CommandToIndex(kRemove)) & TBBS_DISABLED);
  EXPECT_FALSE(bar.GetButtonStyle(bar.CommandToIndex(kSelectAll)) & TBBS_DISABLED);
  // Sends what a press of the button would send, to the bar's owner and not to the dialog by name,
  // so the test also shows that the dialog is that owner.
  bar.GetOwner()->SendMessage(WM_COMMAND, MAKEWPARAM(kSelectAll, 0), LPARAM(bar.m_hWnd));
  EXPECT_EQ(dialog.selected, 1);

  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath("dialog-tool-bar.png")));
  // The bar, its pictures and the module are still alive here, so the windows go before the
  // objects behind them.
  dialog.DestroyWindow();
}

// A bar on a tab control refreshes the other bars of the tab control with it; bars elsewhere are
// left alone.
TEST(GuiWindowHelpers, ABarOnATabControlRefreshesItsCompanionBars) {
  kv::Module module("Host", {kStrings, {}});
  kv::ModuleScope scope(module);
  LinksDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(kTemplate));
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 300, 100), &dialog, 900));
  tabs.InsertItem(0, "Vínculos");
  // All three bars carry the same buttons; they differ only in their parent, the tab control for
  // two and the dialog for the third.
  CMFCDialogToolBar first, companion, elsewhere;
  ASSERT_TRUE(first.CreateEx(&tabs, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), 901));
  ASSERT_TRUE(companion.CreateEx(&tabs, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), 902));
  ASSERT_TRUE(elsewhere.CreateEx(&dialog, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), 903));
  for (CMFCDialogToolBar* bar : {&first, &companion, &elsewhere}) bar->LoadToolBar({16, 16, kButtons});

  // Only the first bar is passed in, so a disabled button on the companion can come only from the
  // refresh being carried over.
  EXPECT_EQ(UpdateToolBarCmdUI(first, &dialog, TRUE), 1);
  EXPECT_TRUE(first.GetButtonStyle(first.CommandToIndex(kRemove)) & TBBS_DISABLED);
  EXPECT_TRUE(companion.GetButtonStyle(companion.CommandToIndex(kRemove)) & TBBS_DISABLED);
  // The companion's buttons are each asked about and not simply all disabled.
  EXPECT_FALSE(companion.GetButtonStyle(companion.CommandToIndex(kSelectAll)) & TBBS_DISABLED);
  // Its remove button would be disabled too if it were refreshed, so being enabled shows that the
  // bar was not touched.
  EXPECT_FALSE(elsewhere.GetButtonStyle(elsewhere.CommandToIndex(kRemove)) & TBBS_DISABLED);
  dialog.DestroyWindow();
}

}  // namespace
