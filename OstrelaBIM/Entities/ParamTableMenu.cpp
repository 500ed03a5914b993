/*
 * Builds the popup afresh on each call, lets the target's update handlers set the state of its
 * items, then tracks it so the choice reaches the owner as a command.
 */
#include "OstrelaBIM/Entities/ParamTableMenu.h"

#include "Platform/Ui/Menu.h"

namespace param_table_menu {

void Show(CCmdTarget& target, CWnd& owner, CPoint point) {
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kImportCsv, "Importar CSV...");
  menu.AppendMenu(MF_STRING, kExportCsv, "Exportar CSV...");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kTextList, "Listado TXT...");
  UpdateMenuCommandStates(menu, target, FALSE);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, &owner);
}

}  // namespace param_table_menu
