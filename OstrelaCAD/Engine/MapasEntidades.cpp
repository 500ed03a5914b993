/*
 * Finds an entity by id across the maps of all kinds, hashing the id once for the whole search.
 */
#include "OstrelaCAD/Engine/MapasEntidades.h"

#include <bit>

CEntidad* CMapasEntidades::Busca(DWORD id, int& tipo) const {
  const UINT clave = CMapaEntidades::Clave(id);
  // Each turn clears the lowest set bit: with 0b1010, map 1 is asked, then map 3.
  for (std::uint32_t ocupados = m_ocupados; ocupados; ocupados &= ocupados - 1) {
    const int t = std::countr_zero(ocupados);
    if (CEntidad* entidad = m_mapas[t].Lookup(id, clave)) {
      tipo = t;
      return entidad;
    }
  }
  tipo = kNumeroTipos;
  return nullptr;
}
