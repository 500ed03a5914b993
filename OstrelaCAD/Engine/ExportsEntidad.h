#pragma once
// The two shapes of the exports that answer about one entity: by id through the working-entity
// cache (the entity found becomes the working one), or about the working entity itself. Both run
// in the export frame and answer 0 when the entity is missing.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"

namespace cad {

template <typename R, typename Body>
R ConEntidad(DWORD id, Body&& body) {
  return Exportacion(R(0), [&](R& result) {
    if (!g_motor) return;
    if (CEntidad* entidad = g_motor->BuscaEntidadTrabajo(id)) result = body(*entidad);
  });
}

template <typename Body>
int ConEntidadTrabajo(Body&& body) {
  return Exportacion(0, [&](int& result) {
    if (g_motor && g_motor->m_entidadTrabajo) result = body(*g_motor->m_entidadTrabajo);
  });
}

}  // namespace cad
