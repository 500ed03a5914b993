/*
 * Owns the groups in a map ordered by handle and answers which group holds an entity by asking the
 * groups in turn, so the lowest handle wins. Most operations on an entity go through FindGroupOf
 * and then leave the work to the group found. The archive brings back handles only, so after
 * Serialize the layer table is needed twice: ResolveAllMembers files the bars, then
 * RebuildAllNodeChains, which reads those bars, derives the nodes.
 */
#include "OstrelaBIM/Model/GroupTable.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/LayerTable.h"

IMPLEMENT_SERIAL(CGroupTable, CObject, 0)

namespace {
// The node flag of extra nodes, which no member ends on.
constexpr DWORD kExtraNode = 0x40;
}  // namespace

CGroupTable::~CGroupTable() { DeleteAll(); }

void CGroupTable::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nextHandle;
    ar.WriteCount(m_groups.size());
    for (const auto& [handle, group] : m_groups) {
      ar << handle;
      ar.WriteObject(group);
    }
    return;
  }
  // The old groups go before anything is read, and the new ones are collected in a local map that
  // moves into the table only once all are read. A failed load therefore leaves no half-filled
  // table.
  DeleteAll();
  std::map<int, CGroup*> read;
  try {
    int next = 0;
    ar >> next;
    const ULONGLONG count = ar.ReadCount();
    // A key and at least a class index per group.
    ar.CheckCount(count, sizeof(int) + sizeof(WORD));
    for (ULONGLONG i = 0; i < count; ++i) {
      int key = 0;
      ar >> key;
      const CRuntimeClass* readClass = nullptr;
      CObject* object = ar.ReadObject(RUNTIME_CLASS(CGroup), &readClass);
      // Only new CGroup objects: a back reference would file one group twice.
      if (readClass != RUNTIME_CLASS(CGroup)) {
        // With a class given, the object was newly created and nobody else owns it. Without one it
        // may be a group that the local map already holds, which the handler below deletes.
        if (readClass) delete object;
        AfxThrowArchiveException(CArchiveException::badClass);
      }
      auto* group = static_cast<CGroup*>(object);
      if (read.count(key)) {
        delete group;
        AfxThrowArchiveException(CArchiveException::badIndex);
      }
      read[key] = group;
    }
    m_groups = std::move(read);
    // A new group never takes the handle of a loaded one.
    const int last = m_groups.empty() ? 0 : m_groups.rbegin()->first;
    // A stored next handle of 1003 with a last group 1007 becomes 1008, while 1010 stays 1010. The
    // INT_MAX test keeps the addition from overflowing.
    m_nextHandle = last >= next && last < INT_MAX ? last + 1 : next;
  } catch (...) {
    for (const auto& [key, group] : read) delete group;
    throw;
  }
}

// Only here does the numbering start again; DeleteAll alone keeps counting, so handles of deleted
// groups are not issued anew.
void CGroupTable::Reset() {
  DeleteAll();
  m_nextHandle = kFirstHandle;
}

void CGroupTable::DeleteAll() {
  for (const auto& [handle, group] : m_groups) delete group;
  m_groups.clear();
}

void CGroupTable::ResolveAllMembers(const CLayerTable& layers) {
  for (const auto& [handle, group] : m_groups) group->ResolveMembers(layers);
}

// Dereferences the bars of each group, so ResolveAllMembers has to come first.
void CGroupTable::RebuildAllNodeChains(const CLayerTable& layers) {
  for (const auto& [handle, group] : m_groups) group->RebuildNodeChain(layers);
}

CGroup* CGroupTable::FindGroup(int handle) const {
  const auto found = m_groups.find(handle);
  return found == m_groups.end() ? nullptr : found->second;
}

CGroup* CGroupTable::FindGroupOf(int entityHandle) const {
  for (const auto& [handle, group] : m_groups)
    if (group->LookupHandle(&entityHandle)) return group;
  return nullptr;
}

bool CGroupTable::ReplaceEntity(CEntity* entity) {
  return std::any_of(m_groups.begin(), m_groups.end(),
                     [&](const auto& item) { return item.second->ReplaceEntity(entity); });
}

bool CGroupTable::CollectMembersOf(int entityHandle, CEntsGroup& group) const {
  const CGroup* owner = FindGroupOf(entityHandle);
  return owner && owner->CollectAll(group);
}

// Gives the lowest handles when the buffer is short: five groups and a capacity of 3 write three
// handles and return true. GetCount tells the capacity needed for all.
bool CGroupTable::GetHandles(int* buffer, int capacity) const {
  int written = 0;
  for (const auto& [handle, group] : m_groups) {
    if (written >= capacity) break;
    buffer[written++] = handle;
  }
  return written > 0;
}

