/*
 * Delegates the popup's item states to the platform, ignoring the menu position.
 */
#include "Kelvora/Shell/hoja/MenuEmergente.h"

#include "Platform/Ui/PopupMenuCmdUI.h"

void ActualizarMenuEmergente(CWnd* destino, CMenu* popup, UINT, BOOL menuSistema) {
  UpdatePopupMenuCmdUI(destino, popup, menuSistema);
}
