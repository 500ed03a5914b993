/*
 * Answers cursor and pick searches from a flat list of entities and a box tree built beside it.
 * The tree returns positions in that list, so sorting them restores the layers' order. Both
 * searches first rebuild a stale index, then filter what the tree found. Layer visibility and
 * locks are read at search time, so changing them needs no rebuild.
 */
#include "OstrelaBIM/Document/SnapCandidateIndex.h"

#include <algorithm>

#include "OstrelaBIM/Document/SnapSearch.h"
#include "OstrelaBIM/Geometry/ScreenNeighbourhood.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/DeletedEntities.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/LayerTable.h"

namespace {

std::vector<const CLayer*> LayersOf(const CLayerTable& layers) {
  CObArray list;
  layers.ListLayers(list);
  std::vector<const CLayer*> out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) out.push_back(static_cast<const CLayer*>(list[i]));
  return out;
}

std::size_t EntityCount(const std::vector<const CLayer*>& layers) {
  std::size_t count = 0;
  for (const CLayer* layer : layers) count += std::size_t(layer->GetCount());
  return count;
}

}  // namespace

bool CSnapCandidateIndex::IsCurrentFor(const CLayerTable& layers) const {
  // Deleting one entity and adding another leaves the entity count equal, but the count of
  // deletions has moved on. A box that changes in place shows in neither count, so that case
  // relies on Invalidate.
  return m_current && m_layers == &layers && m_deletedEntities == DeletedEntityCount() &&
         m_entityCount == EntityCount(LayersOf(layers));
}

void CSnapCandidateIndex::Build(const CLayerTable& layers) {
  m_entries.clear();
  m_pickedBeyondBox.clear();
  std::vector<CBoundingCube> boxes;
  for (const CLayer* layer : LayersOf(layers))
    layer->VisitEntities([&](CEntity* entity) {
      // The size before the push is the position this entity is about to get. Entries and boxes
      // must grow in step, because box i stands for entry i.
      if (!entity->IsPickedWithinBox()) m_pickedBeyondBox.push_back(int(m_entries.size()));
      m_entries.push_back({entity, layer});
      boxes.push_back(entity->GetBox());
      return true;
    });
  m_tree.Build(boxes);
  m_layers = &layers;
  m_entityCount = m_entries.size();
  m_deletedEntities = DeletedEntityCount();
  m_current = true;
}

void CSnapCandidateIndex::Collect(const CLayerTable& layers, short pane, bool calculationOnly, POINT point,
                                  int pixels, CEntsGroup& group) {
  if (!IsCurrentFor(layers)) Build(layers);
  ReadProjectionState();
  std::vector<int> near;
  m_tree.FindNear(point, pixels, near);
  // The entries are in the layers' order.
  std::sort(near.begin(), near.end());
  for (const int index : near) {
    const Entry& entry = m_entries[std::size_t(index)];
    if (!entry.layer->IsVisible(pane) || (calculationOnly && !entry.layer->IsCalculationLayer())) continue;
    // The same test as in CollectSnapCandidates decides in the end, so the tree only narrows down
    // which entities are asked.
    if (IsSnapCandidate(*entry.entity, point, pixels)) group.Add(entry.entity);
  }
}

void CSnapCandidateIndex::CollectPickable(const CLayerTable& layers, const CScreenNeighbourhood& view,
                                          std::vector<CEntity*>& out, std::vector<CEntity*>* selected) {
  if (!IsCurrentFor(layers)) Build(layers);
  std::vector<int> pickable;
  m_tree.FindNear(view, pickable);
  // An entity drawn beyond its box may also be found by the tree. Tree results 4, 1 with 1, 7
  // added sort to 1, 1, 4, 7 and end as 1, 4, 7; unique drops only neighbours, so the sort must
  // come first.
  pickable.insert(pickable.end(), m_pickedBeyondBox.begin(), m_pickedBeyondBox.end());
  std::sort(pickable.begin(), pickable.end());
  pickable.erase(std::unique(pickable.begin(), pickable.end()), pickable.end());
  for (const int index : pickable) {
    const Entry& entry = m_entries[std::size_t(index)];
    // Taken before the layer test, so selected entities on hidden or locked layers are reported
    // too; one on an editable layer lands in both lists.
    if (selected && entry.entity->IsSelected()) selected->push_back(entry.entity);
    if (entry.layer->IsVisible(0) && !entry.layer->IsLocked(0)) out.push_back(entry.entity);
  }
}
