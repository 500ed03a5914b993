#pragma once
// The modified entities of an undo action, by id, and the record of the polylines among them
// that were filed ahead of a move, rotation, scale or mirror. Those transforms change nothing in a
// polyline but its vertices and extents, so just those are kept, packed in shared blocks, in place
// of a full copy of each; undo and redo exchange them with the drawing's, bit for bit, where
// applying the inverse transform would round.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Core/Types.h"

class CDatosGraficos;
class CEntidad;

class CCoordenadasGuardadas {
 public:
  CCoordenadasGuardadas() = default;
  CCoordenadasGuardadas(const CCoordenadasGuardadas&) = delete;
  CCoordenadasGuardadas& operator=(const CCoordenadasGuardadas&) = delete;
  ~CCoordenadasGuardadas();

  // Whether a transform of the entity changes only what is kept here: a plain polyline in the
  // drawing.
  static bool Admite(const CEntidad& entidad);
  // Whether the id is filed as modified, either way.
  bool Archivada(DWORD id) const;
  // Files the id as modified by a full copy the caller keeps.
  void ArchivaCompleta(DWORD id);
  // Files an admitted entity not filed yet by its vertices and extents.
  void Guarda(const CEntidad& entidad);
  // When the live entity is filed by its vertices and extents: a full copy of it as it was then
  // (the live one, changed since only in those, with the kept ones), and the id becomes filed by
  // that copy; otherwise null.
  std::unique_ptr<CEntidad> CopiaCompleta(const CEntidad& viva);
  // Exchanges the kept vertices and extents with those of the live entities of the same ids.
  void Intercambia(CDatosGraficos& motor);
  // Joins the kept extents into rect; the first one replaces it while primera is set.
  void UneExtensiones(double rect[4], bool& primera) const;
  // The entities filed by their vertices and extents.
  std::size_t Numero() const { return m_numero; }

 private:
  // A kept polyline, followed in its block by x, y and z of each vertex.
  struct Registro {
    DWORD id;  // 0 once filed by a full copy instead
    DWORD vertices;
    double extension[4];
    double* Coordenadas() { return reinterpret_cast<double*>(this + 1); }
  };
  struct Bloque {
    std::byte* datos;
    std::size_t tamano;
    std::size_t usado;
  };
  // 4096 ids a page: which are filed, and which of those by their coordinates.
  struct Pagina {
    std::uint64_t archivadas[64] = {};
    std::uint64_t guardadas[64] = {};
  };
  Pagina* BuscaPagina(DWORD id) const;
  Pagina& PaginaDe(DWORD id);
  Registro& NuevoRegistro(std::size_t vertices);
  template <class Funcion>
  void ParaCadaRegistro(Funcion&& funcion) const;
  Registro* BuscaRegistro(DWORD id);
  // Exchanges r's kept state with the polyline's; false when its vertex count is not the kept one.
  static bool IntercambiaCon(Registro& r, CEntidad& linea);

  std::unordered_map<DWORD, std::unique_ptr<Pagina>> m_paginas;
  mutable std::pair<DWORD, Pagina*> m_ultimaPagina{0, nullptr};
  std::vector<Bloque> m_bloques;
  std::size_t m_registros = 0;
  std::size_t m_numero = 0;
  // (id, record) sorted by id, of every record: remade when a record was added since.
  std::vector<std::pair<DWORD, Registro*>> m_indice;
};
