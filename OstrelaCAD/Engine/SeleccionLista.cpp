// The selection list: emptying it and toggling entities in and out, with the host told of every
// change of its count.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"

// Neither repaints nor refreshes the panels: callers follow it with TrasCambioSeleccion. The
// message goes out after clearing, so the list is already empty when the host hears of it.
void CDatosGraficos::VaciaSeleccion() {
  const std::size_t antes = m_seleccion.size();
  m_seleccion.clear();
  if (antes) EnviaMensajeVista(cad::kMsgSelectionCount, WPARAM(antes), 0);
}

void CDatosGraficos::AnulaSeleccion() {
  if (m_seleccion.empty()) return;
  VaciaSeleccion();
  TrasCambioSeleccion(1);
}

// The current properties are updated before the bar, which fills its controls from this engine.
void CDatosGraficos::TrasCambioSeleccion(int redibujo) {
  MarcaPanelHerramientas();
  RedibujaSeleccion(redibujo);
  RefrescaPanelHerramientas();
  if (m_barraPropiedades && IsWindow(m_barraPropiedades->GetSafeHwnd())) {
    ActualizaPropiedadesActuales();
    m_barraPropiedades->ActualizarControles(*this);
  }
}

void CDatosGraficos::AlternaSeleccionEntidad(CEntidad* entidad, int redibujo) {
  AlternaSeleccionEntidades({entidad}, redibujo);
}

void CDatosGraficos::AlternaSeleccionEntidades(const std::vector<CEntidad*>& entidades, int redibujo) {
  const std::size_t antes = m_seleccion.size();
  m_seleccion.Alterna(entidades);
  // Swapping one entity for another keeps the count, so no message is sent, yet the view and
  // panels still refresh.
  if (m_seleccion.size() != antes) EnviaMensajeVista(cad::kMsgSelectionCount, WPARAM(antes), LPARAM(m_seleccion.size()));
  TrasCambioSeleccion(redibujo);
}

void CDatosGraficos::SeleccionaSoloEntidad(CEntidad* entidad, int redibujo) {
  SeleccionaSoloEntidades({entidad}, redibujo);
}

void CDatosGraficos::SeleccionaSoloEntidades(const std::vector<CEntidad*>& entidades, int redibujo) {
  // Emptying first turns the toggle into a plain selection. Replacing three entities with one
  // sends two messages, 3 to 0 and 0 to 1, where ReemplazaSeleccion sends only 3 to 1.
  VaciaSeleccion();
  AlternaSeleccionEntidades(entidades, redibujo);
}

void CDatosGraficos::ReemplazaSeleccion(const std::vector<CEntidad*>& nueva, bool avisarSiempre) {
  const std::size_t antes = m_seleccion.size();
  m_seleccion.AsignaDistintas(nueva);  // every caller hands a walk of the layers: no entity twice
  const std::size_t despues = m_seleccion.size();
  // With avisarSiempre the host gets a message even when both counts are equal.
  if (avisarSiempre || despues != antes) EnviaMensajeVista(cad::kMsgSelectionCount, WPARAM(antes), LPARAM(despues));
  TrasCambioSeleccion(1);
}
