// The document's entity groups: each entity in at most one group, a group gone once its last
// entity leaves, every change filed for undo and every group made or removed told to the host.
#include <algorithm>
#include <map>
#include <vector>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"

// Changes that are not being recorded are left unfiled: with no current recording item nothing
// happens. The kind decides when to call: a new group is filed once it exists, while a changed or
// removed one is filed before it is touched, so the record is made from the group with its old
// members.
void CIGDoc::FileGroup(const CGroup& group, int kind) {
  if (bim::CItemAction* item = bim::CurrentRecordingItem(m_actions)) item->RecordGroup(group, kind);
}

// Files the group but tells the host nothing; a caller that needs the host informed fires the
// event itself, as CreateGroupFromEntities does.
CGroup* CIGDoc::FileNewGroup(const CEntsGroup& entities) {
  CGroup* group = m_groups.CreateGroup(entities);
  FileGroup(*group, bim::CItemAction::kAddedGroups);
  return group;
}

void CIGDoc::FireGroupEvent(DISPID id, const CGroup& group, std::span<const CComVariant> extra) {
  std::vector<LONG> handles(group.GetMembers().begin(), group.GetMembers().end());
  // The arguments carry a pointer to the handles' data, not the list itself, so the vector has to
  // live until FireEvent returns.
  std::vector<CComVariant> args = {LONG(group.GetHandle()), handles.data(), LONG(handles.size())};
  args.insert(args.end(), extra.begin(), extra.end());
  FireEvent(id, args);
}

// Entities leave their old groups before the new one is made, which keeps each in one group at
// most. Regrouping both members of group 5 therefore removes group 5, and the host hears of that
// removal before it hears of the new group.
CGroup* CIGDoc::CreateGroupFromEntities(const CEntsGroup& entities) {
  for (CEntity* entity : entities.Entities())
    if (entity) ReleaseEntityFromGroup(entity);
  CGroup* group = FileNewGroup(entities);
  FireGroupEvent(host_event::kGroupCreated, *group);
  return group;
}

CGroup* CIGDoc::GroupSelEnts() {
  CPtrArray selected;
  m_selection.GetEntities(selected);
  CEntsGroup kept;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected[i]);
    const CLayer* layer = LayerOf(*entity);
    if (layer && layer->IsCalculationLayer() && entity->IsBar()) kept.Add(entity);
  }
  return kept.GetSize() > 0 ? CreateGroupFromEntities(kept) : nullptr;
}

int CIGDoc::CreateEntitiesGroup(const int* handles, int count) {
  CEntsGroup found;
  for (int i = 0; i < count; ++i) {
    CEntity* entity = m_layers.FindEntity(handles[i]);
    // A handle given twice still puts its entity in the group once.
    if (entity && std::find(found.Entities().begin(), found.Entities().end(), entity) == found.Entities().end())
      found.Add(entity);
  }
  // Even of no entity found: the host is told of the empty group as of any other.
  return CreateGroupFromEntities(found)->GetHandle();
}

bool CIGDoc::ReleaseEntityFromGroup(CEntity* entity) {
  const int handle = entity->GetHandle();
  CGroup* group = m_groups.FindGroupOf(handle);
  if (!group) return true;
  // Filed before the entity is detached, while the group still lists it. For a group of one the
  // same call then files the removal too, and the group pointer is no longer usable afterwards.
  FileGroup(*group, bim::CItemAction::kChangedGroups);
  group->DetachEntity(entity);
  if (group->GetCount() == 0) RemoveEntitiesGroup(group);
  return true;
}

bool CIGDoc::RemoveEntitiesGroup(CGroup* group) {
  FileGroup(*group, bim::CItemAction::kRemovedGroups);
  // The handle is read before the deletion because the event needs it after the group is gone.
  const LONG handle = group->GetHandle();
  m_groups.DeleteGroup(group);
  const CComVariant args[] = {handle};
  FireEvent(host_event::kGroupRemoved, args);
  return true;
}

// The list is emptied first, so an unknown group gives 0 and leaves no earlier result behind.
int CIGDoc::ComputeEntitiesInGroup(int groupHandle) {
  m_collected.RemoveAll();
  if (const CGroup* group = m_groups.FindGroup(groupHandle)) group->CollectAll(m_collected);
  return m_collected.GetSize();
}

bool CIGDoc::DisagroupSelEnts() {
  CPtrArray selected;
  m_selection.GetEntities(selected);
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) ReleaseEntityFromGroup(static_cast<CEntity*>(selected[i]));
  return true;
}

// Equal counts plus every entity found means the same set, provided the entities given are
// distinct and not null. Three entities of a group of four give null, and so does an empty list.
CGroup* CIGDoc::FindGroupOfExactly(const CEntsGroup& entities) const {
  if (entities.GetSize() == 0) return nullptr;
  CGroup* group = m_groups.FindGroupOf(entities.GetAt(0)->GetHandle());
  if (!group || group->GetCount() != entities.GetSize()) return nullptr;
  for (const CEntity* entity : entities.Entities())
    if (!group->Find(entity->GetHandle())) return nullptr;
  return group;
}

CGroup* CIGDoc::FindMostCommonGroup(const CEntsGroup& entities) const {
  // A vector rather than a map keeps the groups in the order they were met. With the strict
  // comparison below, a tie goes to the first met: entities in groups A, B, B, A count two each
  // and A is returned.
  std::vector<std::pair<CGroup*, int>> met;
  for (const CEntity* entity : entities.Entities()) {
    CGroup* group = entity ? m_groups.FindGroupOf(entity->GetHandle()) : nullptr;
    if (!group) continue;
    auto found = std::find_if(met.begin(), met.end(), [&](const auto& item) { return item.first == group; });
    if (found == met.end()) found = met.insert(met.end(), {group, 0});
    ++found->second;
  }
  CGroup* best = nullptr;
  int bestCount = 0;
  for (const auto& [group, count] : met)
    if (count > bestCount) best = group, bestCount = count;
  return best;
}
