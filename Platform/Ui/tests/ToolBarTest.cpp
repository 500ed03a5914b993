// Tool bars without a display: buttons from a template, tips from the string table, update
// handlers on idle, and clicks reaching the owner as commands.
#include <gtest/gtest.h>

#include "Platform/Core/Module.h"
#include "Platform/Ui/ToolBar.h"

namespace {

// The three ids are consecutive because the owner's ON_COMMAND_RANGE covers everything from
// ID_NUEVO to ID_ELIMINAR, 32931 to 32933.
constexpr UINT ID_NUEVO = 32931, ID_DUPLICAR = 32932, ID_ELIMINAR = 32933;
constexpr UINT kButtons[] = {ID_NUEVO, ID_DUPLICAR, ID_SEPARATOR, ID_ELIMINAR};
// The text before the line break is the description and the text after it the tip. The last entry
// has no break, so its button gets an empty tip.
constexpr kv::StringEntry kStrings[] = {{ID_NUEVO, "Crea un estilo nuevo\nNuevo"},
                                        {ID_DUPLICAR, "Duplica el estilo seleccionado\nDuplicar"},
                                        {ID_ELIMINAR, "Sin línea de consejo"}};

// Keeps the commands in order of arrival, so a test can see both which clicks got through and
// which did not. canDelete is read again at each update of the ID_ELIMINAR button.
class COwner : public CWnd {
 public:
  std::vector<UINT> commands;
  bool canDelete = false;

 protected:
  void OnCommandId(UINT id) { commands.push_back(id); }
  void OnUpdateEliminar(CCmdUI* ui) { ui->Enable(canDelete); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwner, CWnd)
  ON_COMMAND_RANGE(ID_NUEVO, ID_ELIMINAR, &COwner::OnCommandId)
  ON_UPDATE_COMMAND_UI(ID_ELIMINAR, &COwner::OnUpdateEliminar)
END_MESSAGE_MAP()

TEST(ToolBarTest, ButtonsTipsStatesAndCommands) {
  // The bar's tips come from this string table, so the module is put in scope before the bar is
  // loaded.
  kv::Module module("ToolBarTest", {kStrings, {}});
  kv::ModuleScope scope(module);
  COwner owner;
  ASSERT_TRUE(owner.CreateEx(0, "Dialog", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  CMFCDialogToolBar bar;
  ASSERT_TRUE(bar.Create(&owner));
  ASSERT_TRUE(bar.LoadToolBar({32, 32, kButtons}));
  EXPECT_EQ(bar.GetCount(), 4);
  // Separators count as positions: the one at index 2 pushes ID_ELIMINAR to 3.
  EXPECT_EQ(bar.CommandToIndex(ID_ELIMINAR), 3);
  EXPECT_EQ(bar.GetButtonStyle(2), TBBS_SEPARATOR);
  EXPECT_EQ(bar.GetButtonTip(0), "Nuevo");
  EXPECT_EQ(bar.GetButtonTip(3), "");

  // On idle the owner's update handlers decide; a button nobody handles stays enabled here.
  owner.SendMessageToDescendants(WM_IDLEUPDATECMDUI, FALSE);
  EXPECT_EQ(bar.GetButtonStyle(3) & TBBS_DISABLED, TBBS_DISABLED);
  EXPECT_EQ(bar.GetButtonStyle(1) & TBBS_DISABLED, 0u);
  kv::PressToolButton(bar.m_hWnd, 3);  // disabled: nothing
  kv::PressToolButton(bar.m_hWnd, 1);
  // Setting the flag does not enable the button by itself; the idle message has to run the update
  // handler before the next press.
  owner.canDelete = true;
  owner.SendMessageToDescendants(WM_IDLEUPDATECMDUI, FALSE);
  kv::PressToolButton(bar.m_hWnd, 3);
  // Three presses leave two commands, since the first one met a disabled button.
  EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_DUPLICAR, ID_ELIMINAR}));
}

}  // namespace

