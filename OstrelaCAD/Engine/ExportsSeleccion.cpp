// The selection exports: its count, walk, extents and layer, selecting entities by id, and the
// bulk selections (a layer, the calculation layers, the inverse), each told to the host once.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// Toggles the entities in (alone: after emptying the selection) and zooms on the result when asked.
void Selecciona(const std::vector<CEntidad*>& entidades, int solo, int zoom) {
  if (solo) g_motor->VaciaSeleccion();
  g_motor->AlternaSeleccionEntidades(entidades);
  if (zoom) g_motor->ZoomSeleccion();
}

// Puts the new list in place of the selection with one count message for the whole change.
void ReemplazaSeleccion(std::vector<CEntidad*> nueva) {
  const std::size_t antes = g_motor->m_seleccion.size();
  g_motor->m_seleccion = std::move(nueva);
  const std::size_t despues = g_motor->m_seleccion.size();
  if (despues != antes) g_motor->EnviaMensajeVista(cad::kMsgSelectionCount, WPARAM(antes), LPARAM(despues));
  g_motor->MarcaPanelHerramientas();
  g_motor->InvalidaVista(false);
  g_motor->RefrescaPanelHerramientas();
}

bool Seleccionable(const CEntidad& entidad) { return !(entidad.m_flags & (kEFlagOculta | kEFlagNoSeleccionable)); }

bool VisibleYLibre(const CCapa& capa) { return !(capa.m_flags & (kCFlagOculta | kCFlagBloqueada)); }

void AnadeSeleccionables(const CCapa& capa, std::vector<CEntidad*>& lista) {
  POSITION pos = capa.m_entidades.GetHeadPosition();
  while (pos)
    if (CEntidad* entidad = capa.m_entidades.GetNext(pos); Seleccionable(*entidad)) lista.push_back(entidad);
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

KV_EXPORT int sgSeleccionaCapa(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    const CCapa* capa = g_motor ? g_motor->BuscarCapa(id) : nullptr;
    if (!capa) return;
    std::vector<CEntidad*> nueva;
    AnadeSeleccionables(*capa, nueva);  // the layer's own hidden and locked flags do not count here
    ReemplazaSeleccion(std::move(nueva));
    result = 1;
  });
}

KV_EXPORT int sgSeleccionaTodoCalculo() {
  return cad::Exportacion(0, [](int& result) {
    if (!g_motor) return;
    std::vector<CEntidad*> nueva;
    for (const auto& capa : g_motor->m_capas)
      if ((capa->m_flags & kCFlagCalculo) && VisibleYLibre(*capa)) AnadeSeleccionables(*capa, nueva);
    ReemplazaSeleccion(std::move(nueva));
    result = 1;
  });
}

// Every entity of the visible unlocked layers that was not selected, whatever its flags.
KV_EXPORT int sgInvertirSeleccion() {
  return cad::Exportacion(0, [](int& result) {
    if (!g_motor) return;
    const std::unordered_set<const CEntidad*> antes(g_motor->m_seleccion.begin(), g_motor->m_seleccion.end());
    std::vector<CEntidad*> nueva;
    for (const auto& capa : g_motor->m_capas) {
      if (!VisibleYLibre(*capa)) continue;
      POSITION pos = capa->m_entidades.GetHeadPosition();
      while (pos)
        if (CEntidad* entidad = capa->m_entidades.GetNext(pos); !antes.contains(entidad)) nueva.push_back(entidad);
    }
    ReemplazaSeleccion(std::move(nueva));
    result = 1;
  });
}
