// Removal in two stages: a request works out what must go with the entities, unlinks it from what
// stays and asks the host (event 7); the host's RemoveEntities really removes. Also the small
// whole-model queries that removal and copying share.
#include <algorithm>
#include <unordered_set>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Model/NodeLinks.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// The entities a request removes and those that stay but lost a link, each once, in the order
// they were found.
class CEntityOrderedSet {
 public:
  bool Add(CEntity* entity) {
    if (!entity || !m_members.insert(entity).second) return false;
    m_order.push_back(entity);
    return true;
  }
  bool Contains(CEntity* entity) const { return m_members.count(entity) != 0; }
  const std::vector<CEntity*>& Entities() const { return m_order; }

 private:
  std::vector<CEntity*> m_order;
  std::unordered_set<const CEntity*> m_members;
};

// The handles of the node's elements, or of the element's nodes, taken before any link changes.
std::vector<int> ElementsOfNode(const CEntity& node) {
  std::vector<int> handles;
  for (int i = 0; i < node.NodeQuery8(); ++i) handles.push_back(node.NodeQuery9(i));
  return handles;
}
std::vector<int> NodesOfElement(const CEntity& element) {
  std::vector<int> handles;
  for (int i = 0; i < element.LineQuery14(); ++i) handles.push_back(element.LineQuery15(i));
  return handles;
}

// Surface loads, contained items and wall openings are held by the surface or wall they name.
bool IsHeldByHost(const CEntity& entity) {
  return entity.IsSurfaceLoad() || entity.IsSurfaceContained() || entity.IsWallOpening();
}

}  // namespace

struct CIGDoc::RemovalSets {
  CEntityOrderedSet removed;
  CEntityOrderedSet changed;
};

void CIGDoc::UnlinkFromNodes(CEntity& element, RemovalSets& sets) {
  for (int handle : NodesOfElement(element)) {
    CEntity* node = m_layers.FindEntity(handle);
    auto* links = dynamic_cast<INodeElements*>(node);
    if (!links) continue;
    AddObjectToUndoAction(node);
    if (!links->RemoveElement(element.GetHandle())) continue;
    if (node->NodeQuery8() > 0)
      sets.changed.Add(node);
    else
      sets.removed.Add(node);
  }
}

void CIGDoc::AddExistingTo(RemovalSets& sets, const std::vector<int>& handles) {
  for (int handle : handles)
    if (CEntity* entity = m_layers.FindEntity(handle)) sets.removed.Add(entity);
}

void CIGDoc::ReleaseFromHost(CEntity& entity, RemovalSets& sets) {
  if (entity.IsSurface()) {
    std::vector<int> contained;
    entity.GetContainedHandles(contained);
    AddExistingTo(sets, contained);
    return;
  }
  if (!IsHeldByHost(entity)) return;
  CEntity* host = m_layers.FindEntity(entity.GetContainerHandle());
  if (!host) return;
  AddObjectToUndoAction(host);
  host->DropContained(entity.GetHandle());
}

void CIGDoc::RequestRemoval(const CEntsGroup& group) {
  RemovalSets sets;
  for (CEntity* entity : group.Entities()) {
    if (!entity) continue;
    sets.removed.Add(entity);
    std::vector<int> dependents;
    entity->GetDependentHandles(dependents);
    AddExistingTo(sets, dependents);
    if (entity->IsNode()) {
      for (int handle : ElementsOfNode(*entity)) {
        CEntity* element = m_layers.FindEntity(handle);
        if (!element) continue;
        sets.removed.Add(element);
        UnlinkFromNodes(*element, sets);
      }
    } else {
      UnlinkFromNodes(*entity, sets);
    }
    ReleaseFromHost(*entity, sets);
  }
  // A node that lost one element and then its last one goes, it does not change.
  std::vector<int> changed, removed;
  for (CEntity* entity : sets.changed.Entities())
    if (!sets.removed.Contains(entity)) changed.push_back(entity->GetHandle());
  for (CEntity* entity : sets.removed.Entities()) removed.push_back(entity->GetHandle());
  // Only handles cross the events: the host may remove entities while it handles the first.
  if (!changed.empty()) {
    const CComVariant none{LONG(0)};
    FireHandles(host_event::kEntitiesChanged, std::move(changed), {&none, 1});
  }
  if (!removed.empty()) FireHandles(host_event::kRemovalRequested, std::move(removed));
}

bool CIGDoc::RemoveSelection() {
  CPtrArray selected;
  m_selection.GetEntities(selected);
  CEntsGroup group;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected.GetAt(i));
    if (entity && entity->CanBeModified()) group.Add(entity);
  }
  if (!group.GetSize()) return false;
  RequestRemoval(group);
  SetModifiedFlag();
  return true;
}

bool CIGDoc::RemoveEntityList(const int* handles, int count) {
  if (!handles || count <= 0) return false;
  CEntsGroup group;
  for (int i = 0; i < count; ++i)
    if (CEntity* entity = m_layers.FindEntity(handles[i])) group.Add(entity);
  if (!group.GetSize()) return false;
  RequestRemoval(group);
  SetModifiedFlag();
  return true;
}

bool CIGDoc::RemoveLayer(int handle, bool remove) {
  CLayer* layer = m_layers.FindLayer(handle);
  if (!layer) return true;
  if (IsMainDocument() && layer->IsLocked(0)) ViewListsDirty() |= redraw::kLockedLayers;
  CEntsGroup entities;
  layer->CollectAll(entities);
  if (entities.GetSize()) {
    RequestRemoval(entities);
    SetModifiedFlag();
  }
  if (!remove) return true;
  // The host may have removed the layer itself while it answered the request.
  layer = m_layers.FindLayer(handle);
  if (!layer) return true;
  CEntsGroup left;
  layer->CollectAll(left);
  for (CEntity* entity : left.Entities()) ForgetEntity(entity);
  m_layers.RemoveLayer(layer);
  SetModifiedFlag();
  RefreshLayersPage(1);
  MarkAllPanelPages(m_windows);
  return true;
}

