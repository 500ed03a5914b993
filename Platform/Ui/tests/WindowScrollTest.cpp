// A window's own scroll bars without a display: the position stays in the range less a page, and
// the bar's information tells which page regions are left at each end.
#include <gtest/gtest.h>

#include "Platform/Ui/Window.h"

namespace {

TEST(WindowScrollTest, PositionsStayInTheRangeLessAPage) {
  CWnd view;
  ASSERT_TRUE(view.CreateEx(0, "View", "", WS_POPUP | WS_VSCROLL, CRect(0, 0, 300, 300), nullptr, 0));
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 999, 100, 950, 0};
  view.SetScrollInfo(SB_VERT, &info);
  EXPECT_EQ(view.GetScrollPos(SB_VERT), 900);
  EXPECT_EQ(view.GetScrollLimit(SB_VERT), 900);
  EXPECT_EQ(view.SetScrollPos(SB_VERT, -5), 900);
  EXPECT_EQ(view.GetScrollPos(SB_VERT), 0);
  SCROLLINFO read{sizeof read, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(view.GetScrollInfo(SB_VERT, &read));
  EXPECT_EQ(read.nMax, 999);
  EXPECT_EQ(read.nPage, 100u);
  EXPECT_EQ(view.GetScrollPos(SB_HORZ), 0);  // the other bar keeps its own state
  EXPECT_FALSE(view.GetScrollInfo(SB_CTL, &read));
}

TEST(WindowScrollTest, TheBarsInformationShowsWhichPageRegionsAreLeft) {
  struct Case {
    DWORD style;
    int pos;
    UINT page;
    DWORD bar, pageUp, pageDown;
  };
  constexpr DWORD kGone = STATE_SYSTEM_INVISIBLE;
  const Case cases[] = {
      {WS_VSCROLL, 500, 100, 0, 0, 0},             // in the middle: all there
      {WS_VSCROLL, 0, 100, 0, kGone, 0},           // at the top: no page-up region
      {WS_VSCROLL, 900, 100, 0, 0, kGone},         // at the bottom: no page-down region
      {WS_VSCROLL, 0, 1000, kGone, kGone, kGone},  // one page holds it all: no bar
      {0, 500, 100, kGone, kGone, kGone},          // a window without the bar
  };
  for (const Case& c : cases) {
    CWnd view;
    ASSERT_TRUE(view.CreateEx(0, "View", "", WS_POPUP | c.style, CRect(0, 0, 300, 300), nullptr, 0));
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 999, c.page, c.pos, 0};
    view.SetScrollInfo(SB_VERT, &info);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(view.GetScrollBarInfo(OBJID_VSCROLL, &bar));
    EXPECT_EQ(bar.rgstate[0], c.bar) << c.pos << " " << c.page;
    EXPECT_EQ(bar.rgstate[2], c.pageUp) << c.pos << " " << c.page;
    EXPECT_EQ(bar.rgstate[4], c.pageDown) << c.pos << " " << c.page;
  }
}

TEST(WindowScrollTest, ShowingAndHidingBarsChangesTheWindowStyleAndKeepsTheirValues) {
  CWnd view;
  ASSERT_TRUE(view.CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
  view.ShowScrollBar(SB_BOTH);
  EXPECT_EQ(view.GetStyle() & (WS_HSCROLL | WS_VSCROLL), DWORD(WS_HSCROLL | WS_VSCROLL));
  view.SetScrollRange(SB_HORZ, 0, 499);
  view.SetScrollPos(SB_HORZ, 120);
  view.ShowScrollBar(SB_HORZ, FALSE);
  EXPECT_EQ(view.GetStyle() & (WS_HSCROLL | WS_VSCROLL), DWORD(WS_VSCROLL));
  EXPECT_EQ(view.GetScrollPos(SB_HORZ), 120);
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(view.GetScrollBarInfo(OBJID_HSCROLL, &bar));
  EXPECT_EQ(bar.rgstate[0], DWORD(STATE_SYSTEM_INVISIBLE));
}

}  // namespace
