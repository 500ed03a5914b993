/*
 * Keeps a copy of each node's position sorted by x, so a look-up visits only the strip within the
 * tolerance in x and lets the node's own test settle the rest. The order is fixed at construction:
 * after nodes move, the index has to be built again.
 */
#include "OstrelaBIM/Document/NodeIndex.h"

#include <algorithm>

#include "OstrelaBIM/Document/HandleSet.h"
#include "OstrelaBIM/Model/EntitySet.h"

// A null set gives an empty index, in which look-ups find nothing.
CNodeIndex::CNodeIndex(const CEntitySet* nodes) {
  if (!nodes) return;
  m_entries.reserve(std::size_t(nodes->GetCount()));
  nodes->VisitEntities([&](CEntity* entity) {
    Add(*entity);
    return true;
  });
  Sort();
}

CNodeIndex::CNodeIndex(const std::vector<CEntity*>& nodes) {
  m_entries.reserve(nodes.size());
  for (CEntity* entity : nodes) Add(*entity);
  Sort();
}

void CNodeIndex::Add(CEntity& entity) {
  CVector at;
  if (entity.IsNode() && entity.GetPoint(0, at)) m_entries.push_back({at, entity.GetHandle(), &entity});
}

void CNodeIndex::Sort() {
  // Nodes often come in x order already (a line of them moved together).
  const auto byX = [](const Entry& a, const Entry& b) { return a.at.x < b.at.x; };
  if (!std::is_sorted(m_entries.begin(), m_entries.end(), byX)) std::sort(m_entries.begin(), m_entries.end(), byX);
}

// Returns the first match in x order, not the nearest. For x = 5 and a tolerance of 0.1 it walks
// entries from 4.9 to 5.1.
CEntity* CNodeIndex::FindAt(const CVector& point, double tolerance, const CEntity* skip) const {
  auto it = std::lower_bound(m_entries.begin(), m_entries.end(), point.x - tolerance,
                             [](const Entry& entry, double x) { return entry.at.x < x; });
  for (; it != m_entries.end() && it->at.x <= point.x + tolerance; ++it)
    if (it->node != skip && it->node->KindQuery49(point, tolerance)) return it->node;
  return nullptr;
}

bool CNodeIndex::HasOtherNodeAt(std::size_t index, double tolerance) const {
  const CVector& at = m_entries[index].at;
  // The test comes before the decrement, so the walk starts at index - 1 and stops at entry 0
  // without reading past the front.
  for (std::size_t i = index; i-- > 0 && m_entries[i].at.x >= at.x - tolerance;)
    if (m_entries[i].node->KindQuery49(at, tolerance)) return true;
  for (std::size_t i = index + 1; i < m_entries.size() && m_entries[i].at.x <= at.x + tolerance; ++i)
    if (m_entries[i].node->KindQuery49(at, tolerance)) return true;
  return false;
}

std::vector<int> CNodeIndex::FindNodesOnOthers(const CHandleSet& candidates, double tolerance) const {
  std::vector<int> found;
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (candidates.Contains(m_entries[i].handle) && HasOtherNodeAt(i, tolerance)) found.push_back(m_entries[i].handle);
  return found;
}
