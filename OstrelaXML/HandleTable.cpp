#include "OstrelaXML/HandleTable.h"

namespace xml {

void CHandleTable::Reset() {
  m_nodes.clear();
  m_index.clear();
  m_generation = m_generation >= 0xFF ? 1 : m_generation + 1;
}

DWORD CHandleTable::HandleOf(pugi::xml_node node) {
  if (!node) return 0;
  auto found = m_index.find(node.internal_object());
  if (found != m_index.end()) return found->second;
  if (m_nodes.size() >= kIndexMask) return 0;
  m_nodes.push_back(node);
  DWORD handle = (m_generation << kIndexBits) | DWORD(m_nodes.size());
  m_index.emplace(node.internal_object(), handle);
  return handle;
}

pugi::xml_node CHandleTable::NodeOf(DWORD handle) const {
  if ((handle >> kIndexBits) != m_generation) return pugi::xml_node();
  DWORD index = handle & kIndexMask;
  if (index == 0 || index > m_nodes.size()) return pugi::xml_node();
  return m_nodes[index - 1];
}

void CHandleTable::Forget(pugi::xml_node node) {
  auto found = m_index.find(node.internal_object());
  if (found == m_index.end()) return;
  m_nodes[(found->second & kIndexMask) - 1] = pugi::xml_node();
  m_index.erase(found);
}

void CHandleTable::ForgetSubtree(pugi::xml_node root, bool includeRoot) {
  if (!root || m_index.empty()) return;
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
