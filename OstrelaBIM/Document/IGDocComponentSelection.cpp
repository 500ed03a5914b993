// The selection narrowed to one part of the entity selected alone, among the parts that the model
// holds as entities of their own: a wall's openings in the order the wall keeps them, the bars of
// the structural member a bar belongs to in chain order.
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Group.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

std::vector<CEntity*> ComponentsOf(const CEntity& entity, const CGroupTable& members) {
  std::vector<CEntity*> parts;
  if (const auto* wall = dynamic_cast<const CWall*>(&entity)) {
    parts.assign(wall->GetOpenings().begin(), wall->GetOpenings().end());
  } else if (CGroup* member = members.FindGroupOf(entity.GetHandle())) {
    CEntsGroup bars;
    member->CollectAll(bars);
    parts = bars.Entities();
  }
  return parts;
}

}  // namespace

bool CIGDoc::SelectComponentOfSelection(int index) {
  const std::vector<int>& order = m_selection.GetSelectionOrder();
  if (order.size() != 1 || index < 0) return false;
  const CEntity* entity = m_layers.FindEntity(order.front());
  if (!entity) return false;
  const std::vector<CEntity*> parts = ComponentsOf(*entity, m_groups);
  if (index >= int(parts.size())) return false;
  CEntity* part = parts[std::size_t(index)];
  if (CGroup* member = m_groups.FindGroupOf(part->GetHandle())) member->SetCurrentHandle(part->GetHandle());
  ClearSelection(1);
  SelectEntity(part);
  UpdateAllViews(nullptr);
  return true;
}
