// The enumerations: the selection, the layers, a layer's entities, a category's symbols and the
// linked drawings, each handed to a host callback. A walk takes its ids first and finds each one
// again right before its call, so a callback may delete any entity or layer; one gone is skipped
// and not counted. Without a callback there is no walk: 0.
#include <vector>

#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Simbolo.h"

using cad::g_motor;

namespace {

template <typename Lista>
std::vector<DWORD> IdsDe(const Lista& lista) {
  std::vector<DWORD> ids;
  for (const auto& elemento : lista) ids.push_back(elemento->m_id);
  return ids;
}

std::vector<DWORD> IdsDeCapa(const CCapa& capa) {
  std::vector<DWORD> ids;
  POSITION pos = capa.m_entidades.GetHeadPosition();
  while (pos) ids.push_back(capa.m_entidades.GetNext(pos)->m_id);
  return ids;
}

// The walk's calls, each after its element is found again (null: gone); 0 when a call stopped it.
template <typename Buscar, typename Llamar>
int Recorre(const std::vector<DWORD>& ids, Buscar&& buscar, Llamar&& llamar) {
  int indice = 0;
  for (DWORD id : ids) {
    auto* elemento = buscar(id);
    if (!elemento) continue;
    if (!llamar(indice++, *elemento)) return 0;
  }
  return 1;
}

// A walk of entities that makes each the working entity before its call.
int RecorreEntidades(const std::vector<DWORD>& ids, FuncionEnumeracion funcion) {
  return Recorre(ids, [](DWORD id) { return g_motor->BuscaEntidad(id); }, [&](int indice, CEntidad& entidad) {
    g_motor->m_idTrabajo = entidad.m_id;
    g_motor->m_entidadTrabajo = &entidad;
    return funcion(indice, entidad.m_id) != 0;
  });
}

}  // namespace

KV_EXPORT int sgEnumSelectedEntities(FuncionEnumeracion funcion) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor && funcion) result = RecorreEntidades(IdsDe(g_motor->m_seleccion), funcion);
  });
}

KV_EXPORT int sgEnumLayers(FuncionEnumeracion funcion) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || !funcion) return;
    result = Recorre(IdsDe(g_motor->m_capas), [](DWORD id) { return g_motor->BuscarCapa(id); },
                     [&](int indice, CCapa& capa) { return funcion(indice, capa.m_id) != 0; });
  });
}

KV_EXPORT int sgEnumLayerEntities(DWORD capa, FuncionEnumeracion funcion) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || !funcion) return;
    const CCapa* encontrada = g_motor->BuscarCapa(capa);
    result = encontrada ? RecorreEntidades(IdsDeCapa(*encontrada), funcion) : 1;
  });
}

KV_EXPORT int sgEnumSymbols(const WORD& categoria, FuncionEnumeracionNombre funcion) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || !funcion) return;
    std::vector<DWORD> ids;
    for (const auto& simbolo : g_motor->m_simbolos)
      if (simbolo->m_categoria == categoria) ids.push_back(simbolo->m_id);
    result = Recorre(ids, [](DWORD id) { return g_motor->BuscarSimboloPorId(id); }, [&](int indice, CSimbolo& s) {
      const CString nombre = s.m_nombre;  // the callback may delete the symbol
      return funcion(indice, s.m_id, nombre) != 0;
    });
  });
}

KV_EXPORT int sgEnumXRefs(FuncionEnumeracionNombre funcion) {
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor || !funcion) return;
    std::vector<DWORD> ids;
    for (const auto& capa : g_motor->m_capas) {
      POSITION pos = capa->m_entidades.GetHeadPosition();
      while (pos)
        if (const CEntidad* e = capa->m_entidades.GetNext(pos); e->EsVinculo()) ids.push_back(e->m_id);
    }
    int llamadas = 0;
    Recorre(ids, [](DWORD id) { return g_motor->BuscaEntidad(id); }, [&](int indice, CEntidad& e) {
      const CString fichero = static_cast<const CEntidadVinculo&>(e).DameCamino();
      funcion(indice, e.m_id, fichero);  // its answer does not stop this walk
      ++llamadas;
      return true;
    });
    result = llamadas > 0 ? 1 : 0;
  });
}
