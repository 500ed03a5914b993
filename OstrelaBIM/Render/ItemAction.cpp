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
    std::unique_ptr<CGroup> copy = CopyGroup(*group);
    copy->ResolveMembers(layers);
    groups.AddGroup(copy.release());
  }
}

void ExchangeStoredGroups(StoredGroups& stored, const CLayerTable& layers, CGroupTable& groups) {
  for (auto& [id, group] : stored) {
    CGroup* live = groups.FindGroup(id);
    if (!live) continue;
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
  std::unique_ptr<CEntity> scratch;
  for (auto& [handle, copy] : copies) {
    CEntity* live = CLayerTable::FindEntityIn(order, handle);
    if (!live) continue;
    if (scratch && scratch->GetRuntimeClass() == live->GetRuntimeClass())
      scratch->Copy(*live);
    else
      scratch.reset(live->Clone());
    live->Copy(*copy);
    copy->Copy(*scratch);
  }
}

bool CItemAction::RecordEntity(const CEntity& entity, int kind) {
  if (kind < kRemovedEntities || kind > kChangedEntities) return false;
  auto& slot = m_entities[kind][entity.GetHandle()];
  if (slot) return false;
  slot.reset(entity.Clone());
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
  if (!m_flagsRecorded) {
    m_recordedFlags = current;
    m_flagsRecorded = true;
  }
  m_changedFlags |= mask;
}

void CItemAction::ExchangeFlags(DWORD& flags) {
  const DWORD before = flags;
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
  document.RestoreRemovedEntities(m_entities[restoredEntities]);
  document.ExchangeChangedEntities(m_entities[kChangedEntities]);
  document.DeleteAddedEntities(m_entities[deletedEntities]);
  RecreateStoredGroups(Groups(recreatedGroups), layers, groups);
  ExchangeStoredGroups(m_groups[kChangedGroups - kRemovedGroups], layers, groups);
  RemoveStoredGroups(Groups(removedGroups), groups);
  ExchangeFlags(flags);
  return true;
}

}  // namespace bim
