// The selection list: emptying it and toggling entities in and out, with the host told of every
// change of its count.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"

void CDatosGraficos::VaciaSeleccion() {
  const std::size_t antes = m_seleccion.size();
  m_seleccion.clear();
  if (antes) EnviaMensajeVista(cad::kMsgSelectionCount, WPARAM(antes), 0);
}

void CDatosGraficos::AlternaSeleccionEntidades(const std::vector<CEntidad*>& entidades) {
  const std::size_t antes = m_seleccion.size();
  for (CEntidad* entidad : entidades) {
    if (!entidad) continue;
    const auto donde = std::find(m_seleccion.begin(), m_seleccion.end(), entidad);
    if (donde != m_seleccion.end()) m_seleccion.erase(donde);
    else m_seleccion.push_back(entidad);
  }
  if (m_seleccion.size() != antes) EnviaMensajeVista(cad::kMsgSelectionCount, WPARAM(antes), LPARAM(m_seleccion.size()));
  MarcaPanelHerramientas();
  InvalidaVista(false);  // the selection marks change with the list
  RefrescaPanelHerramientas();
}

void CDatosGraficos::SeleccionaSoloEntidad(CEntidad* entidad) {
  VaciaSeleccion();
  AlternaSeleccionEntidades({entidad});
}
