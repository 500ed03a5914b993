// The engine keeps the pictures of charts and schemas in step with the drawing and its background:
// a schema loaded before its drawing's symbols were bound is laid out again with them.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Schemas/Esquema.h"

void CDatosGraficos::ActualizaGraficas() {
  for (const auto& capa : m_capas) {
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) {
      ActualizaGrafica(*capa->m_entidades.GetNext(pos));
    }
  }
}

void CDatosGraficos::ActualizaGrafica(CEntidad& entidad) {
  if (entidad.EsGrafica()) static_cast<CGrafica&>(entidad).Recalcular();
  else if (entidad.EsEsquema()) static_cast<CEsquema&>(entidad).Regenerar();
}
