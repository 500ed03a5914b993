#pragma once
// Items filed by a 3D position in cells wider than the coincidence tolerance (1e-8), so that
// positions that coincide within it lie in the same or a neighbouring cell: tolerant searches
// without comparing every pair. Cell numbers are doubles, so no coordinate overflows them.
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
  // Calls visit(item) for every item filed in the cells that the box of the coincidence
  // tolerance around `at` touches (the caller checks the tolerance): mostly one cell.
  template <typename Visit>
  void ForEachNear(const CVector& at, Visit&& visit) const {
    const Cell low = CellOf(CVector(at.x - kEpsilon, at.y - kEpsilon, at.z - kEpsilon));
    const Cell high = CellOf(CVector(at.x + kEpsilon, at.y + kEpsilon, at.z + kEpsilon));
    // The box is narrower than a cell: one or two cell numbers an axis.
    const int nx = high.x != low.x ? 2 : 1, ny = high.y != low.y ? 2 : 1, nz = high.z != low.z ? 2 : 1;
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j)
        for (int k = 0; k < nz; ++k) {
          const auto found = m_cells.find({i ? high.x : low.x, j ? high.y : low.y, k ? high.z : low.z});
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
  // Whole cell numbers as doubles end in long runs of zero bits: each is mixed in whole.
  static std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
  }
  struct CellHash {
    std::size_t operator()(const Cell& c) const {
      std::uint64_t h = Mix(std::bit_cast<std::uint64_t>(c.x));
      h = Mix(h ^ std::bit_cast<std::uint64_t>(c.y));
      return std::size_t(Mix(h ^ std::bit_cast<std::uint64_t>(c.z)));
    }
  };
  // +0.0 turns -0.0 into 0.0, so that a cell has one key.
  static Cell CellOf(const CVector& v) {
    return {std::floor(v.x / kCell) + 0.0, std::floor(v.y / kCell) + 0.0, std::floor(v.z / kCell) + 0.0};
  }

  std::unordered_map<Cell, std::vector<int>, CellHash> m_cells;
};
