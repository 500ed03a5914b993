// The vertex tool's menu of the drawing, shown with no grip held: the clipboard, the editing
// commands, the snap kinds, the multiple-selection modes, the repeat and new-entity commands and,
// while a symbol is edited, the way out of its edition.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/HerrVertices.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr UINT kCortar = 57635, kCopiar = 57634, kPropiedades = 40008, kHipervinculo = 2606, kComandoSimbolo = 33312;
constexpr UINT kConvertirEnPuntero = 40030, kConvertirEnTexto = 40031;

// The name a command has in menus: the part of its string after the status tip.
CString NombreComando(UINT id) {
  const CString texto = cad::TextoRecurso(id);
  // "Tip\nName" has its break at 3, so Mid(4) returns "Name"; a string without a break is returned
  // whole.
  const int salto = texto.Find('\n');
  return salto < 0 ? texto : texto.Mid(salto + 1);
}

}  // namespace

void CHerrVertices::MenuDibujo(CPoint punto) {
  CHerr::OnMouseMove(Comun().teclasRaton, punto);
  const double* p = &m_puntos[0].x;
  CEntidad* entidad = m_motor.BuscaEntidadSeleccionadaEnPunto(p);
  if (!entidad) entidad = m_motor.BuscaEntidadEnPunto(p);
  // The selection is settled before the menu option is read, so a right click selects even when
  // menus are turned off. An entity already selected leaves the selection untouched, and the
  // commands then apply to all of it.
  if (!entidad) m_motor.AnulaSeleccion();
  else if (Comun().teclasRaton & MK_SHIFT) m_motor.AlternaSeleccionEntidad(entidad);
  else if (!m_motor.EstaSeleccionada(entidad)) m_motor.SeleccionaSoloEntidad(entidad);
  if (m_motor.GetConfigOpt(cad::kConfigNoContextMenus)) return;
  CMenu menu;
  if (!cad::CargaMenuContextual(menu)) return;
  CMenu* popup = menu.GetSubMenu(cad::kPopupSeleccion);
  if (!popup) return;
  const auto& seleccion = m_motor.m_seleccion;
  // Positions are looked up anew for each group because every insertion shifts the items after it.
  auto antesDe = [&](UINT comando) { return UINT(cad::PosicionComando(*popup, comando)); };
  if (!seleccion.empty() && m_motor.EstadoGFlag(cad::kGFlagMenuEditCommands)) {
    // The conversions are offered for a single entity only, each according to its class.
    if (seleccion.size() == 1) {
      const CEntidad* unica = seleccion.front();
      if (unica->EsDeClase(kClaseMTexto))
        popup->InsertMenu(0, MF_BYPOSITION | MF_STRING, kConvertirEnPuntero, NombreComando(kConvertirEnPuntero));
      else if (unica->EsDeClase(kClasePuntero))
        popup->InsertMenu(0, MF_BYPOSITION | MF_STRING, kConvertirEnTexto, NombreComando(kConvertirEnTexto));
    }
    // Taken after the possible insertion at position 0, which moves this command down by one.
    const UINT antes = antesDe(kPropiedades);
    cad::InsertaSubmenu(*popup, antes, menu, cad::kPopupEdicion, cad::IDS_MENU_EDICION);
    popup->InsertMenu(antes + 1, MF_BYPOSITION | MF_SEPARATOR);
  }
  // Copy and cut are greyed, not deleted: kCortar must stay in the menu because later insertions
  // are placed before it.
  if (seleccion.empty())
    for (UINT comando : {kCopiar, kCortar}) popup->EnableMenuItem(comando, MF_BYCOMMAND | MF_GRAYED);
  // Each insertion lands just before kPropiedades and so after the previous one, giving snaps,
  // multiple selection, separator, properties.
  cad::InsertaSubmenu(*popup, antesDe(kPropiedades), menu, cad::kPopupReferencias, cad::IDS_MENU_REFERENCIAS);
  cad::InsertaSubmenu(*popup, antesDe(kPropiedades), menu, cad::kPopupSeleccionMultiple, cad::IDS_MENU_SELECCION_MULTIPLE);
  popup->InsertMenu(antesDe(kPropiedades), MF_BYPOSITION | MF_SEPARATOR);
  if (seleccion.empty()) popup->EnableMenuItem(kPropiedades, MF_BYCOMMAND | MF_GRAYED);
  const bool herramientasDibujo = m_motor.EstadoGFlag(cad::kGFlagMenuDrawingTools);
  bool repetir = false;
  // Only a tool with an id above kHerrVertices can be repeated, and the entry is left out if the
  // engine does not find it.
  if (const CHerr* ultima = m_motor.m_idUltimaHerr > kHerrVertices ? m_motor.BuscaHerramienta(m_motor.m_idUltimaHerr) : nullptr) {
    // The symbol tool must open its dialog again, which only the repeat command does.
    const UINT comando = ultima->DameComando() == kComandoSimbolo ? kComandoRepetir : ultima->DameComando();
    const UINT antes = antesDe(kCortar);
    // The label always comes from the repeat command's string with the tool's name filled in, even
    // when the entry sends the tool's own command.
    popup->InsertMenu(antes, MF_BYPOSITION | MF_STRING, comando, AfxFormatString1(kComandoRepetir, ultima->DameNombre()));
    // With drawing tools the order is repeat, separator, new, separator, cut. Without them this
    // separator is skipped and the one further down gives repeat, separator, cut.
    if (herramientasDibujo) popup->InsertMenu(antes + 1, MF_BYPOSITION | MF_SEPARATOR);
    repetir = true;
  }
  if (!m_motor.SeleccionTieneHipervinculo()) popup->DeleteMenu(kHipervinculo, MF_BYCOMMAND);
  if (herramientasDibujo) {
    // Looked up again because the repeat entry may have pushed cut down.
    const UINT antes = antesDe(kCortar);
    cad::InsertaSubmenu(*popup, antes, menu, cad::kPopupNuevo, cad::IDS_MENU_NUEVO);
    popup->InsertMenu(antes + 1, MF_BYPOSITION | MF_SEPARATOR);
  } else if (repetir) {
    popup->InsertMenu(antesDe(kCortar), MF_BYPOSITION | MF_SEPARATOR);
  }
  // The second test also protects the name read below, which goes through the m_simboloEditado
  // pointer.
  if (m_motor.m_modoEdicionBloques && m_motor.m_simboloEditado) {
    popup->AppendMenu(MF_SEPARATOR);
    popup->AppendMenu(MF_STRING, cad::IDS_SALIR_EDICION_SIMBOLO,
                      AfxFormatString1(cad::IDS_SALIR_EDICION_SIMBOLO, m_motor.m_simboloEditado->m_nombre));
  }
  cad::MuestraMenuContextual(m_motor, *popup, punto);
}
