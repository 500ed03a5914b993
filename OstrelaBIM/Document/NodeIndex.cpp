#include "OstrelaBIM/Document/NodeIndex.h"

#include <algorithm>

#include "OstrelaBIM/Model/EntitySet.h"

CNodeIndex::CNodeIndex(const CEntitySet* nodes) {
  if (!nodes) return;
  nodes->VisitEntities([&](CEntity* entity) {
    CVector at;
    if (entity->IsNode() && entity->GetPoint(0, at)) m_entries.push_back({at.x, entity});
    return true;
  });
  std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.x < b.x; });
}

CEntity* CNodeIndex::FindAt(const CVector& point, double tolerance, const CEntity* skip) const {
  auto it = std::lower_bound(m_entries.begin(), m_entries.end(), point.x - tolerance,
                             [](const Entry& entry, double x) { return entry.x < x; });
  for (; it != m_entries.end() && it->x <= point.x + tolerance; ++it)
    if (it->node != skip && it->node->KindQuery49(point, tolerance)) return it->node;
  return nullptr;
}
