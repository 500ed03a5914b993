/*
 * Builds popups from a menu template and runs the command the user picks. The small helpers load
 * the template, move pieces of it into other popups and locate entries; MuestraMenuContextual then
 * tracks the finished popup and routes the result, first to the current tool, then to one
 * fallback.
 */
#include "OstrelaCAD/Tools/MenuContextual.h"

#include "OstrelaCAD/Engine/ComandosHerramienta.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/res/Menus.h"
#include "Platform/Ui/Menu.h"

namespace cad {

bool CargaMenuContextual(CMenu& menu) { return menu.LoadMenuIndirect(MenuContextual()) != FALSE; }

CString TextoRecurso(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

// The entry shares the popup's handle with menu37 rather than copying it, so menu37 has to stay
// loaded while destino is in use. Nothing is inserted when the index has no popup.
void InsertaSubmenu(CMenu& destino, UINT posicion, CMenu& menu37, int popup, UINT titulo) {
  CMenu* submenu = menu37.GetSubMenu(popup);
  if (!submenu) return;
  destino.InsertMenu(posicion, MF_BYPOSITION | MF_POPUP, UINT_PTR(submenu->GetSafeHmenu()), TextoRecurso(titulo));
}

int PosicionComando(const CMenu& popup, UINT comando) {
  for (int i = 0, n = popup.GetMenuItemCount(); i < n; ++i)
    if (popup.GetMenuItemID(i) == comando) return i;
  return -1;
}

UINT MuestraMenuContextual(CDatosGraficos& motor, CMenu& popup, CPoint cliente) {
  CWnd* vista = CWnd::FromHandle(motor.m_hWndVista);
  if (!IsWindow(motor.m_hWndVista)) return 0;
  vista->ClientToScreen(&cliente);
  CWnd* barra = motor.m_barraPropiedades && IsWindow(motor.m_barraPropiedades->GetSafeHwnd())
                    ? motor.m_barraPropiedades.get()
                    : vista;
  // TPM_RETURNCMD returns the id instead of posting WM_COMMAND, so the command runs only through
  // the routing below.
  const UINT comando =
      UINT(popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, cliente.x, cliente.y, barra));
  if (comando == 0 || EjecutaComandoHerramienta(motor, comando)) return comando;
  if (barra != vista) barra->SendMessage(WM_COMMAND, WPARAM(comando), 0);
  else motor.EjecutaComando(comando);
  return comando;
}

}  // namespace cad
