#pragma once
// Items filed by a 3D position in cells wider than the coincidence tolerance (1e-8), so that
// positions that coincide within it lie in the same or a neighbouring cell: tolerant searches
// without comparing every pair. Cell numbers are doubles, so no coordinate overflows them.
// Clouds file millions of items: the cells are one open-addressed table and the items of a cell
// a chain through one array, so filing an item allocates nothing of its own.
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

class PointCells {
 public:
  PointCells() = default;
  // Filed and searched by x and y alone, for plan positions: a search then looks at a quarter of
  // the cells (at most four, mostly one) that a search in space would.
  struct InPlan {};
  explicit PointCells(InPlan) : m_plan(true) {}
  void Reserve(std::size_t items) {
    if (2 * items > m_slots.size()) Rehash(std::bit_ceil(2 * items));
    m_entries.reserve(items);
  }
  void Add(const CVector& at, int item) {
    if (2 * (m_used + 1) > m_slots.size()) Rehash(m_slots.empty() ? 64 : 2 * m_slots.size());
    const std::uint64_t key = Hash(CellOf(at));
    Slot& slot = m_slots[FindSlot(key)];
    if (slot.first < 0) {
      slot.key = key;
      slot.first = item;
      ++m_used;
      return;
    }
    m_entries.push_back({item, slot.head});
    slot.head = int(m_entries.size() - 1);
  }
  // Calls visit(item) for every item filed in the cells that the box of the coincidence
  // tolerance around `at` touches (the caller checks the tolerance): mostly one cell.
  template <typename Visit>
  void ForEachNear(const CVector& at, Visit&& visit) const {
    if (m_used == 0) return;
    const Cell low = CellOf(CVector(at.x - kEpsilon, at.y - kEpsilon, at.z - kEpsilon));
    const Cell high = CellOf(CVector(at.x + kEpsilon, at.y + kEpsilon, at.z + kEpsilon));
    // The box is narrower than a cell: one or two cell numbers an axis.
    const int nx = high.x != low.x ? 2 : 1, ny = high.y != low.y ? 2 : 1, nz = high.z != low.z ? 2 : 1;
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j)
        for (int k = 0; k < nz; ++k) {
          const Slot& slot = m_slots[FindSlot(Hash({i ? high.x : low.x, j ? high.y : low.y, k ? high.z : low.z}))];
          if (slot.first < 0) continue;
          visit(slot.first);
          for (int e = slot.head; e >= 0; e = m_entries[std::size_t(e)].next) visit(m_entries[std::size_t(e)].item);
        }
  }

 private:
  static constexpr double kCell = 1e-6;
  struct Cell {
    double x, y, z;
  };
  // A cell's first item lives in its slot (most cells hold one), further ones in the chain. Cells
  // are told apart by their 64-bit hash: two that share one share a slot, which only adds items
  // the caller's tolerance test turns away.
  struct Slot {
    std::uint64_t key = 0;
    int first = -1;  // -1 for a free slot
    int head = -1;   // the cell's last filed entry beyond the first, or -1
  };
  struct Entry {
    int item;
    int next;  // the entry filed before it in the same cell, or -1
  };
  // Whole cell numbers as doubles end in long runs of zero bits: each is mixed in whole.
  static std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
  }
  std::uint64_t Hash(const Cell& c) const {
    std::uint64_t h = Mix(std::bit_cast<std::uint64_t>(c.x));
    h = Mix(h ^ std::bit_cast<std::uint64_t>(c.y));
    return m_plan ? h : Mix(h ^ std::bit_cast<std::uint64_t>(c.z));
  }
  // +0.0 turns -0.0 into 0.0, so that a cell has one key.
  Cell CellOf(const CVector& v) const {
    return {std::floor(v.x / kCell) + 0.0, std::floor(v.y / kCell) + 0.0, m_plan ? 0.0 : std::floor(v.z / kCell) + 0.0};
  }
  // The slot of the cell's key, or the free slot where it would go (the table is never full).
  std::size_t FindSlot(std::uint64_t key) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = std::size_t(key) & mask;
    while (m_slots[i].first >= 0 && m_slots[i].key != key) i = (i + 1) & mask;
    return i;
  }
  void Rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(m_slots);
    for (const Slot& slot : old)
      if (slot.first >= 0) m_slots[FindSlot(slot.key)] = slot;
  }

  std::vector<Slot> m_slots;  // a power of two, at most half in use
  std::vector<Entry> m_entries;
  std::size_t m_used = 0;
  bool m_plan = false;
};
