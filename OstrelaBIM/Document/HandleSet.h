#pragma once
// CHandleSet: entity handles (never 0) in one open-addressed table. A move of many entities asks
// it tens of thousands of times, so it keeps no node per handle and probes in place.
#include <cstddef>
#include <vector>

class CHandleSet {
 public:
  explicit CHandleSet(std::size_t expected) {
    std::size_t size = 16;
    while (size < expected * 2) size *= 2;
    m_slots.assign(size, 0);
  }
  explicit CHandleSet(const std::vector<int>& handles) : CHandleSet(handles.size()) {
    for (int handle : handles) Insert(handle);
  }
  // False when the handle was there already.
  bool Insert(int handle) {
    int& slot = m_slots[SlotOf(handle)];
    if (slot == handle) return false;
    slot = handle;
    return true;
  }
  bool Contains(int handle) const { return m_slots[SlotOf(handle)] == handle; }

 private:
  // The slot of the handle, or the empty slot where it would go.
  std::size_t SlotOf(int handle) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = (std::size_t(unsigned(handle)) * 2654435761u) & mask;
    while (m_slots[at] != 0 && m_slots[at] != handle) at = (at + 1) & mask;
    return at;
  }
  std::vector<int> m_slots;
};
