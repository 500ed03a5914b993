#pragma once
// The id maps of every entity kind, and which of them hold entries: a look-up by id asks the maps in
// the order of the kinds, and most kinds of a drawing have no entity at all.
#include <cstdint>

#include "OstrelaCAD/Engine/MapaEntidades.h"
#include "OstrelaCAD/Entities/Entidad.h"

class CMapasEntidades {
 public:
  CMapasEntidades() {
    for (int tipo = 0; tipo < kNumeroTipos; ++tipo) m_mapas[tipo].Vigila(&m_ocupados, std::uint32_t(1) << tipo);
  }
  CMapasEntidades(const CMapasEntidades&) = delete;
  CMapasEntidades& operator=(const CMapasEntidades&) = delete;

  CMapaEntidades& operator[](int tipo) { return m_mapas[tipo]; }
  const CMapaEntidades& operator[](int tipo) const { return m_mapas[tipo]; }
  CMapaEntidades* begin() { return m_mapas; }
  CMapaEntidades* end() { return m_mapas + kNumeroTipos; }

  // The entity of the id in the first map, in the order of the kinds, that files it, and that map's
  // kind (kNumeroTipos when none does).
  CEntidad* Busca(DWORD id, int& tipo) const;
  // The kinds whose maps hold entries, one bit per kind.
  std::uint32_t Ocupados() const { return m_ocupados; }

 private:
  static_assert(kNumeroTipos <= 32);
  std::uint32_t m_ocupados = 0;
  CMapaEntidades m_mapas[kNumeroTipos];
};
