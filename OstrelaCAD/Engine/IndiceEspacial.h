#pragma once
// A grid over the extents of a list of entities, for the connection searches. Candidates come back
// in list order, so a search finds what a scan of every entity would. The grid is one flat table:
// building it or asking it allocates nothing per cell.
#include <cstdint>
#include <vector>

class CEntidad;

class CIndiceEspacial {
 public:
  explicit CIndiceEspacial(const std::vector<CEntidad*>& entidades);

  // The entities whose cells meet the rectangle (xmin, ymax, xmax, ymin), in list order, into out.
  void Candidatos(const double rect[4], std::vector<CEntidad*>& out) const;

 private:
  struct Celda {
    std::uint64_t clave = 0;
    std::uint32_t inicio = kVacia;  // kVacia: a free slot
    std::uint32_t fin = 0;
  };
  static constexpr std::uint32_t kVacia = UINT32_MAX;

  long long DameCelda(double v) const;
  double Celdas(const double r[4]) const;
  // The slot of the key's cell, or the free slot where it would go.
  std::size_t Posicion(std::uint64_t clave) const;
  template <typename F>
  void Recorre(const double r[4], F&& f) const;

  const std::vector<CEntidad*>& m_entidades;
  double m_lado = 1;
  std::vector<Celda> m_tabla;          // open addressing, a power of two long
  std::vector<std::uint32_t> m_indices;  // the entities of each cell, cell after cell
  std::vector<std::uint32_t> m_grandes;  // entities over too many cells: candidates of every search
  mutable std::vector<std::uint32_t> m_encontrados;
};
