// The selection exports: its count, walk, extents and layer, and selecting entities by id.
#include <algorithm>
#include <vector>

#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// Toggles the entities in (alone: after emptying the selection) and zooms on the result when asked.
void Selecciona(const std::vector<CEntidad*>& entidades, int solo, int zoom) {
  if (solo) g_motor->VaciaSeleccion();
  g_motor->AlternaSeleccionEntidades(entidades);
  if (zoom) g_motor->ZoomSeleccion();
}

}  // namespace

KV_EXPORT int sgDameNumeroEntSel() {
  return cad::Exportacion(0, [](int& result) {
    if (g_motor) result = int(g_motor->m_seleccion.size());
  });
}

KV_EXPORT DWORD sgDamePrimeraEntSel() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    if (g_motor && !g_motor->m_seleccion.empty()) result = g_motor->m_seleccion.front()->m_id;
  });
}

KV_EXPORT DWORD sgDameSiguienteEntSel(DWORD id) {
  return cad::Exportacion(DWORD(0), [&](DWORD& result) {
    if (!g_motor) return;
    const auto& seleccion = g_motor->m_seleccion;
    const CEntidad* entidad = g_motor->BuscaEntidad(id);
    const auto donde = std::find(seleccion.begin(), seleccion.end(), entidad);
    if (entidad && donde != seleccion.end() && donde + 1 != seleccion.end()) result = (*(donde + 1))->m_id;
  });
}

KV_EXPORT int sgEstaSeleccionada(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    const auto& seleccion = g_motor->m_seleccion;
    result = std::any_of(seleccion.begin(), seleccion.end(), [&](const CEntidad* e) { return e->m_id == id; }) ? 1 : 0;
  });
}

KV_EXPORT int sgSeleccionaEntidad(DWORD id, int solo, int zoom) {
  return cad::ConEntidad<int>(id, [&](CEntidad& entidad) {
    Selecciona({&entidad}, solo, zoom);
    return 1;
  });
}

KV_EXPORT int sgSeleccionaEntidades(const DWORD* ids, int cuenta, int solo, int zoom) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || !ids) return;
    std::vector<CEntidad*> entidades;
    for (int i = 0; i < cuenta; ++i)
      if (CEntidad* entidad = g_motor->BuscaEntidad(ids[i])) entidades.push_back(entidad);
    if (entidades.empty()) return;
    Selecciona(entidades, solo, zoom);
    result = 1;
  });
}

KV_EXPORT void sgAnularSeleccion() {
  cad::ExportacionSinResultado([] {
    if (!g_motor || g_motor->m_seleccion.empty()) return;
    g_motor->VaciaSeleccion();
    g_motor->MarcaPanelHerramientas();
    g_motor->InvalidaVista(false);
    g_motor->RefrescaPanelHerramientas();
  });
}

KV_EXPORT int sgDameExtSel(double* xmin, double* ymax, double* xmax, double* ymin) {
  return cad::Exportacion(0, [&](int& result) {
    double extension[4];
    if (!g_motor || !xmin || !ymax || !xmax || !ymin || !g_motor->CalculaExtensionGrupo(g_motor->m_seleccion, extension))
      return;
    *xmin = extension[0];
    *ymax = extension[1];
    *xmax = extension[2];
    *ymin = extension[3];
    result = 1;
  });
}

KV_EXPORT DWORD sgDameCapaEntSel() {
  return cad::Exportacion(DWORD(0), [](DWORD& result) {
    if (g_motor) result = g_motor->DameCapaSeleccion();
  });
}
