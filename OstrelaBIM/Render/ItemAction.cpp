/*
 * Records what one editing step removed, added and changed, and replays it in either direction.
 * Copies of entities and groups are collected first; Undo and Redo then both run Replay with the
 * removed and added lists in swapped roles. Changed items, flags and layer orders are exchanged
 * with the live ones, so after each replay the record holds what the opposite replay needs.
 */
#include "OstrelaBIM/Render/ItemAction.h"

#include <vector>

#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/LayerTable.h"

namespace bim {

namespace {

std::unique_ptr<CGroup> CopyGroup(const CGroup& source) {
  auto copy = std::make_unique<CGroup>();
  copy->CopyFrom(source);
  return copy;
}

void RecreateStoredGroups(const StoredGroups& stored, const CLayerTable& layers, CGroupTable& groups) {
  for (const auto& [id, group] : stored) {
    // A copy goes into the table, which receives the released pointer, so the stored group remains
    // for the next replay.
    std::unique_ptr<CGroup> copy = CopyGroup(*group);
    copy->ResolveMembers(layers);
    groups.AddGroup(copy.release());
  }
}

void ExchangeStoredGroups(StoredGroups& stored, const CLayerTable& layers, CGroupTable& groups) {
  for (auto& [id, group] : stored) {
    CGroup* live = groups.FindGroup(id);
    if (!live) continue;
    // Live and stored group change places through this copy, so calling the function again
    // reverses it. Groups no longer in the table are left alone.
    const std::unique_ptr<CGroup> before = CopyGroup(*group);
    group->CopyFrom(*live);
    live->CopyFrom(*before);
    live->ResolveMembers(layers);
  }
}

void RemoveStoredGroups(const StoredGroups& stored, CGroupTable& groups) {
  for (const auto& [id, group] : stored)
    if (CGroup* live = groups.FindGroup(id)) groups.DeleteGroup(live);
}

}  // namespace

void ExchangeEntityStates(StoredEntities& copies, const CLayerTable& layers) {
  const std::vector<CLayer*> order = layers.GetLayersInOrder();
  // Holds the live state during the three-way swap. It is kept between entities and cloned anew
  // only when the class changes.
  std::unique_ptr<CEntity> scratch;
  for (auto& [handle, copy] : copies) {
    CEntity* live = CLayerTable::FindEntityIn(order, handle);
    if (!live) continue;
    if (scratch && scratch->GetRuntimeClass() == live->GetRuntimeClass())
      scratch->AssignState(*live);
    else
      scratch.reset(live->Clone());
    live->AssignState(*copy);
    copy->AssignState(*scratch);
  }
}

bool CItemAction::RecordEntity(const CEntity& entity, int kind) {
  if (kind < kRemovedEntities || kind > kChangedEntities) return false;
  auto& slot = m_entities[kind][entity.GetHandle()];
  // The first copy of an entity in a step wins, so undo returns to the state before the step and
  // not to one in between.
  if (slot) return false;
  slot.reset(entity.Clone());
  // The first removed entity of a layer stores the layer's order. Later ones find it there and
  // leave it.
  const CEntitySet* owner = entity.GetOwner();
  if (kind == kRemovedEntities && owner && owner->IsLayer() && !m_layerOrders.contains(owner->GetHandle()))
    m_layerOrders[owner->GetHandle()] = owner->GetHandleOrder();
  return true;
}

bool CItemAction::RecordGroup(const CGroup& group, int kind) {
  if (kind < kRemovedGroups || kind > kChangedGroups) return false;
  auto& slot = m_groups[kind - kRemovedGroups][group.GetHandle()];
  if (slot) return false;
  slot = CopyGroup(group);
  return true;
}

bool CItemAction::RecordEntities(const CLayerTable& layers, const int* handles, int count, int kind) {
  if (kind < kRemovedEntities || kind > kChangedEntities || !handles || count <= 0) return false;
  for (int i = 0; i < count; ++i)
    if (const CEntity* entity = layers.FindEntity(handles[i])) RecordEntity(*entity, kind);
  return true;
}

void CItemAction::RecordFlags(DWORD current, DWORD mask) {
  // Only the first call stores the flags, while the masks of all calls add up.
  if (!m_flagsRecorded) {
    m_recordedFlags = current;
    m_flagsRecorded = true;
  }
  m_changedFlags |= mask;
}

LayerOrders CItemAction::CurrentLayerOrders(const CLayerTable& layers) const {
  LayerOrders current;
  for (const auto& [handle, order] : m_layerOrders)
    if (const CLayer* layer = layers.FindLayer(handle)) current[handle] = layer->GetHandleOrder();
  return current;
}

// Arranges the layers in the recorded order, then keeps the order from before this replay for the
// opposite one.
void CItemAction::RestoreLayerOrders(const CLayerTable& layers, LayerOrders beforeReplay) {
  for (const auto& [handle, order] : m_layerOrders)
    if (CLayer* layer = layers.FindLayer(handle)) layer->ArrangeEntities(order);
  m_layerOrders = std::move(beforeReplay);
}

int CItemAction::AddedNodes() const {
  int count = 0;
  for (const auto& [handle, copy] : m_entities[kAddedEntities]) count += copy->IsNode() ? 1 : 0;
  return count;
}

void CItemAction::ExchangeFlags(DWORD& flags) {
  const DWORD before = flags;
  // Only bits in the mask change. With mask 4, recorded 4 and flags 3, the flags become 7 and 3 is
  // recorded; the next exchange gives 3 again.
  flags = (flags & ~m_changedFlags) | (m_recordedFlags & m_changedFlags);
  m_recordedFlags = before;
}

bool CItemAction::Undo(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags) {
  return Replay(document, layers, groups, flags, kRemovedEntities, kAddedEntities, kRemovedGroups, kAddedGroups);
}

bool CItemAction::Redo(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags) {
  return Replay(document, layers, groups, flags, kAddedEntities, kRemovedEntities, kAddedGroups, kRemovedGroups);
}

bool CItemAction::Replay(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags,
                         int restoredEntities, int deletedEntities, int recreatedGroups, int removedGroups) {
  // Taken before the calls below put back or delete entities and so disturb the orders.
  LayerOrders beforeReplay = CurrentLayerOrders(layers);
  CNodeLayer* nodes = layers.GetNodeLayer();
  // If the step added two nodes and the next number is 12, undo leaves 10 and redo makes it 12
  // again.
  const int nextNode = nodes ? nodes->m_nextNodeNumber : 0;
  document.RestoreRemovedEntities(m_entities[restoredEntities]);
  document.ExchangeChangedEntities(m_entities[kChangedEntities]);
  document.DeleteAddedEntities(m_entities[deletedEntities]);
  RestoreLayerOrders(layers, std::move(beforeReplay));
  // Each node the step added took a number and a removal gives none back: undo returns them,
  // redo takes them again, and putting entities back takes none.
  if (nodes) nodes->m_nextNodeNumber = nextNode + (restoredEntities == kAddedEntities ? 1 : -1) * AddedNodes();
  RecreateStoredGroups(Groups(recreatedGroups), layers, groups);
  ExchangeStoredGroups(m_groups[kChangedGroups - kRemovedGroups], layers, groups);
  RemoveStoredGroups(Groups(removedGroups), groups);
  ExchangeFlags(flags);
  return true;
}

}  // namespace bim
