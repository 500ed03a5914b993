// Tool bars without a display: buttons from a template, tips from the string table, update
// handlers on idle, and clicks reaching the owner as commands.
#include <gtest/gtest.h>

#include "Platform/Core/Module.h"
#include "Platform/Ui/ToolBar.h"

namespace {

constexpr UINT ID_NUEVO = 32931, ID_DUPLICAR = 32932, ID_ELIMINAR = 32933;
constexpr UINT kButtons[] = {ID_NUEVO, ID_DUPLICAR, ID_SEPARATOR, ID_ELIMINAR};
constexpr kv::StringEntry kStrings[] = {{ID_NUEVO, "Crea un estilo nuevo\nNuevo"},
                                        {ID_DUPLICAR, "Duplica el estilo seleccionado\nDuplicar"},
                                        {ID_ELIMINAR, "Sin línea de consejo"}};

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
  kv::Module module("ToolBarTest", {kStrings, {}});
  kv::ModuleScope scope(module);
  COwner owner;
  ASSERT_TRUE(owner.CreateEx(0, "Dialog", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  CMFCDialogToolBar bar;
  ASSERT_TRUE(bar.Create(&owner));
  ASSERT_TRUE(bar.LoadToolBar({32, 32, kButtons}));
  EXPECT_EQ(bar.GetCount(), 4);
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
  owner.canDelete = true;
  owner.SendMessageToDescendants(WM_IDLEUPDATECMDUI, FALSE);
  kv::PressToolButton(bar.m_hWnd, 3);
  EXPECT_EQ(owner.commands, (std::vector<UINT>{ID_DUPLICAR, ID_ELIMINAR}));
}

}  // namespace
