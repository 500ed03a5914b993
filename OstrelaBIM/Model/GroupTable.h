#pragma once
// CGroupTable: the model's structural members by handle. It owns them, issues their handles
// (from 1000) and stores them in the model archive after the layer table.
#include <map>

#include "OstrelaBIM/Model/Group.h"

class CGroupTable : public CObject {
  DECLARE_SERIAL(CGroupTable)

 public:
  static constexpr int kFirstHandle = 1000;

  CGroupTable() = default;
  CGroupTable(const CGroupTable&) = delete;
  CGroupTable& operator=(const CGroupTable&) = delete;
  ~CGroupTable() override;

  // The next handle, then each group under its key. Loading reads only CGroup records and leaves
  // the table empty when the record is bad.
  void Serialize(CArchive& ar) override;
  void Reset();
  void DeleteAll();
  void ResolveAllMembers(const CLayerTable& layers);
  void RebuildAllNodeChains(const CLayerTable& layers);
  int GetCount() const { return int(m_groups.size()); }
  int GetNextHandle() const { return m_nextHandle; }
  CGroup* FindGroup(int handle) const;
  // The first group that files the entity.
  CGroup* FindGroupOf(int entityHandle) const;
  bool ReplaceEntity(CEntity* entity);
  bool CollectMembersOf(int entityHandle, CEntsGroup& group) const;
  bool GetHandles(int* buffer, int capacity) const;
  int CollectGroupsOf(const int* handles, int count, CPtrArray& groups) const;
  // The end nodes of the complete members that are not extra nodes (flag 0x40).
  int CollectMemberEndNodes(CEntsGroup& group, const CLayerTable& layers) const;
  CGroup* CreateGroup(const CEntsGroup& group);
  bool DeleteGroup(CGroup* group);
  // Files the group under its handle, deleting one filed there before.
  bool AddGroup(CGroup* group);
  bool AnyEntityGrouped(const CEntitySet& set) const;
  // The entity's group becomes current on it and is selected; false when it is in no group.
  bool SelectGroupOfEntity(const CEntity& entity, IGroupDocument& document) const;
  bool SelectGroupOfHandle(int entityHandle, IGroupDocument& document) const;
  bool SelectGroup(int groupHandle, IGroupDocument& document) const;
  bool UnselectGroupOfEntity(const CEntity& entity, IGroupDocument& document) const;
  // The main cage, or the skin cage, of every group whose entities are all visible.
  void DrawReinforcement(const int* skin) const;
  // The cages of every group whose entities are all visible and, when asked, all selected.
  void WriteReinforcementSKP(CSKP& skp, int drawMode, const int* main, const int* skin, const int* selectedOnly) const;
  // An entity leaving the model leaves every group that holds it.
  void ForgetEntity(CEntity* entity);

  template <typename Visit>
  void VisitGroups(Visit&& visit) const {
    for (const auto& [handle, group] : m_groups) visit(group);
  }

 private:
  std::map<int, CGroup*> m_groups;
  int m_nextHandle = kFirstHandle;
};
