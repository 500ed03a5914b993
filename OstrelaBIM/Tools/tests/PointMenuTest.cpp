// The right-button menu of the drawing tools: the split-while-drawing item only where a tool
// offers it, the last item as "&Terminar" in continuous mode with no point given (still ending
// the tool), and no menu while Ctrl hands the click to the dynamic view.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Tools/tests/ToolTestScene.h"

namespace {

constexpr UINT kCancel = 40007;

class PointMenuTest : public ToolScene {
 protected:
  void TearDown() override {
    kv::SetPopupMenuHook(nullptr);
    ToolScene::TearDown();
  }
  // The lines of the menu a right click opens (none when no menu opens), and the command of its
  // last item.
  std::vector<CString> RightClick(UINT flags = 0) {
    std::vector<CString> lines;
    kv::SetPopupMenuHook([&](CMenu& menu, CPoint) -> UINT {
      lines = MenuLines(menu);
      lastCommand = menu.GetMenuItemID(menu.GetMenuItemCount() - 1);
      return 0u;
    });
    Move(5, 5, flags);
    view.OnRButtonDown(flags | MK_RBUTTON, Pixel(5, 5));
    kv::SetPopupMenuHook(nullptr);
    return lines;
  }
  UINT lastCommand = 0;
};

TEST_F(PointMenuTest, SplitWhileDrawingOnlyWhereTheToolOffersIt) {
  const struct {
    int tool;
    bool split;
  } cases[] = {{5, false}, {4, true}, {7, true}, {17, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    Start(c.tool);
    const std::vector<CString> lines = RightClick();
    ASSERT_FALSE(lines.empty());
    const auto split = std::find(lines.begin(), lines.end(), CString("&Partir al dibujar"));
    EXPECT_EQ(split != lines.end(), c.split);
    if (split != lines.end()) {
      EXPECT_EQ(*(split + 1), CString("-")) << "a separator after it";
    }
    EXPECT_EQ(lines.back(), CString("&Cancelar"));
    EXPECT_EQ(lastCommand, kCancel);
  }
}

TEST_F(PointMenuTest, InContinuousModeTheLastItemReadsFinishAndStillEndsTheTool) {
  Start(5);
  ContinuousTool() = 1;
  const std::vector<CString> lines = RightClick();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), CString("&Terminar"));
  ASSERT_EQ(lastCommand, kCancel);
  doc.RouteViewCommand(view, lastCommand, nullptr, false);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  EXPECT_EQ(ContinuousTool(), 0);
}

TEST_F(PointMenuTest, ARightClickWithCtrlOpensNoMenu) {
  Start(4);
  EXPECT_TRUE(RightClick(MK_CONTROL).empty());
  EXPECT_EQ(Current()->GetToolNumber(), 4);
}

}  // namespace
