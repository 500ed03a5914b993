// The tool bars on the toolkit's: a plain bar's tip is the label, the newer framework's bars show
// the description under it.
#include <gtest/gtest.h>

#include "Platform/Core/Module.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Loads the same buttons into tool bars and reads tips, direction and pictures from the wxToolBar
// behind them. The texts come from a module's string table, which has to be in force before a bar
// is loaded. The first test compares a plain bar with a newer one; the second gives one bar three
// sets of pictures and follows which of them a button shows as the mouse enters and leaves.
constexpr UINT kButtons[] = {32931, 0, 32932};
// The part before the line break is the description, the part after it the label. The second
// string has no break, so it has a description but no label.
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
  kv::WaitForIdle();
  auto* plainTools = dynamic_cast<wxToolBar*>(plain.GetWidget());
  auto* newerTools = dynamic_cast<wxToolBar*>(newer.GetWidget());
  ASSERT_TRUE(plainTools && newerTools);
  EXPECT_EQ(plainTools->GetToolShortHelp(32931), wxString("Nueva capa"));
  // The order is turned round: the label comes first in the tip, although it is second in the
  // string.
  EXPECT_EQ(newerTools->GetToolShortHelp(32931), wxString("Nueva capa\nCrea una capa"));
  EXPECT_EQ(newerTools->GetToolShortHelp(32932), wxString()) << "no label, no tip";
  EXPECT_FALSE(newerTools->HasFlag(wxTB_VERTICAL));
  newer.SetVertical(true);
  EXPECT_TRUE(newerTools->HasFlag(wxTB_VERTICAL)) << "the toolkit's bar turns upright with ours";
  frame.DestroyWindow();
}

}  // namespace

namespace {

// A disabled button shows the bar's disabled picture; a button under the mouse its hot picture,
// until the mouse leaves it.
TEST(GuiToolBarTest, DisabledAndHotButtonsShowTheirOwnPictures) {
  kv::Module module("GuiToolBarTest", {kStrings, {}});
  kv::ModuleScope scope(module);
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Capas", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 140), nullptr, 0));
  // Declared before the bar, which is given their addresses, so they are destroyed after it.
  CImageList normal, disabled, hot;
  struct Lista {
    CImageList& list;
    DWORD colour;
  };
  // Each list has one flat colour, so a pixel tells which list a picture came from: 0xFF204080 is
  // opaque and reads back as RGB(0x20, 0x40, 0x80).
  for (const Lista& l : {Lista{normal, 0xFF204080u}, Lista{disabled, 0xFF909090u}, Lista{hot, 0xFF5080C0u}}) {
    l.list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
    // 256 pixels fill one 16 by 16 picture; two pictures serve the two buttons.
    for (int i = 0; i < 2; ++i) l.list.Add(std::vector<DWORD>(256, l.colour));
  }
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  bar.LoadToolBar({16, 16, kButtons}, &normal);
  bar.SetDisabledImageList(&disabled);
  bar.SetHotImageList(&hot);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  auto* tools = dynamic_cast<wxToolBar*>(bar.GetWidget());
  ASSERT_NE(tools, nullptr);
  // One pixel from the middle is enough to know a flat picture and keeps clear of its edges.
  auto centre = [](const wxBitmap& b) {
    const wxImage image = b.ConvertToImage();
    return RGB(image.GetRed(8, 8), image.GetGreen(8, 8), image.GetBlue(8, 8));
  };
  ASSERT_TRUE(tools->FindById(32931)->GetDisabledBitmap().IsOk());
  EXPECT_EQ(centre(tools->FindById(32931)->GetDisabledBitmap()), RGB(0x90, 0x90, 0x90));
  EXPECT_EQ(centre(tools->FindById(32931)->GetNormalBitmap()), RGB(0x20, 0x40, 0x80));
  // The event stands in for the real mouse: its integer names the button entered, and -1 below
  // says that the mouse is on none.
  wxCommandEvent enter(wxEVT_TOOL_ENTER, tools->GetId());
  enter.SetInt(32931);
  tools->ProcessWindowEvent(enter);
  // The hot picture is shown by taking the place of the normal one, so it is found in the normal
  // bitmap; leaving the button has to put the first colour back.
  EXPECT_EQ(centre(tools->FindById(32931)->GetNormalBitmap()), RGB(0x50, 0x80, 0xC0));
  enter.SetInt(-1);
  tools->ProcessWindowEvent(enter);
  EXPECT_EQ(centre(tools->FindById(32931)->GetNormalBitmap()), RGB(0x20, 0x40, 0x80));
  frame.DestroyWindow();
}

}  // namespace
