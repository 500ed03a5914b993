/*
 * Checks how the document's groups are made, emptied, undone and looked up. The tests add entities
 * under chosen handles, group them, then compare the group table with the events the host
 * recorded. An entity sits in one group at a time, so making a group can shrink or remove others,
 * and several tests build on that. Events pile up in the host from the setup on, so tests that
 * compare them clear the list just before the step under test.
 */
#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEvents.h"

namespace {

using host_event::kGroupCreated;
using host_event::kGroupRemoved;

// Undo replays only the groups here; the entities stay as they are.
class CGroupsOnlyUndo : public bim::IUndoDocument {
 public:
  void RestoreRemovedEntities(const bim::StoredEntities&) override {}
  void ExchangeChangedEntities(bim::StoredEntities&) override {}
  void DeleteAddedEntities(const bim::StoredEntities&) override {}
};

class GroupsTest : public DocumentTest {
 protected:
  // Taken by value, so a braced list can be passed and the call gets a buffer of its own.
  int Group(std::vector<int> handles) { return doc.CreateEntitiesGroup(handles.data(), int(handles.size())); }
  // An unknown group and an empty one both read as an empty list, so a test that a group is gone
  // has to ask FindGroup.
  std::vector<int> Members(int group) const {
    return doc.m_groups.FindGroup(group) ? doc.m_groups.FindGroup(group)->GetMembers() : std::vector<int>{};
  }
};

TEST_F(GroupsTest, GroupingTakesEntitiesFromTheirGroupsAndRemovesTheEmptiedOnes) {
  for (int h : {1, 2, 3, 4}) Add(h);
  const int first = Group({1, 2});
  const int second = Group({3});
  ASSERT_GT(first, 0);
  ASSERT_NE(first, second);
  host.events.clear();

  // 3 leaves its group, which goes (24), before the new group is reported (23).
  const int third = Group({3, 2, 99, 3});
  // The first group only shrinks from {1, 2} to {1}, and no event tells of it.
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kGroupRemoved, kGroupCreated}));
  EXPECT_EQ(host.events[0].values, (std::vector<double>{double(second)}));
  EXPECT_EQ(host.events[1].values.front(), third);
  // From {3, 2, 99, 3} the unknown 99 and the repeated 3 drop out, and the order given is kept.
  EXPECT_EQ(host.events[1].handles, (std::vector<int>{3, 2}));
  EXPECT_EQ(Members(third), (std::vector<int>{3, 2}));
  EXPECT_EQ(Members(first), (std::vector<int>{1}));
  EXPECT_EQ(doc.m_groups.FindGroup(second), nullptr);
}

TEST_F(GroupsTest, NoKnownHandleMakesAnEmptyGroupAndReportsIt) {
  for (const std::vector<int>& handles : {std::vector<int>{77, 78}, std::vector<int>{}}) {
    host.events.clear();
    const int group = Group(handles);
    ASSERT_GT(group, 0);
    EXPECT_EQ(Members(group), std::vector<int>{});
    EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kGroupCreated}));
    EXPECT_TRUE(host.events[0].handles.empty());
  }
  // One group from each pass: a group created empty stays, unlike one that loses its last member.
  EXPECT_EQ(doc.m_groups.GetCount(), 2);
}

TEST_F(GroupsTest, GroupSelEntsKeepsOnlyBarsOfCalculationLayers) {
  CTestKind* bar = Add(1, {}, calculation);
  bar->bar = true;
  Add(2, {}, calculation);  // not a bar
  Add(3, {}, doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible))->bar = true;  // not on a calculation layer
  for (int h : {2, 3}) doc.SelectEntityByHandle(&h);
  // Entity 2 fails as no bar and 3 by its layer, so nothing qualifies and the result is null, not
  // an empty group.
  EXPECT_EQ(doc.GroupSelEnts(), nullptr);
  const int one = 1;
  // This adds to the selection; 2 and 3 are still in it and must be left out of the group.
  doc.SelectEntityByHandle(&one);
  const CGroup* group = doc.GroupSelEnts();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetMembers(), (std::vector<int>{1}));
}

TEST_F(GroupsTest, ReleasingTheLastEntityRemovesTheGroup) {
  CTestKind* loose = Add(1);
  CTestKind* member = Add(2);
  const int group = Group({2});
  host.events.clear();
  // Releasing an entity that is in no group still succeeds, but reports nothing.
  EXPECT_TRUE(doc.ReleaseEntityFromGroup(loose));
  EXPECT_TRUE(host.events.empty());
  EXPECT_TRUE(doc.ReleaseEntityFromGroup(member));
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kGroupRemoved}));
  EXPECT_EQ(doc.m_groups.FindGroup(group), nullptr);
  EXPECT_EQ(doc.m_layers.FindEntity(2), member);  // the entities stay in the model
}

