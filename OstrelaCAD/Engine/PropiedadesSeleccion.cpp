// What the engine shows of the selection after an edit: its frame, the common draw properties the
// property bar and the tool panel present, and the host told when they change.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"

namespace {

// A panel object can outlive its window, so both are tested.
bool EsVentana(const CWnd* ventana) { return ventana && IsWindow(ventana->GetSafeHwnd()); }

bool MismasPropiedades(const tagLOGDRAWPROP& a, const tagLOGDRAWPROP& b) {
  return a.colorLinea == b.colorLinea && a.estiloLinea == b.estiloLinea && a.colorRelleno == b.colorRelleno &&
         a.estiloRelleno == b.estiloRelleno;
}

}  // namespace

// The result speaks for the property bar alone: without its window it is 0, even if the tool panel
// was refreshed.
int CDatosGraficos::ActualizaPaneles() {
  if (EsVentana(m_panelHerramientas.get())) {
    MarcaPanelHerramientas();
    m_panelHerramientas->RefrescarPropiedades();
  }
  if (!EsVentana(m_barraPropiedades.get())) return 0;
  ActualizaPropiedadesActuales();
  m_barraPropiedades->ActualizarControles(*this);
  return 1;
}

// Starts from the first entity's values and marks what differs in a later one: layer 0, property
// -1, hyperlink empty. A mark stays once set: line colours 3, 5, 3 end as -1.
CDatosGraficos::PropiedadesComunes CDatosGraficos::DamePropiedadesSeleccion() const {
  PropiedadesComunes comunes;
  // With nothing selected, the current layer and drawing properties stand in.
  if (m_seleccion.empty()) {
    comunes.capa = m_capaActual ? m_capaActual->m_id : 0;
    comunes.props = m_propiedadesActuales;
    return comunes;
  }
  auto capaDe = [](const CEntidad* e) { return e->m_capa ? e->m_capa->m_id : DWORD(0); };
  const CEntidad* primera = m_seleccion.front();
  comunes.capa = capaDe(primera);
  comunes.props = primera->m_props;
  comunes.hipervinculo = primera->m_hipervinculo;
  for (const CEntidad* e : m_seleccion) {
    if (capaDe(e) != comunes.capa) comunes.capa = 0;
    short tagLOGDRAWPROP::*const campos[] = {&tagLOGDRAWPROP::colorLinea, &tagLOGDRAWPROP::estiloLinea,
                                             &tagLOGDRAWPROP::colorRelleno, &tagLOGDRAWPROP::estiloRelleno};
    for (auto campo : campos)
      if (e->m_props.*campo != comunes.props.*campo) comunes.props.*campo = -1;
    if (e->m_hipervinculo != comunes.hipervinculo) comunes.hipervinculo.Empty();
  }
  return comunes;
}

int CDatosGraficos::ActualizaPropiedadesActuales(PropiedadesComunes* salida) {
  const PropiedadesComunes comunes = DamePropiedadesSeleccion();
  // Filled before the early return, so the caller gets the values even when nothing changed.
  if (salida) *salida = comunes;
  // The hyperlink is not compared, so a change in it alone sends no message.
  if (comunes.capa == m_capaAnunciada && MismasPropiedades(comunes.props, m_propiedadesSeleccionOActual)) return 1;
  // Stored before the message goes out, so a handler that calls back here finds nothing new and
  // does not send it again.
  m_capaAnunciada = comunes.capa;
  m_propiedadesSeleccionOActual = comunes.props;
  EnviaMensajeVista(cad::kMsgSelectionProperties, 0, 0);
  return 1;
}
