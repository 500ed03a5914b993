#include <gtest/gtest.h>

#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/ToolTipCtrl.h"

namespace {

// The control keeps its delays, colours, width and margins; the unset ones are the platform's.
TEST(ToolTipCtrlTest, KeepsItsDelaysColoursAndMargins) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Owner", "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&owner, TTS_ALWAYSTIP));
  EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 500);
  EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), 5000);
  EXPECT_EQ(tip.GetDelayTime(TTDT_RESHOW), 100);
  EXPECT_EQ(tip.GetTipBkColor(), GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(tip.GetTipTextColor(), GetSysColor(COLOR_INFOTEXT));
  EXPECT_EQ(tip.GetMaxTipWidth(), -1);

  tip.SetDelayTime(TTDT_AUTOPOP, 0x7FFF);
  tip.SetDelayTime(TTDT_INITIAL, 300);
  tip.SetDelayTime(TTDT_RESHOW, 250);
  EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), 0x7FFF);
  EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 300);
  EXPECT_EQ(tip.GetDelayTime(TTDT_RESHOW), 250);
  tip.SetDelayTime(TTDT_AUTOMATIC, 200);  // all three from the initial one
  EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), 2000);
  EXPECT_EQ(tip.GetDelayTime(TTDT_RESHOW), 40);
  tip.SetDelayTime(TTDT_INITIAL, -1);
  EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 500);

  tip.SetTipBkColor(RGB(1, 2, 3));
  tip.SetTipTextColor(RGB(4, 5, 6));
  EXPECT_EQ(tip.GetTipBkColor(), RGB(1, 2, 3));
  EXPECT_EQ(tip.GetTipTextColor(), RGB(4, 5, 6));
  EXPECT_EQ(tip.SetMaxTipWidth(480), -1);
  EXPECT_EQ(tip.SetMaxTipWidth(-5), 480);
  EXPECT_EQ(tip.GetMaxTipWidth(), -1);
  tip.SetMargin(CRect(1, 2, 3, 4));
  RECT margins{};
  tip.GetMargin(margins);
  EXPECT_EQ(CRect(margins), CRect(1, 2, 3, 4));
  EXPECT_FALSE(tip.IsWindowVisible());
}

}  // namespace
