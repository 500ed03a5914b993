#pragma once
// 32-bit node handles of the current document: an index into a table of nodes plus the
// generation of the document, so a handle is never a pointer and a stale one finds nothing.
#include <pugixml.hpp>

#include <unordered_map>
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
  pugi::xml_node NodeOf(DWORD handle) const;

  // Forgets the handles of a subtree that is about to be freed (the root itself too when asked).
  void ForgetSubtree(pugi::xml_node root, bool includeRoot);

  std::size_t Count() const { return m_index.size(); }

 private:
  static constexpr int kIndexBits = 24;
  static constexpr DWORD kIndexMask = (DWORD(1) << kIndexBits) - 1;

  void Forget(pugi::xml_node node);

  std::vector<pugi::xml_node> m_nodes;  // slot i is handle index i + 1
  std::unordered_map<const void*, DWORD> m_index;
  DWORD m_generation = 1;
};

}  // namespace xml
