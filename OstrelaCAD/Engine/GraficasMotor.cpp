// The engine keeps the charts' pictures in step with the drawing and its background.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Grafica.h"

void CDatosGraficos::ActualizaGraficas() {
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) {
      CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (entidad->EsGrafica()) static_cast<CGrafica*>(entidad)->Recalcular();
    }
  }
}