// Appends to what the array already holds, and the result counts those entries too. Several bars
// of one group add it once; the table keeps ownership.
int CGroupTable::CollectGroupsOf(const int* handles, int count, CPtrArray& groups) const {
  for (int i = 0; i < count; ++i) {
    CGroup* group = FindGroupOf(handles[i]);
    if (!group) continue;
    bool listed = false;
    for (INT_PTR k = 0; k < groups.GetSize() && !listed; ++k) listed = groups[k] == group;
    if (!listed) groups.Add(group);
  }
  return int(groups.GetSize());
}

// Members meeting at a node list it once: chains 5, 7, 9 and 9, 11 give 5, 9 and 11, without the
// inner node 7. Nodes already in the group stay and are counted.
int CGroupTable::CollectMemberEndNodes(CEntsGroup& group, const CLayerTable& layers) const {
  for (const auto& [handle, member] : m_groups) {
    const std::vector<int>& nodes = member->GetNodes();
    if (nodes.size() < 2) continue;
    for (int end : {nodes.front(), nodes.back()}) {
      CEntity* node = layers.FindNode(end);
      if (!node || node->TestFlags(kExtraNode)) continue;
      const auto& listed = group.Entities();
      if (std::find(listed.begin(), listed.end(), node) == listed.end()) group.Add(node);
    }
  }
  return group.GetSize();
}

// The table owns the new group. Its node chain is not built here, as that takes the layer table.
CGroup* CGroupTable::CreateGroup(const CEntsGroup& group) {
  auto* created = new CGroup(m_nextHandle++);
  created->AddEntitiesFromGroup(group);
  AddGroup(created);
  return created;
}

bool CGroupTable::DeleteGroup(CGroup* group) {
  const auto found = m_groups.find(group->GetHandle());
  // The pointer is compared too, so a group that merely has the same handle as a filed one is not
  // deleted.
  if (found == m_groups.end() || found->second != group) return false;
  m_groups.erase(found);
  delete group;
  return true;
}

// Takes ownership. Adding the filed group again must not delete it, hence the comparison with the
// slot.
bool CGroupTable::AddGroup(CGroup* group) {
  CGroup*& slot = m_groups[group->GetHandle()];
  if (slot && slot != group) delete slot;
  slot = group;
  return true;
}

bool CGroupTable::AnyEntityGrouped(const CEntitySet& set) const {
  CPtrArray entities;
  set.CollectIntoArray(entities);
  for (INT_PTR i = 0; i < entities.GetSize(); ++i)
    if (FindGroupOf(static_cast<CEntity*>(entities[i])->GetHandle())) return true;
  return false;
}

// A group that loses its last entity stays in the table with its handle.
void CGroupTable::ForgetEntity(CEntity* entity) {
  for (const auto& [handle, group] : m_groups) group->DetachEntity(entity);
}

bool CGroupTable::SelectGroupOfEntity(const CEntity& entity, IGroupDocument& document) const {
  return SelectGroupOfHandle(entity.GetHandle(), document);
}

bool CGroupTable::SelectGroupOfHandle(int entityHandle, IGroupDocument& document) const {
  CGroup* group = FindGroupOf(entityHandle);
  if (!group) return false;
  // The handle is known to be filed in this group, so GetCurrentHandle will return it unchanged.
  group->SetCurrentHandle(entityHandle);
  return group->SelectAll(document);
}

bool CGroupTable::SelectGroup(int groupHandle, IGroupDocument& document) const {
  const CGroup* group = FindGroup(groupHandle);
  return group && group->SelectAll(document);
}

bool CGroupTable::UnselectGroupOfEntity(const CEntity& entity, IGroupDocument& document) const {
  const CGroup* group = FindGroupOf(entity.GetHandle());
  return group && group->UnselectAll(document);
}

// Draws one kind of cage per call, whereas the SketchUp export can write both in one pass. The
// flag is read through the pointer, so it must not be null.
void CGroupTable::DrawReinforcement(const int* skin) const {
  for (const auto& [handle, group] : m_groups)
    if (group->AreAllVisible()) (*skin ? group->GetSkinCage() : group->GetMainCage()).Draw();
}

void CGroupTable::WriteReinforcementSKP(CSKP& skp, int drawMode, const int* main, const int* skin,
                                        const int* selectedOnly) const {
  for (const auto& [handle, group] : m_groups)
    if (group->AreAllVisible() && (!*selectedOnly || group->AreAllSelected()))
      group->WriteReinforcementSKP(skp, drawMode, main, skin, nullptr);
}