namespace {

constexpr UINT ID_FILE_SAVE = 0xE103, kSinOrden = UINT(-1), ID_SIN_CONSEJO = 32940;

TEST(ToolBarTest, DialogBarHitTestGivesTheTipAndItsDescription) {
  constexpr kv::StringEntry strings[] = {{ID_FILE_SAVE, "Guarda el documento actual\nGuardar"},
                                         {ID_SIN_CONSEJO, "Sin línea de consejo"}};
  kv::Module module("ToolBarHitTest", {strings, {}});
  kv::ModuleScope scope(module);
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Dialog", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CMFCDialogToolBar bar;
  ASSERT_TRUE(bar.Create(&owner));
  const UINT buttons[] = {ID_FILE_SAVE, ID_SEPARATOR, kSinOrden, ID_SIN_CONSEJO};
  ASSERT_TRUE(bar.LoadToolBar({16, 15, buttons}));
  // This button has no string entry, so its tip is taken from its caption, without the ampersand.
  bar.SetButtonText(2, "&Abrir");
  auto centre = [&](int index) { return bar.GetItemRect(index).CenterPoint(); };

  struct Case {
    int index;
    INT_PTR id;
    const char* tip;
    const char* description;
  };
  // The expected id is the command for a button with a tip, 0 for the kSinOrden button, which has
  // a caption to show, and -1 where there is no tip.
  const Case cases[] = {{0, ID_FILE_SAVE, "Guardar", "Guarda el documento actual"},
                        {1, -1, "", ""},  // a separator is no button
                        {2, 0, "Abrir", ""},
                        {3, -1, "", ""}};  // a string without a tip line
  for (const Case& c : cases) {
    // Declared anew for each case, so text from one hit cannot pass for the result of the next.
    TOOLINFO info;
    EXPECT_EQ(bar.OnToolHitTest(centre(c.index), &info), c.id) << c.index;
    EXPECT_EQ(info.text, c.tip) << c.index;
    EXPECT_EQ(info.description, c.description) << c.index;
  }
  TOOLINFO info;
  ASSERT_EQ(bar.OnToolHitTest(centre(0), &info), INT_PTR(ID_FILE_SAVE));
  EXPECT_EQ(CRect(info.rect), bar.GetItemRect(0));
  EXPECT_EQ(info.hwnd, bar.m_hWnd);
  EXPECT_EQ(bar.OnToolHitTest(CPoint(bar.GetItemRect(3).right + 5, 2), &info), -1);  // past the last button

  // The setting is static and reaches beyond this bar, so it is turned on again before the test
  // ends.
  CMFCToolBar::SetShowTooltips(FALSE);
  EXPECT_EQ(bar.OnToolHitTest(centre(0), &info), -1);
  CMFCToolBar::SetShowTooltips(TRUE);
}

TEST(ToolBarTest, AVerticalBarStacksItsButtonsAndIsAsWideAsOne) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Dialog", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&owner));
  const UINT buttons[] = {ID_FILE_SAVE, ID_SEPARATOR, ID_SIN_CONSEJO};
  ASSERT_TRUE(bar.LoadToolBar({16, 15, buttons}));
  const CSize button = bar.GetItemRect(0).Size();
  // Expected sizes are built from the measured button, with 8 for the separator along the bar and
  // 4 extra across it. If a button were 23 by 22, the last one would span x 31 to 54 in a bar of
  // 54 by 26; upright, it would span y 30 to 52 in a bar of 27 by 52.
  const struct {
    bool vertical;
    CRect last;
    CSize whole;
  } layouts[] = {
      {false, CRect(button.cx + 8, 0, 2 * button.cx + 8, button.cy), CSize(2 * button.cx + 8, button.cy + 4)},
      {true, CRect(0, button.cy + 8, button.cx, 2 * button.cy + 8), CSize(button.cx + 4, 2 * button.cy + 8)},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.vertical);
    // The same bar is switched from one layout to the other, so its rectangles must follow the new
    // direction without reloading the buttons.
    bar.SetVertical(layout.vertical);
    EXPECT_EQ(bar.IsVertical(), layout.vertical);
    EXPECT_EQ(bar.GetItemRect(2), layout.last);
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, !layout.vertical), layout.whole);
    EXPECT_EQ(bar.HitTest(layout.last.CenterPoint()), 2);
    // The separator has a rectangle and an index of its own, yet a point inside it hits nothing.
    EXPECT_EQ(bar.HitTest(bar.GetItemRect(1).CenterPoint()), -1) << "a separator is no button";
  }
}

}  // namespace
