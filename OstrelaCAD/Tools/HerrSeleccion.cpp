/*
 * Turns clicks into selection changes and builds the context menu from the result. Both buttons
 * first run the base mouse move, so that m_puntos[0] holds the world point used to find an entity.
 * The left button ends by offering the selection frame for dragging; the right button settles the
 * selection before it decides which menu items apply.
 */
#include "OstrelaCAD/Tools/HerrSeleccion.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/Tools/SeleccionVentana.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr UINT kCortar = 57635, kCopiar = 57634, kPropiedades = 40008, kComandoSimbolo = 33312;

}  // namespace

void CHerrSeleccion::OnLButtonDown(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  const bool habiaSeleccion = !m_motor.m_seleccion.empty();
  const bool mayusculas = (flags & MK_SHIFT) != 0;
  // Read before anything changes: with nothing selected, or with Shift down, a click toggles
  // instead of replacing the selection.
  const bool alternar = !habiaSeleccion || mayusculas;
  if (CEntidad* entidad = m_motor.BuscaEntidadEnPunto(&m_puntos[0].x)) {
    if (alternar) m_motor.AlternaSeleccionEntidad(entidad);
    else if (!m_motor.PuntoEnRectanguloSeleccion(punto)) m_motor.SeleccionaSoloEntidad(entidad);
  } else if (!m_motor.PuntoEnRectanguloSeleccion(punto)) {
    // Without Shift, a window step that returns false clears the selection; with Shift it is kept.
    if (!cad::SeleccionaPorVentana(m_motor, punto, alternar, mayusculas) && !mayusculas) m_motor.AnulaSeleccion();
  }
  if (!m_motor.m_seleccion.empty()) m_motor.ArrastraMarcoSeleccion(punto);
}

void CHerrSeleccion::OnRButtonDown(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  const bool mayusculas = (flags & MK_SHIFT) != 0;
  if (mayusculas || !m_motor.PuntoEnRectanguloSeleccion(punto)) {
    CEntidad* entidad = m_motor.BuscaEntidadEnPunto(&m_puntos[0].x);
    // With Shift this clears the selection even inside its rectangle, if no entity lies under the
    // cursor.
    if (!entidad) m_motor.AnulaSeleccion();
    else if (mayusculas) m_motor.AlternaSeleccionEntidad(entidad);
    else if (!m_motor.EstaSeleccionada(entidad)) m_motor.SeleccionaSoloEntidad(entidad);
  }
  if (m_motor.GetConfigOpt(cad::kConfigNoContextMenus)) return;
  CMenu menu;
  if (!cad::CargaMenuContextual(menu)) return;
  CMenu* popup = menu.GetSubMenu(cad::kPopupSeleccion);
  if (!popup) return;
  if (m_motor.m_seleccion.empty()) {
    for (UINT comando : {kCopiar, kCortar, kPropiedades}) popup->EnableMenuItem(comando, MF_BYCOMMAND | MF_GRAYED);
  } else if (m_motor.EstadoGFlag(cad::kGFlagMenuEditCommands)) {
    // With Properties at position 5, the submenu goes in at 5 and the separator at 6, ahead of
    // Properties.
    const UINT antes = UINT(cad::PosicionComando(*popup, kPropiedades));
    cad::InsertaSubmenu(*popup, antes, menu, cad::kPopupEdicion, cad::IDS_MENU_EDICION);
    popup->InsertMenu(antes + 1, MF_BYPOSITION | MF_SEPARATOR);
  }
  const bool herramientasDibujo = m_motor.EstadoGFlag(cad::kGFlagMenuDrawingTools);
  bool repetir = false;
  // Tool ids up to kHerrVertices are not offered for repetition.
  if (const CHerr* ultima = m_motor.m_idUltimaHerr > kHerrVertices ? m_motor.BuscaHerramienta(m_motor.m_idUltimaHerr) : nullptr) {
    // The symbol tool must open its dialog again, which only the repeat command does.
    const UINT comando = ultima->DameComando() == kComandoSimbolo ? kComandoRepetir : ultima->DameComando();
    popup->InsertMenu(0, MF_BYPOSITION | MF_STRING, comando, AfxFormatString1(kComandoRepetir, ultima->DameNombre()));
    repetir = true;
  }
  if (herramientasDibujo) {
    if (repetir) popup->InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR);
    // The position is looked up after the repeat item and its separator went in at the top,
    // because they shift the entries below.
    const UINT antes = UINT(cad::PosicionComando(*popup, kCortar));
    cad::InsertaSubmenu(*popup, antes, menu, cad::kPopupNuevo, cad::IDS_MENU_NUEVO);
    popup->InsertMenu(antes + 1, MF_BYPOSITION | MF_SEPARATOR);
  } else if (repetir) {
    popup->InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR);
  }
  cad::MuestraMenuContextual(m_motor, *popup, punto);
}
