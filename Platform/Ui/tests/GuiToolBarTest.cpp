// The tool bars on the toolkit's: a plain bar's tip is the label, the newer framework's bars show
// the description under it.
#include <gtest/gtest.h>

#include "Platform/Core/Module.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

constexpr UINT kButtons[] = {32931, 0, 32932};
constexpr kv::StringEntry kStrings[] = {{32931, "Crea una capa\nNueva capa"}, {32932, "Sin etiqueta"}};

TEST(GuiToolBarTest, TipsShowTheLabelAndOnNewerBarsTheDescription) {
  kv::Module module("GuiToolBarTest", {kStrings, {}});
  kv::ModuleScope scope(module);
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Capas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 140), nullptr, 0));
  CToolBar plain;
  CMFCDialogToolBar newer;
  ASSERT_TRUE(plain.Create(&frame));
  ASSERT_TRUE(newer.Create(&frame));
  plain.LoadToolBar({16, 16, kButtons});
  newer.LoadToolBar({16, 16, kButtons});
  frame.ShowWindow(SW_SHOW);
  kv::ProcessEvents(50);
  auto* plainTools = dynamic_cast<wxToolBar*>(plain.GetWidget());
  auto* newerTools = dynamic_cast<wxToolBar*>(newer.GetWidget());
  ASSERT_TRUE(plainTools && newerTools);
  EXPECT_EQ(plainTools->GetToolShortHelp(32931), wxString("Nueva capa"));
  EXPECT_EQ(newerTools->GetToolShortHelp(32931), wxString("Nueva capa\nCrea una capa"));
  EXPECT_EQ(newerTools->GetToolShortHelp(32932), wxString()) << "no label, no tip";
  frame.DestroyWindow();
}

}  // namespace
