#include "OstrelaXML/HandleTable.h"

#include <algorithm>
#include <cstdint>

namespace xml {

void CHandleTable::Reset() {
  m_nodes.clear();
  m_indexados = 0;
  m_mayor = 0;
  // The slots are kept, emptied: the next document is most often the same file again. Opening
  // one releases twice; the second finds them empty.
  if (m_count) std::fill(m_slots.begin(), m_slots.end(), Slot());
  m_count = 0;
  m_generation = m_generation >= 0xFF ? 1 : m_generation + 1;
}

std::size_t CHandleTable::Home(const void* object) const {
  // The parser lays nodes (64 bytes each) side by side in its pages, and walks ask for them in that
  // order: the nodes of one 4 KB stretch keep their order in a run of 64 slots, so a walk touches
  // the table a cache line at a time instead of once at random per node. The runs are spread by the
  // top bits of a multiplicative hash, which also keeps the regular steps of the pages apart.
  const auto address = std::uint64_t(reinterpret_cast<std::uintptr_t>(object));
  const std::size_t run = std::size_t(((address >> 12) * 0x9E3779B97F4A7C15ull) >> m_shift) & ~std::size_t(kRun - 1);
  return run | std::size_t((address >> 6) & (kRun - 1));
}

std::size_t CHandleTable::Find(const void* object) const {
  const std::size_t mask = m_slots.size() - 1;
  std::size_t slot = Home(object);
  while (m_slots[slot].object && m_slots[slot].object != object) slot = (slot + 1) & mask;
  return slot;
}

void CHandleTable::Grow() {
  std::vector<Slot> old = std::move(m_slots);
  m_slots.assign(old.empty() ? 1024 : 2 * old.size(), Slot());
  m_shift = 64;
  for (std::size_t size = m_slots.size(); size > 1; size >>= 1) --m_shift;
  for (const Slot& entry : old)
    if (entry.object) m_slots[Find(entry.object)] = entry;
}

DWORD CHandleTable::HandleOf(pugi::xml_node node) {
  if (!node) return 0;
  const void* object = node.internal_object();
  const auto address = reinterpret_cast<std::uintptr_t>(object);
  if (address > m_mayor) {
    if (m_nodes.size() >= kIndexMask) return 0;
    m_nodes.push_back(node);
    m_mayor = address;
    return (m_generation << kIndexBits) | DWORD(m_nodes.size());
  }
  Indexa();
  // At most half full, so a probe ends soon at an empty slot.
  if (2 * (m_count + 1) > m_slots.size()) Grow();
  std::size_t slot = Find(object);
  if (m_slots[slot].object) return m_slots[slot].handle;
  if (m_nodes.size() >= kIndexMask) return 0;
  m_nodes.push_back(node);
  m_indexados = m_nodes.size();
  DWORD handle = (m_generation << kIndexBits) | DWORD(m_nodes.size());
  m_slots[slot] = {object, handle};
  ++m_count;
  return handle;
}

void CHandleTable::Indexa() {
  for (; m_indexados < m_nodes.size(); ++m_indexados) {
    if (2 * (m_count + 1) > m_slots.size()) Grow();
    const void* object = m_nodes[m_indexados].internal_object();
    m_slots[Find(object)] = {object, (m_generation << kIndexBits) | DWORD(m_indexados + 1)};
    ++m_count;
  }
}

void CHandleTable::Forget(pugi::xml_node node) {
  Indexa();
  if (m_slots.empty()) return;
  std::size_t slot = Find(node.internal_object());
  if (!m_slots[slot].object) return;
  m_nodes[(m_slots[slot].handle & kIndexMask) - 1] = pugi::xml_node();
  m_slots[slot] = Slot();
  --m_count;
  // Entries probed past the freed slot move back into it where their home allows, so every
  // entry stays reachable from its home without markers for removed ones.
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t next = (slot + 1) & mask; m_slots[next].object; next = (next + 1) & mask) {
    std::size_t home = Home(m_slots[next].object);
    // The entry stays when its home is cyclically in (slot, next].
    bool stays = slot <= next ? (slot < home && home <= next) : (slot < home || home <= next);
    if (stays) continue;
    m_slots[slot] = m_slots[next];
    m_slots[next] = Slot();
    slot = next;
  }
}

void CHandleTable::ForgetSubtree(pugi::xml_node root, bool includeRoot) {
  Indexa();
  if (!root || m_count == 0) return;
  if (includeRoot) Forget(root);
  // Iterative preorder, so a deep document cannot exhaust the stack.
  pugi::xml_node node = root.first_child();
  while (node) {
    Forget(node);
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && node != root && !node.next_sibling()) node = node.parent();
    if (!node || node == root) break;
    node = node.next_sibling();
  }
}

}  // namespace xml
