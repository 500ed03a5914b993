/*
 * One table ties each command to its menu text and list style, and both the menu and the command
 * lookup read it, so a new view is added there.
 */
#include "OstrelaCAD/Tools/VistasLista.h"

#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"

namespace cad {
namespace {

struct VistaLista {
  UINT comando;
  const char* texto;
  DWORD vista;
};
constexpr VistaLista kVistas[] = {
    {kComandoIconos, "Iconos", LVS_ICON},
    {kComandoIconosPequenos, "Iconos pequeños", LVS_SMALLICON},
    {kComandoLista, "Lista", LVS_LIST},
    {kComandoDetalle, "Detalle", LVS_REPORT},
};

}  // namespace

// On false, vista keeps the value the caller gave it.
bool VistaDeComando(UINT comando, DWORD& vista) {
  for (const VistaLista& v : kVistas)
    if (v.comando == comando) {
      vista = v.vista;
      return true;
    }
  return false;
}

UINT MenuVistasLista(CWnd& ventana, CPoint punto, DWORD vista) {
  CMenu menu;
  menu.CreatePopupMenu();
  for (const VistaLista& v : kVistas) menu.AppendMenu(MF_STRING, v.comando, v.texto);
  for (const VistaLista& v : kVistas)
    if (v.vista == vista) menu.CheckMenuRadioItem(kComandoIconos, kComandoDetalle, v.comando, MF_BYCOMMAND);
  // TPM_RETURNCMD makes the call return the choice instead of sending it to the window as a
  // command.
  constexpr UINT kModo = TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD;
  return UINT(menu.TrackPopupMenu(kModo, punto.x, punto.y, &ventana));
}

void RehaceListaEnVista(CListCtrl& lista, CWnd& padre, UINT id, DWORD estilo, DWORD vista) {
  CRect lugar;
  // The place has to be read before the window is destroyed, and in the parent's coordinates,
  // which Create expects. The new list starts empty.
  lista.GetWindowRect(&lugar);
  padre.ScreenToClient(&lugar);
  lista.DestroyWindow();
  lista.Create(estilo | vista, lugar, &padre, id);
}

}  // namespace cad