TEST_F(GroupsTest, UndoRestoresTheGroupsAsTheyWere) {
  for (int h : {1, 2, 3}) Add(h)->bar = true;
  const int old = Group({1, 2});
  const int lone = Group({3});
  // Opened after the first two groups exist, so that only the regrouping is recorded.
  bim::CreateAction(doc.m_actions, 7);
  // One call fills all three records: old shrinks to {1}, lone loses its only member and goes,
  // made is new.
  const int made = Group({2, 3});
  bim::EndAction(doc.m_actions);
  const bim::CItemAction* item = doc.m_actions.current->GetCurrentItem();
  ASSERT_EQ(item->Groups(bim::CItemAction::kChangedGroups).count(old), 1u);
  // The record holds the members from before the change, {1, 2}, which is what undo puts back.
  EXPECT_EQ(item->Groups(bim::CItemAction::kChangedGroups).at(old)->GetMembers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(item->Groups(bim::CItemAction::kRemovedGroups).count(lone), 1u);
  EXPECT_EQ(item->Groups(bim::CItemAction::kAddedGroups).count(made), 1u);

  CGroupsOnlyUndo undo;
  DWORD flags = doc.m_docFlags;
  ASSERT_TRUE(bim::UndoAction(doc.m_actions, 7, undo, doc.m_layers, doc.m_groups, flags));
  EXPECT_EQ(Members(old), (std::vector<int>{1, 2}));
  EXPECT_EQ(Members(lone), (std::vector<int>{3}));
  EXPECT_EQ(doc.m_groups.FindGroup(made), nullptr);
}

TEST_F(GroupsTest, ComputeEntitiesInGroupFillsTheCollectedEntities) {
  for (int h : {1, 2}) Add(h);
  const int group = Group({2, 1});
  EXPECT_EQ(doc.ComputeEntitiesInGroup(group), 2);
  // The entities are collected in member order, and the group was made as {2, 1}.
  EXPECT_EQ(doc.m_collected.GetAt(0)->GetHandle(), 2);
  EXPECT_EQ(doc.ComputeEntitiesInGroup(4242), 0);
  // An unknown group also empties the list, so the two entities of the earlier call don't linger.
  EXPECT_EQ(doc.m_collected.GetSize(), 0);
}

TEST_F(GroupsTest, ExactAndMostCommonGroups) {
  for (int h : {1, 2, 3, 4, 5}) Add(h);
  const int a = Group({1, 2});
  const int b = Group({3, 4});
  const auto entities = [&](std::vector<int> handles) {
    auto group = std::make_unique<CEntsGroup>();
    for (int h : handles) group->Add(doc.m_layers.FindEntity(h));
    return group;
  };
  // The order of the entities doesn't matter, but the match must be complete: {1} is only part of
  // a group, {1, 3} mixes two, and 5 has none.
  EXPECT_EQ(doc.FindGroupOfExactly(*entities({2, 1}))->GetHandle(), a);
  EXPECT_EQ(doc.FindGroupOfExactly(*entities({1})), nullptr);
  EXPECT_EQ(doc.FindGroupOfExactly(*entities({1, 3})), nullptr);
  EXPECT_EQ(doc.FindGroupOfExactly(*entities({5})), nullptr);
  // A tie goes to the group met first; a strictly higher count wins.
  EXPECT_EQ(doc.FindMostCommonGroup(*entities({5, 3, 1}))->GetHandle(), b);
  // Here a is met first with one entity, but b has two, 3 and 4, and wins.
  EXPECT_EQ(doc.FindMostCommonGroup(*entities({1, 3, 4}))->GetHandle(), b);
  EXPECT_EQ(doc.FindMostCommonGroup(*entities({5})), nullptr);
}

TEST_F(GroupsTest, DisagroupReleasesTheSelection) {
  for (int h : {1, 2, 3}) Add(h);
  const int group = Group({1, 2, 3});
  for (int h : {1, 2}) doc.SelectEntityByHandle(&h);
  // Only the selected 1 and 2 leave; the group lives on with 3.
  EXPECT_TRUE(doc.DisagroupSelEnts());
  EXPECT_EQ(Members(group), (std::vector<int>{3}));
}

}  // namespace
