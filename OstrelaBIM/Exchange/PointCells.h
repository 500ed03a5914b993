#pragma once
// Items filed by a 3D position in cells wider than the coincidence tolerance, so that positions
// that coincide within it lie in neighbouring cells: tolerant searches without comparing every
// pair. Cell numbers are doubles, so no coordinate overflows them (far out, neighbours share a
// cell, which only makes it slower).
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

class PointCells {
 public:
  void Add(const CVector& at, int item) { m_cells[CellOf(at)].push_back(item); }
  // Calls visit(item) for every item filed in the cells around at (the caller checks the tolerance).
  template <typename Visit>
  void ForEachNear(const CVector& at, Visit&& visit) const {
    const Cell centre = CellOf(at);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dz = -1; dz <= 1; ++dz) {
          const auto found = m_cells.find({centre.x + dx, centre.y + dy, centre.z + dz});
          if (found == m_cells.end()) continue;
          for (const int item : found->second) visit(item);
        }
  }

 private:
  static constexpr double kCell = 1e-6;
  struct Cell {
    double x, y, z;
    bool operator==(const Cell& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
  };
  struct CellHash {
    std::size_t operator()(const Cell& c) const {
      std::uint64_t h = std::bit_cast<std::uint64_t>(c.x);
      h = h * 0x9E3779B97F4A7C15ull ^ std::bit_cast<std::uint64_t>(c.y);
      h = h * 0x9E3779B97F4A7C15ull ^ std::bit_cast<std::uint64_t>(c.z);
      return std::size_t(h ^ (h >> 29));
    }
  };
  // +0.0 turns -0.0 into 0.0, so that a cell has one key.
  static Cell CellOf(const CVector& v) {
    return {std::floor(v.x / kCell) + 0.0, std::floor(v.y / kCell) + 0.0, std::floor(v.z / kCell) + 0.0};
  }

  std::unordered_map<Cell, std::vector<int>, CellHash> m_cells;
};
