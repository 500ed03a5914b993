// The colour index control with real widgets: its texts, the drop-down menu (nine named colours,
// "Elegir otro..." and, where allowed, by layer and by block) and the parent told of each pick with
// message 1074. The screenshots are written for a person to look at.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/ChooseColorControl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// A parent that keeps what its colour controls tell it.
class CParent : public CWnd {
 public:
  // The index is kept in a signed type so that -1 can be told apart from a large unsigned value.
  std::vector<std::pair<LONG_PTR, HWND>> told;

 protected:
  LRESULT OnIndexChanged(WPARAM wParam, LPARAM lParam) {
    told.emplace_back(LONG_PTR(wParam), reinterpret_cast<HWND>(lParam));
    // This value travels back through the control and is what SetIndex returns in the menu test.
    return 1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParent, CWnd)
  ON_MESSAGE(CChooseColorControl::kMsgIndexChanged, &CParent::OnIndexChanged)
END_MESSAGE_MAP()

class GuiChooseColorControl : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, "Frame", "Propiedades", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 320, 140, nullptr, nullptr));
  }
  void TearDown() override {
    // The menu test's hook refers to a vector local to that test, so it must not outlive it.
    // Clearing it here also covers a test that ended early.
    kv::SetPopupMenuHook({});
    parent.DestroyWindow();
  }
  void Create(CChooseColorControl& control, int x) {
    // The position also makes the id: x 10, 110 and 210 give 1210, 1310 and 1410, and a width of
    // 90 leaves a gap of 10 between neighbours.
    ASSERT_TRUE(control.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(x, 20, x + 90, 44), &parent, 1200 + x));
  }
  CParent parent;
  CColorTable table;
};

TEST_F(GuiChooseColorControl, LabelsFollowTheIndex) {
  struct Case {
    short index;
    BOOL full;
    const char* label;
  };
  // The full flag lengthens the by-block and by-layer labels and turns 3 into its name. Index 8
  // still shows its number, although the menu has a name for it, and -1 reads "Varios" either way.
  const Case cases[] = {{-1, FALSE, "Varios"}, {-1, TRUE, "Varios"},       {0, FALSE, "Blq"},    {0, TRUE, "Por bloque"},
                        {256, FALSE, "Capa"},  {256, TRUE, "Por capa"},   {3, FALSE, "3"},      {3, TRUE, "Verde"},
                        {8, TRUE, "8"},        {200, TRUE, "200"}};
  for (const Case& c : cases) {
    CChooseColorControl control(&table, c.index, TRUE, TRUE, c.full);
    EXPECT_EQ(control.GetLabel(), c.label) << c.index;
  }
  CChooseColorControl swatch(&table, 3, TRUE, TRUE, FALSE), mixed(&table, -1, TRUE, TRUE, FALSE),
      layer(&table, 256, TRUE, TRUE, TRUE);
  Create(swatch, 10);
  Create(mixed, 110);
  Create(layer, 210);
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(parent.m_hWnd, kv::test::ScreenshotPath("choose-color-control.png")));
}

TEST_F(GuiChooseColorControl, MenuPicksReachTheParentAsMessage1074) {
  CChooseColorControl control(&table, -1, TRUE, TRUE, FALSE);
  Create(control, 10);
  std::vector<CString> items;
  kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      CString text;
      menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
      items.push_back(text);
    }
    // Commands for the named colours are kFirstColor plus the colour's index, so adding 3 picks
    // index 3, the third item.
    return UINT(CChooseColorControl::kFirstColor + 3);  // "Verde"
  });
  control.OnClicked();
  EXPECT_TRUE(kv::WaitUntil([&] { return control.m_nIndex == 3; }));  // the menu's command comes through the loop
  // The empty texts are the separators, one before "Elegir otro..." and one before the by-layer
  // and by-block pair.
  EXPECT_EQ(items, (std::vector<CString>{"Rojo", "Amarillo", "Verde", "Ciano", "Azul", "Magenta", "Negro", "Gris oscuro",
                                         "Gris claro", "", "Elegir otro...", "", "Por &capa", "Por &bloque"}));
  // Sends the command straight to the control, without opening the menu. The parent must hear of
  // it just as it did of the first pick.
  control.SendMessage(WM_COMMAND, CChooseColorControl::kByLayer);
  EXPECT_EQ(control.m_nIndex, 256);
  ASSERT_EQ(parent.told.size(), 2u);
  EXPECT_EQ(parent.told[0], std::make_pair(LONG_PTR(3), control.m_hWnd));
  EXPECT_EQ(parent.told[1].first, 256);
  EXPECT_EQ(control.SetIndex(-1), 1);  // the parent's answer
  // The index is a short carried in an unsigned WPARAM; without sign extension -1 would arrive as
  // 65535.
  EXPECT_EQ(parent.told[2].first, -1);  // sign-extended
}

TEST_F(GuiChooseColorControl, WithoutByLayerTheMenuEndsWithChooseOther) {
  CChooseColorControl control(&table, 200, FALSE, TRUE, FALSE);
  Create(control, 10);
  CMenu menu;
  control.BuildMenu(menu);
  // Nine named colours, a separator and "Elegir otro..." make 11 items, which puts the last at
  // position 10.
  ASSERT_EQ(menu.GetMenuItemCount(), 11);
  CString last;
  menu.GetMenuString(10, last, MF_BYPOSITION);
  EXPECT_EQ(last, "Elegir otro...");
  // Index 200 is none of the nine named colours, so the check mark falls on the item for other
  // colours.
  EXPECT_TRUE(menu.GetMenuState(CChooseColorControl::kChooseOther, MF_BYCOMMAND) & MF_CHECKED);
}

}  // namespace
