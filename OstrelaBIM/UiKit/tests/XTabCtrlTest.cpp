#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/UiKit/XTabCtrl.h"
#include "OstrelaBIM/UiKit/XTooltip.h"
#include "Platform/Core/Exception.h"
#include "Platform/Gdi/ScreenSize.h"

namespace {

// A page whose data can be made to refuse, as a page with a bad value does.
class CPage : public CWnd {
 public:
  void DoDataExchange(CDataExchange* dx) override {
    (void)dx;
    if (refuses) AfxThrowUserException();
  }
  bool refuses = false;
};

// The floating bar that holds the tabs: it hears which tab and page became current.
class CBar : public CWnd {
 public:
  LRESULT OnTabChanged(WPARAM tab, LPARAM page) {
    changes.push_back({int(tab), reinterpret_cast<HWND>(page)});
    return 0;
  }
  std::vector<std::pair<int, HWND>> changes;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBar, CWnd)
  ON_MESSAGE(CXTabCtrl::kMsgTabChanged, &CBar::OnTabChanged)
END_MESSAGE_MAP()

class XTabCtrl : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_bar.CreateEx(0, "Bar", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 260, 160), nullptr, 0));
    ASSERT_TRUE(m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 260, 160), &m_bar, 1000));
    for (CPage* page : {&m_drawing, &m_view}) {
      ASSERT_TRUE(page->CreateEx(0, "Page", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 248, 128), &m_bar, 0));
    }
    m_tabs.AddTab(&m_drawing, "Dibujo", 0);
    m_tabs.AddTab(&m_view, "Ver", 1);
  }

  // The user picks a tab: the control asks, changes, then tells.
  void Pick(int tab) {
    NMHDR header{m_tabs.m_hWnd, 1000, TCN_SELCHANGING};
    m_bar.SendMessage(WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&header));
    m_tabs.SetCurSel(tab);
    header.code = TCN_SELCHANGE;
    m_bar.SendMessage(WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&header));
    kv::PumpPostedMessages();
  }

  CBar m_bar;
  CXTabCtrl m_tabs;
  CPage m_drawing, m_view;
};

TEST_F(XTabCtrl, TheFirstPageShowsAndEveryPageLiesInThePagesPlace) {
  EXPECT_EQ(m_tabs.TabCount(), 2);
  EXPECT_TRUE(m_drawing.IsWindowVisible());
  EXPECT_FALSE(m_view.IsWindowVisible());
  EXPECT_EQ(m_tabs.PageOf(1), &m_view);
  CRect place;
  m_view.GetWindowRect(&place);
  m_bar.ScreenToClient(&place);
  EXPECT_EQ(place, CRect(2, 16, 250, 144)) << "moved, not resized";
  EXPECT_EQ(m_tabs.GetItemText(1), "Ver");
}

TEST_F(XTabCtrl, ChangingTabsValidatesTheOldPageAndTellsTheParent) {
  Pick(1);
  EXPECT_FALSE(m_drawing.IsWindowVisible());
  EXPECT_TRUE(m_view.IsWindowVisible());
  ASSERT_EQ(m_bar.changes.size(), 1u);
  EXPECT_EQ(m_bar.changes[0], std::make_pair(1, m_view.m_hWnd));

  // A page that refuses its data keeps its tab, and the parent hears nothing.
  m_view.refuses = true;
  Pick(0);
  EXPECT_EQ(m_tabs.GetCurSel(), 1);
  EXPECT_TRUE(m_view.IsWindowVisible());
  EXPECT_FALSE(m_drawing.IsWindowVisible());
  EXPECT_EQ(m_bar.changes.size(), 1u);
}

TEST_F(XTabCtrl, SelectingATabByProgram) {
  EXPECT_EQ(m_tabs.SelectTab(2), 0);
  EXPECT_EQ(m_tabs.SelectTab(-1), 0);
  EXPECT_EQ(m_tabs.SelectTab(0), 1) << "the current tab";
  EXPECT_TRUE(m_drawing.IsWindowVisible());
  m_view.refuses = m_drawing.refuses = true;  // no validation here
  EXPECT_EQ(m_tabs.SelectTab(1), 1);
  EXPECT_EQ(m_tabs.GetCurSel(), 1);
  EXPECT_FALSE(m_drawing.IsWindowVisible());
  EXPECT_TRUE(m_view.IsWindowVisible());
  kv::PumpPostedMessages();
  EXPECT_TRUE(m_bar.changes.empty());
}

// The view's tip: made with its delays and colours, a quarter of the screen wide, no margins,
// always shown and disabled.
TEST(XTooltip, TakesTheViewsDelaysAndColours) {
  CWnd view;
  ASSERT_TRUE(view.CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CXTooltip tip;
  ASSERT_TRUE(tip.Create(&view, TTS_BALLOON, 10500, 0x7FFF, 300, 250, RGB(1, 2, 3), RGB(250, 250, 200)));
  EXPECT_EQ(tip.ToolId(), 10500);
  EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), 0x7FFF);
  EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 300);
  EXPECT_EQ(tip.GetDelayTime(TTDT_RESHOW), 250);
  EXPECT_EQ(tip.GetTipTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(tip.GetTipBkColor(), RGB(250, 250, 200));
  EXPECT_EQ(tip.GetMaxTipWidth(), int(kv::gdi::ScreenSize().cx) / 4);
  RECT margins{1, 1, 1, 1};
  tip.GetMargin(margins);
  EXPECT_EQ(CRect(margins), CRect(0, 0, 0, 0));
  const DWORD style = tip.GetStyle();
  EXPECT_EQ(style & 0x08000073, 0x08000073u) << std::hex << style;
}

}  // namespace
