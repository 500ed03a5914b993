#pragma once
// 32-bit node handles of the current document: an index into a table of nodes plus the
// generation of the document, so a handle is never a pointer and a stale one finds nothing.
#include <pugixml.hpp>

#include <cstdint>
#include <vector>

#include "Platform/Core/Types.h"

namespace xml {

class CHandleTable {
 public:
  // Forgets every handle; handles given out before never name a node again (for 255 documents).
  void Reset();

  // The node's handle, the same one each time it is asked; 0 for no node or a full table.
  DWORD HandleOf(pugi::xml_node node);
  // The node a handle names; an empty node for 0, unknown, stale or forgotten handles.
  pugi::xml_node NodeOf(DWORD handle) const {
    if ((handle >> kIndexBits) != m_generation) return pugi::xml_node();
    DWORD index = handle & kIndexMask;
    if (index == 0 || index > m_nodes.size()) return pugi::xml_node();
    return m_nodes[index - 1];
  }

  // Forgets the handles of a subtree that is about to be freed (the root itself too when asked).
  void ForgetSubtree(pugi::xml_node root, bool includeRoot);

  std::size_t Count() const { return m_count + (m_nodes.size() - m_indexados); }

 private:
  static constexpr int kIndexBits = 24;
  static constexpr std::size_t kRun = 64;  // slots kept in address order together (the table holds 1024 or more)
  static constexpr DWORD kIndexMask = (DWORD(1) << kIndexBits) - 1;

  void Forget(pugi::xml_node node);
  // The slot of the node's object in m_slots, or the empty slot where it would go.
  std::size_t Find(const void* object) const;
  void Grow();
  std::size_t Home(const void* object) const;
  // Files the handles given out since the last time in m_slots.
  void Indexa();

  std::vector<pugi::xml_node> m_nodes;  // slot i is handle index i + 1
  // A walk of a parsed document asks for its nodes in the order the parser laid them out, so a
  // node past every one with a handle has none yet: it takes the next handle without a look in
  // m_slots, and the handles from m_indexados on are filed there only when a node at a lower
  // address is asked for (or forgotten).
  std::size_t m_indexados = 0;
  std::uintptr_t m_mayor = 0;  // the highest node address with a handle
  // Handles by node address, open addressing with linear probing: a walk asks for every node it
  // passes, and a node-based map would allocate for each. A null object is an empty slot.
  struct Slot {
    const void* object = nullptr;
    DWORD handle = 0;
  };
  std::vector<Slot> m_slots;
  int m_shift = 64;  // 64 minus the bits of the slot count
  std::size_t m_count = 0;  // handles filed in m_slots
  DWORD m_generation = 1;
};

}  // namespace xml
