#pragma once
// The rigid pipe runs of the project filed by the cells their segments cross, so finding the run
// that holds a point reads a few runs instead of all. Runs laid and deleted while the drawing is
// split are filed and taken out as that happens; "first" keeps the element list's order, since
// runs are laid at its end.
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "Kelvora/Network/elementos/Uniones.h"

class CIndiceTramos {
 public:
  explicit CIndiceTramos(const CListaElementos& elementos);
  // Whether its living runs are the list's rigid runs, in order: the splits kept it up to date.
  bool Sirve(const CListaElementos& elementos) const;

  // Files the element when it is a rigid run; runs filed later come later in the list.
  void Anadir(CElemento& elemento);
  void Quitar(const CElemento& tramo);
  // The ends of a living run as filed; false for an element not filed.
  bool Extremos(const CElemento& tramo, Punto& a, Punto& b) const;
  // The first run holding p farther than the margin from both of its ends (a and b), or null.
  CElemento* QueContiene(const Punto& p, double margen, Punto& a, Punto& b) const;

 private:
  struct Tramo {
    CElemento* elemento;
    Punto a, b;
    bool vivo;
  };
  void Archivar(CElemento& elemento, const Punto& a, const Punto& b);
  std::int64_t Celda(double v) const;
  static std::uint64_t Clave(std::int64_t columna, std::int64_t fila);

  std::vector<Tramo> m_tramos;  // in list order
  std::size_t m_vivos = 0;
  // The maps' nodes and cell lists come from one arena, freed with the index: a node each, taken
  // and given back one by one, cost more than the look-ups they serve.
  std::pmr::monotonic_buffer_resource m_memoria;
  std::pmr::unordered_map<const CElemento*, int> m_posicion{&m_memoria};
  std::pmr::unordered_map<std::uint64_t, std::pmr::vector<int>> m_celdas{&m_memoria};
  std::vector<int> m_largos;  // runs crossing too many cells, read on every query
  double m_lado = 1;
};
