// The floating bar's view page on its tab, with real widgets: its three bars over their
// placeholders, their buttons run and shown by the current document, and idle updates that leave a
// hidden page alone. The screenshot is written for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "OstrelaBIM/UiKit/FloatingBarTabView.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "OstrelaBIM/UiKit/XTabCtrl.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

class CDocumentCommands : public IFloatingBarCommands {
 public:
  void ExecuteCommand(UINT id) override { executed.push_back(id); }
  bool CanExecuteCommand(UINT id) override { return !disabled.count(id); }
  bool IsCommandChecked(UINT id) override { return checked.count(id) > 0; }
  std::vector<UINT> executed;
  std::set<UINT> disabled{33204}, checked{33230};
};

constexpr kv::DialogItem kNoItems[] = {kv::LText("Dibujo", 100, 10, 10, 60, 10)};
constexpr kv::DialogTemplate kBarTemplate{"Ver", 0, 0, 130, 84, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE, 0,
                                          "MS Shell Dlg", 8, {}};
constexpr kv::DialogTemplate kDrawingPage{"", 0, 0, 124, 64, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kNoItems};

bool HasState(CMFCDialogToolBar& bar, UINT id, UINT state) { return (bar.GetButtonStyle(bar.CommandToIndex(id)) & state) != 0; }

TEST(GuiFloatingBarTabView, ButtonsRunAndShowTheCurrentDocumentsCommands) {
  kv::Module module("Host", {bimui::UiStringTable(), {}});
  kv::ModuleScope scope(module);
  CDocumentCommands document;
  FloatingBarCurrentDocument() = &document;

  CDialog bar;
  ASSERT_TRUE(bar.CreateIndirect(kBarTemplate));
  CXTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 130), &bar, 1000));
  CDialog drawing;
  ASSERT_TRUE(drawing.CreateIndirect(kDrawingPage, &bar));
  auto view = std::make_unique<CFloatingBarTabView>();
  EXPECT_EQ(MenuImageToolBars().back(), &view->Bar(2)) << "the menus take the bars' pictures";
  ASSERT_TRUE(view->Create(CFloatingBarTabView::kTemplateId, &bar));
  tabs.AddTab(&drawing, "Dibujo", -1);
  tabs.AddTab(view.get(), "Ver", -1);
  ASSERT_EQ(tabs.SelectTab(1), 1);

  for (int i = 0; i < 3; ++i) {
    CRect place, shown;
    view->GetDlgItem(CFloatingBarTabView::kPlaceholderIds[i])->GetWindowRect(&place);
    view->Bar(i).GetWindowRect(&shown);
    EXPECT_EQ(shown.TopLeft(), place.TopLeft()) << i;
    EXPECT_EQ(view->Bar(i).GetDlgCtrlID(), int(CFloatingBarTabView::kToolBarIds[i]));
  }
  EXPECT_EQ(view->Bar(0).GetCount(), 9);
  EXPECT_EQ(view->Bar(1).GetCount(), 12);
  EXPECT_EQ(view->Bar(2).GetCount(), 7);

  view->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_TRUE(HasState(view->Bar(0), 33204, TBBS_DISABLED));
  EXPECT_FALSE(HasState(view->Bar(0), 33201, TBBS_DISABLED));
  EXPECT_TRUE(HasState(view->Bar(2), 33230, TBBS_CHECKED));
  EXPECT_FALSE(HasState(view->Bar(2), 33231, TBBS_CHECKED));

  // A button's command, and a command of the range that no button carries, reach the document.
  view->Bar(0).GetOwner()->SendMessage(WM_COMMAND, MAKEWPARAM(33207, 0), LPARAM(view->Bar(0).m_hWnd));
  view->SendMessage(WM_COMMAND, MAKEWPARAM(33729, 0), 0);
  EXPECT_EQ(document.executed, (std::vector<UINT>{33207, 33729}));

  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(bar.m_hWnd, kv::test::ScreenshotPath("floating-bar-view-page.png")));

  // Hidden, the page keeps its buttons as they were unless the update asks for them.
  ASSERT_EQ(tabs.SelectTab(0), 1);
  document.disabled.clear();
  view->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  EXPECT_TRUE(HasState(view->Bar(0), 33204, TBBS_DISABLED));
  view->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 1);
  EXPECT_FALSE(HasState(view->Bar(0), 33204, TBBS_DISABLED));

  // Without a document every command is off.
  FloatingBarCurrentDocument() = nullptr;
  view->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 1);
  EXPECT_TRUE(HasState(view->Bar(0), 33201, TBBS_DISABLED));
  view->SendMessage(WM_COMMAND, MAKEWPARAM(33201, 0), 0);
  EXPECT_EQ(document.executed.size(), 2u);

  CToolBar* const first = &view->Bar(0);
  bar.DestroyWindow();
  view.reset();
  EXPECT_EQ(std::count(MenuImageToolBars().begin(), MenuImageToolBars().end(), first), 0);
}

// A page that can refuse its data, as a page holding a bad value does.
class CRefusingPage : public CDialog {
 public:
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    if (refuses) AfxThrowUserException();
  }
  bool refuses = true;
};

// The bar that holds the tabs hears which tab and page became current.
class CTabbedBar : public CDialog {
 public:
  LRESULT OnTabChanged(WPARAM tab, LPARAM page) {
    changes.push_back({int(tab), reinterpret_cast<HWND>(page)});
    return 0;
  }
  std::vector<std::pair<int, HWND>> changes;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTabbedBar, CDialog)
  ON_MESSAGE(CXTabCtrl::kMsgTabChanged, &CTabbedBar::OnTabChanged)
END_MESSAGE_MAP()

// Clicking the other tab of the toolkit's tabs: a page that refuses keeps its tab; once it lets
// go the other page shows and the bar hears of it.
TEST(GuiFloatingBarTabView, ARefusingPageKeepsItsTabOnTheToolkitsTabs) {
  CTabbedBar bar;
  ASSERT_TRUE(bar.CreateIndirect(kBarTemplate));
  CXTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 130), &bar, 1000));
  CRefusingPage drawing;
  CDialog other;
  ASSERT_TRUE(drawing.CreateIndirect(kDrawingPage, &bar));
  ASSERT_TRUE(other.CreateIndirect(kDrawingPage, &bar));
  tabs.AddTab(&drawing, "Dibujo", -1);
  tabs.AddTab(&other, "Ver", -1);
  ASSERT_TRUE(kv::WaitForIdle());
  auto* book = dynamic_cast<wxNotebook*>(tabs.GetWidget());
  ASSERT_NE(book, nullptr);

  book->SetSelection(1);  // as a click on the tab does
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_EQ(tabs.GetCurSel(), 0);
  EXPECT_EQ(book->GetSelection(), 0);
  EXPECT_TRUE(drawing.IsWindowVisible());
  EXPECT_FALSE(other.IsWindowVisible());
  EXPECT_TRUE(bar.changes.empty());

  drawing.refuses = false;
  book->SetSelection(1);
  ASSERT_TRUE(kv::WaitForIdle());
  EXPECT_EQ(tabs.GetCurSel(), 1);
  EXPECT_FALSE(drawing.IsWindowVisible());
  EXPECT_TRUE(other.IsWindowVisible());
  EXPECT_EQ(bar.changes, (std::vector<std::pair<int, HWND>>{{1, other.m_hWnd}}));
  bar.DestroyWindow();
}

}  // namespace
