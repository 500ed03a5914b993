// The tool base's secondary button and coordinate entry: the tool menu with the snap kinds and the
// items the tool adds, and a typed point fed to the tool as if it had been clicked.
#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/DlgIntCoor.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/Tools/Restaura.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr UINT kCoordenadas = 40010, kContinua = 40062, kCancelar = 40007;

}  // namespace

// Returns the tool popup inside the caller's menu, or null when the option suppresses context
// menus or loading fails. Callers keep that menu alive for as long as they use the popup.
CMenu* CHerr::MenuHerramienta(CMenu& menu) const {
  if (m_motor.GetConfigOpt(cad::kConfigNoContextMenus) || !cad::CargaMenuContextual(menu)) return nullptr;
  CMenu* popup = menu.GetSubMenu(cad::kPopupHerramienta);
  if (!popup) return nullptr;
  cad::InsertaSubmenu(*popup, UINT(cad::PosicionComando(*popup, kCoordenadas)), menu, cad::kPopupReferencias,
                      cad::IDS_MENU_REFERENCIAS);
  popup->CheckMenuItem(kContinua, MF_BYCOMMAND | (Comun().continua ? MF_CHECKED : MF_UNCHECKED));
  return popup;
}

void CHerr::OnRButtonDown(UINT flags, CPoint punto) {
  // Brings the tool's points to the click position before the menu opens.
  OnMouseMove(flags, punto);
  CMenu menu;
  CMenu* popup = MenuHerramienta(menu);
  if (!popup) return;
  if (!EsContinuable()) {
    popup->DeleteMenu(kContinua, MF_BYCOMMAND);
    // The count is read after the first deletion: with 9 items left, position 7 goes, the last but
    // one.
    popup->DeleteMenu(UINT(popup->GetMenuItemCount() - 2), MF_BYPOSITION);
  }
  if (OfreceCrearCopia()) {
    // If kCancelar stands at position 6, the copy item takes 6, the separator 7, and kCancelar
    // moves to 8.
    const UINT antes = UINT(cad::PosicionComando(*popup, kCancelar));
    popup->InsertMenu(antes, MF_BYPOSITION | MF_STRING | (CrearCopia() ? MF_CHECKED : MF_UNCHECKED), cad::IDS_CREAR_COPIA,
                      cad::TextoRecurso(cad::IDS_CREAR_COPIA));
    popup->InsertMenu(antes + 1, MF_BYPOSITION | MF_SEPARATOR);
  }
  // Done after the copy item is inserted, because that step finds its place by kCancelar and this
  // one replaces that id.
  if (EsContinuable() && Comun().continua && estado == 0)
    popup->ModifyMenu(kCancelar, MF_BYCOMMAND | MF_STRING, cad::IDS_SALIR, cad::TextoRecurso(cad::IDS_SALIR));
  AnadirOpcionesMenu(&menu, popup);
  cad::MuestraMenuContextual(m_motor, *popup, punto);
}

void CHerr::IntroducirCoordenadas() {
  EstadoComun& comun = Comun();
  CDlgIntCoor dialogo(CWnd::FromHandle(m_motor.m_hWndFrame), m_puntos[0], m_puntos[1], comun.coordenadasRelativas,
                      comun.coordenadasPolares);
  if (dialogo.DoModal() != IDOK) return;
  // Stored only after OK, so the next dialog opens in the modes last accepted and a cancel changes
  // nothing.
  comun.coordenadasRelativas = dialogo.m_relativas;
  comun.coordenadasPolares = dialogo.m_polares;
  m_puntos[0] = dialogo.Punto();
  m_puntosVista[0] = MundoAVista(m_puntos[0]);
  CPoint dispositivo = m_puntosVista[0];
  // The mouse handlers take device coordinates, so the view point is converted back; without a
  // live window it is passed on as it is.
  if (IsWindow(m_motor.m_hWndVista)) CDCEx(m_motor.m_hWndVista).LPtoDP(&dispositivo);
  // A move comes before the click, as it would with the mouse, so the tool's tracking has seen the
  // point.
  OnMouseMove(kFlagsPuntoCalculado, dispositivo);
  // A typed point is never snapped.
  Restaura<int> sinReferenciaForzada(m_motor.m_refEntActual, kRefNinguna);
  OnLButtonDown(kFlagsPuntoCalculado, dispositivo);
}
