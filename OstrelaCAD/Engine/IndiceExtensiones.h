#pragma once
// The index of entity extents the snap search and the paint share: a uniform grid over the drawing,
// so a search near the cursor, or a view zoomed in, reads the entities of a few cells instead of
// every entity's extents. It is built from the
// layers on the first search after a change of the drawing (CDatosGraficos::CambiaDibujo, or a
// layer set or entity count that no longer matches) and answers exactly what a walk of the layers
// would, in the same order.
#include <cstdint>
#include <vector>

#include "Platform/Core/Types.h"

class CCapa;
class CDatosGraficos;
class CEntidad;

namespace cad {

class CIndiceExtensiones {
 public:
  // Entities of the visible layers (the calculation layers only, when asked) whose current extents
  // meet the rectangle (xmin, ymax, xmax, ymin): later layers first and, within a layer, later
  // entities first. Hidden entities never take part.
  void Busca(const CDatosGraficos& motor, const double rect[4], bool soloCalculo, std::vector<CEntidad*>& lista);
  // What a paint of the rectangle draws, in drawing order: the visible entities of the visible
  // layers whose extents meet it, layers as listed and entities as in their layer. A rectangle over
  // much of the drawing, or the first paint after a change, walks the layers instead of searching.
  void APintar(const CDatosGraficos& motor, const double rect[4], std::vector<CEntidad*>& lista);

 private:
  struct Entrada {
    CEntidad* entidad;
    // The entity's place in the walk of the layers when built: its place in its layer's list, and
    // the number that marks it seen.
    std::uint32_t orden;
  };
  struct CapaIndexada {
    const CCapa* capa;
    INT_PTR entidades;
    bool operator==(const CapaIndexada&) const = default;
  };

  struct Candidato {
    std::size_t capa;  // the layer's place in the drawing order
    std::uint32_t orden;
    CEntidad* entidad;
  };

  // Whether the rectangle reads few enough cells of the grid last built (any grid, when none is)
  // that a search beats a walk of the layers.
  bool Conviene(const double rect[4]) const;
  // The candidates of a search, unsorted, into m_candidatos.
  void Reune(const CDatosGraficos& motor, const double rect[4], bool soloCalculo);
  // The cell columns and rows a rectangle reads, either way round.
  void Celdas(const double rect[4], int& c0, int& c1, int& f0, int& f1) const;
  bool AlDia(const CDatosGraficos& motor) const;
  void Construye(const CDatosGraficos& motor);
  std::vector<CapaIndexada> Capas(const CDatosGraficos& motor) const;
  // The cell column or row of a coordinate, clamped to the grid.
  int Columna(double x) const;
  int Fila(double y) const;

  bool m_construido = false;
  unsigned long m_cambios = 0;
  std::vector<CapaIndexada> m_capas;  // sorted by layer, as built
  double m_xmin = 0, m_ymin = 0, m_anchoCelda = 1, m_altoCelda = 1;
  int m_columnas = 0, m_filas = 0;
  // Cell c holds m_entradas[m_inicioCelda[c] .. m_inicioCelda[c + 1]).
  std::vector<std::uint32_t> m_inicioCelda;
  std::vector<Entrada> m_entradas;
  // Entities searched every time: extents over many cells, or not a finite ordered rectangle.
  std::vector<Entrada> m_siempre;
  // A search's stamp per entity (by its walk place), so an entity over several cells is taken once.
  std::vector<std::uint32_t> m_visto;
  std::uint32_t m_busqueda = 0;
  // The drawing's change count at the last paint.
  unsigned long m_cambiosPintados = 0;
  // Kept between searches so that a search allocates nothing once they have grown.
  std::vector<const CCapa*> m_ordenCapas;
  std::vector<Candidato> m_candidatos;
};

}  // namespace cad
