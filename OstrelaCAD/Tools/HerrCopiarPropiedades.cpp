#include "OstrelaCAD/Tools/HerrCopiarPropiedades.h"

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/Tools/SeleccionVentana.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr UINT kContinua = 40062, kTerminar = 40003;
// The tool menu's items before the continuous mode (continue, coordinates and their separators).
constexpr int kElementosOmitidos = 4;
constexpr int kPosicionCancelar = 2;

}  // namespace

int CHerrCopiarPropiedades::Activar(int interactivo) {
  m_idOrigen = 0;
  const int respuesta = CHerr::Activar(interactivo);
  if (respuesta > 0 && !m_motor.m_seleccion.empty()) m_idOrigen = m_motor.m_seleccion.front()->m_id;
  return respuesta;
}

void CHerrCopiarPropiedades::OnLButtonDown(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  const bool mayusculas = (flags & MK_SHIFT) != 0;
  std::vector<CEntidad*> elegidas;
  if (CEntidad* entidad = m_motor.BuscaEntidadEnPunto(&m_puntos[0].x)) {
    if (mayusculas) m_motor.AlternaSeleccionEntidad(entidad);
    else if (!m_motor.EstaSeleccionada(entidad)) m_motor.SeleccionaSoloEntidad(entidad);
    elegidas.push_back(entidad);
  } else {
    const bool alternar = mayusculas || m_motor.m_seleccion.empty();
    if (!cad::SeleccionaPorVentana(m_motor, punto, alternar, mayusculas, &elegidas) && !mayusculas)
      m_motor.AnulaSeleccion();
  }
  if (elegidas.empty()) return;
  m_motor.m_bufferEntidades = elegidas;
  m_motor.EnviaMensajeVista(cad::kMsgEntitiesPicked, WPARAM(elegidas.size()), LPARAM(m_idOrigen));
  m_motor.ActualizaPaneles();
}

void CHerrCopiarPropiedades::OnRButtonDown(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  CMenu menu;
  if (m_motor.GetConfigOpt(cad::kConfigNoContextMenus) || !cad::CargaMenuContextual(menu)) return;
  CMenu* popup = menu.GetSubMenu(cad::kPopupHerramienta);
  if (!popup) return;
  for (int i = 0; i < kElementosOmitidos; ++i) popup->DeleteMenu(0, MF_BYPOSITION);
  popup->CheckMenuItem(kContinua, MF_BYCOMMAND | (Comun().continua ? MF_CHECKED : MF_UNCHECKED));
  popup->ModifyMenu(kPosicionCancelar, MF_BYPOSITION | MF_STRING, kTerminar, cad::TextoRecurso(cad::IDS_TERMINAR));
  cad::MuestraMenuContextual(m_motor, *popup, punto);
}

void CHerrCopiarPropiedades::Ejecutar() {
  CHerr::Ejecutar();
  Reiniciar();
}
