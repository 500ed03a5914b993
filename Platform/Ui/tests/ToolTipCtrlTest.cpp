#include <gtest/gtest.h>

#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/ToolTip.h"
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

// A tool's text is the tip of the window it covers while the control is active; deactivated (the
// message a view sends to hide its tip) the window shows none until activated again.
TEST(ToolTipCtrlTest, ToolsShowTheirTextOnTheirWindowWhileActive) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Owner", "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
  CToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&owner, 0));
  ASSERT_TRUE(tip.AddTool(&owner, "", CRect(0, 0, 200, 100), 7));
  EXPECT_FALSE(tip.AddTool(&owner, "again", CRect(0, 0, 10, 10), 7));
  EXPECT_FALSE(tip.AddTool(nullptr, "none", CRect(0, 0, 10, 10), 8));
  EXPECT_TRUE(kv::GetToolTip(owner.GetSafeHwnd()).IsEmpty());

  tip.UpdateTipText("Compresor\r\n7 bar", &owner, 7);
  EXPECT_EQ(kv::GetToolTip(owner.GetSafeHwnd()), "Compresor\r\n7 bar");
  tip.UpdateTipText("other tool", &owner, 9);  // no such tool: nothing changes
  EXPECT_EQ(tip.GetToolText(&owner, 7), "Compresor\r\n7 bar");

  tip.SendMessage(TTM_ACTIVATE, FALSE);
  EXPECT_FALSE(tip.IsActive());
  EXPECT_TRUE(kv::GetToolTip(owner.GetSafeHwnd()).IsEmpty());
  tip.UpdateTipText("Deposito", &owner, 7);
  EXPECT_TRUE(kv::GetToolTip(owner.GetSafeHwnd()).IsEmpty());
  tip.Activate(TRUE);
  EXPECT_EQ(kv::GetToolTip(owner.GetSafeHwnd()), "Deposito");
}

}  // namespace