bool CIGDoc::RemoveEntities(const int* handles, int count, bool notify) {
  if (!handles || count <= 0) return true;
  // The array may be the one this document passed to event 7: work on a copy.
  const std::vector<int> listed(handles, handles + count);
  if (bim::CItemAction* item = bim::CurrentRecordingItem(m_actions))
    item->RecordEntities(m_layers, listed.data(), count, bim::CItemAction::kRemovedEntities);
  m_layers.RemoveEntityReferences(listed.data(), count);
  for (int handle : listed)
    if (CEntity* entity = m_layers.FindEntity(handle)) RemoveEntityFromModel(entity);
  UpdateAllViews(nullptr);
  AfterSelectionAdded();
  m_layers.AssignNodeIndexes();
  if (notify) FireHandles(host_event::kEntitiesRemoved, listed);
  // The walls and surfaces the removed entities met.
  RebuildMarkedEntities(1);
  return true;
}

void CIGDoc::ForgetEntity(CEntity* entity) {
  if (!m_isolated.IsEmpty()) m_isolated.DetachEntity(entity);
  if (m_selection.RemoveFromSelection(entity)) m_selectionCheckState = -1;
  std::erase(m_createdEntities, entity);
  m_collected.Remove(entity);
  m_shadowCasters.Remove(entity);
  for (CEntsGroup& group : m_thumbnailGroups) group.Remove(entity);
  // Another entity may have the same handle (a damaged model): its label stays.
  if (const auto labelled = m_labelledEntities.find(entity->GetHandle());
      labelled != m_labelledEntities.end() && labelled->second == entity)
    m_labelledEntities.erase(labelled);
  // Every group that holds it, not only the first, so that none keeps a pointer to it.
  m_groups.ForgetEntity(entity);
  // The view's kept batches may name it: the next paint fills them again.
  ForgetViewBatches();
}

void CIGDoc::ForgetViewBatches() {
  m_opaqueBatch.Clear();
  m_lockedBatch.Clear();
  m_transparentBatch.Clear();
  ViewListsDirty() |= kModelListDirty;
}

bool CIGDoc::RemoveEntityFromModel(CEntity* entity) {
  ReleaseEntityFromGroup(entity);
  ForgetEntity(entity);
  if (entity->IsCalculationEntity() && entity->IsInCalculationLayer(0)) m_docFlags |= kDocResultsOutOfDate;
  NoteEntityChange(entity);
  // Through the layer table, whose buffer of computed entities must not hand it out afterwards.
  return m_layers.DeleteEntity(entity) != 0;
}

int CIGDoc::RemoveEntityByHandle(int handle) {
  CEntity* entity = m_layers.FindEntity(handle);
  return entity && RemoveEntityFromModel(entity) ? 1 : 0;
}

// ---- Queries shared with copying

int CIGDoc::ComputeAllCalcEntities() {
  m_collected.RemoveAll();
  for (CLayer* layer : m_layers.GetLayersInOrder())
    if (layer->IsCalculationLayer()) layer->CollectAll(m_collected);
  return m_collected.GetSize();
}

namespace {

// Appends each entity's non-zero id not yet listed; the number appended.
template <typename IdOf>
int CollectNewIds(const CEntsGroup& entities, std::vector<int>& ids, IdOf idOf) {
  int added = 0;
  for (const CEntity* entity : entities.Entities()) {
    const int id = entity ? idOf(*entity) : 0;
    if (id == 0 || std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
    ids.push_back(id);
    ++added;
  }
  return added;
}

}  // namespace

int CIGDoc::CollectUsedTextures(const CEntsGroup& entities, std::vector<int>& ids) const {
  return CollectNewIds(entities, ids, [](const CEntity& entity) { return entity.GetTexture(); });
}

int CIGDoc::CollectUsedParamTables(const CEntsGroup& entities, std::vector<int>& ids) const {
  return CollectNewIds(entities, ids, [](const CEntity& entity) {
    return entity.IsParametricKind() ? entity.ParametricQuery1() : 0;
  });
}

void CIGDoc::CollectUsedBlocks(const CEntsGroup& entities, CMapStringToPtr& blocks) const {
  for (const CEntity* entity : entities.Entities())
    if (entity) entity->PlacedQuery9(blocks);
}

void CIGDoc::CollectElementNodes(const CEntity& element, CEntsGroup& nodes) const {
  for (int handle : NodesOfElement(element)) {
    CEntity* node = m_layers.FindEntity(handle);
    if (node && std::find(nodes.Entities().begin(), nodes.Entities().end(), node) == nodes.Entities().end())
      nodes.Add(node);
  }
}

bool CIGDoc::ComputeVisibleExtents(const CMat4x4& m, double extents[6], short paneCode) {
  CollectVisibleExtents(m, extents, paneCode);
  return true;
}

int CIGDoc::CollectVisibleExtents(const CMat4x4& m, double extents[6], short paneCode) {
  const short pane = ResolvePaneCode(paneCode);
  if (!m_isolated.IsEmpty()) return m_isolated.GetExtents(0, m, extents) ? 1 : 0;
  int boxes = 0;
  m_layers.GetViewBox(0, m, extents, pane, boxes);
  for (const auto& associated : m_associatedDocs)
    if (!associated->IsHiddenInPane(pane)) associated->m_layers.GetViewBox(0, m, extents, pane, boxes);
  return boxes;
}
