#pragma once
// Points filed in square cells whose side is at least the distance asked about: a point within that
// distance of another lies in the other's cell or in one of the eight around it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "Kelvora/Network/elementos/Uniones.h"

class CRejillaPuntos {
 public:
  explicit CRejillaPuntos(double lado) : m_lado(lado) {}

  void Anadir(const Punto& p, int indice) { m_celdas[Clave(Columna(p.x), Columna(p.y))].push_back(indice); }
  // Calls visita with every index filed in p's cell and the eight around it, cell by cell.
  template <typename Visita>
  void Cerca(const Punto& p, Visita&& visita) const {
    const std::int64_t columna = Columna(p.x), fila = Columna(p.y);
    for (std::int64_t c = columna - 1; c <= columna + 1; ++c)
      for (std::int64_t f = fila - 1; f <= fila + 1; ++f)
        if (const auto celda = m_celdas.find(Clave(c, f)); celda != m_celdas.end())
          for (int indice : celda->second) visita(indice);
  }

 private:
  // Far or non-finite coordinates share the outermost cells, which only costs time.
  std::int64_t Columna(double v) const {
    constexpr double kMaxima = double(1 << 30);
    const double celda = std::floor(v / m_lado);
    return std::isnan(celda) ? 0 : std::int64_t(std::clamp(celda, -kMaxima, kMaxima));
  }
  static std::uint64_t Clave(std::int64_t columna, std::int64_t fila) {
    return (std::uint64_t(columna) << 32) ^ (std::uint64_t(fila) & 0xFFFFFFFF);
  }

  double m_lado;
  std::pmr::monotonic_buffer_resource m_memoria;  // the cells and their lists, freed with the grid
  std::pmr::unordered_map<std::uint64_t, std::pmr::vector<int>> m_celdas{&m_memoria};
};
