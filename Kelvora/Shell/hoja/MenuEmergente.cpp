#include "Kelvora/Shell/hoja/MenuEmergente.h"

namespace {

constexpr UINT kSinOrden = UINT(-1);
constexpr UINT kPrimeraOrdenSistema = 0xF000;

}  // namespace

void ActualizarMenuEmergente(CWnd* destino, CMenu* popup, UINT, BOOL menuSistema) {
  if (menuSistema || !destino || !popup) return;
  for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
    const UINT id = popup->GetMenuItemID(i);
    if (id == 0) continue;
    if (id == kSinOrden) {
      CMenu* submenu = popup->GetSubMenu(i);
      const UINT primera = submenu && submenu->GetMenuItemCount() > 0 ? submenu->GetMenuItemID(0) : 0;
      if (primera != 0 && primera != kSinOrden) UpdateMenuItemState(*popup, UINT(i), primera, *destino, FALSE);
      continue;
    }
    UpdateMenuItemState(*popup, UINT(i), id, *destino, id < kPrimeraOrdenSistema);
  }
}
