// The selection's work buffer and entity groups through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Document/DocumentUndo.h"

namespace {

using bim::test::SitedControl;

// Group sends handles to 118 and gives the new group's handle; Walk reads a group back through 116
// and 117, so tests compare what was put in with what the control keeps.
class GroupMethods : public SitedControl {
 protected:
  LONG Group(std::vector<LONG> handles) {
    // The vector is a copy of the caller's, which gives the variant writable storage that lives
    // until the call returns.
    return CallLong(118, {CComVariant(handles.data()), CComVariant(LONG(handles.size()))});
  }
  std::vector<LONG> Walk(LONG group) {
    std::vector<LONG> members;
    // 116 gives the first member and 117 the one after h; 0 ends the walk, and an empty group
    // gives it at once.
    for (LONG h = CallLong(116, {CComVariant(group)}); h; h = CallLong(117, {CComVariant(group), CComVariant(h)}))
      members.push_back(h);
    return members;
  }
};

}  // namespace

TEST_F(GroupMethods, TheWorkBufferCopiesNoMoreThanTheRoomGiven) {
  const LONG a = AddLine({0, 0, 0}, {1, 0, 0}), b = AddLine({0, 2, 0}, {1, 2, 0}), c = AddLine({0, 4, 0}, {1, 4, 0});
  LONG handles[] = {a, b, c};
  LONG count = 3;
  Document().SelectEntities(handles, &count, nullptr);
  EXPECT_EQ(CallLong(135, {}), 3);
  // No handle is -1, so a slot still holding it was not written: with room for 2, the third stays.
  LONG room[3] = {-1, -1, -1};
  EXPECT_TRUE(CallBool(134, {CComVariant(room), CComVariant(LONG(2))}));
  EXPECT_NE(room[0], -1);
  EXPECT_NE(room[1], -1);
  EXPECT_EQ(room[2], -1);
  EXPECT_FALSE(CallBool(134, {CComVariant(room), CComVariant(LONG(-1))}));
  // The selected lines and their nodes.
  EXPECT_GT(CallLong(133, {}), 3);
}

TEST_F(GroupMethods, ThePlaneOfTheSelection) {
  const LONG slab = AddSurface(0, 0, 4, 3, 2);
  Document().SelectEntityByHandle(&slab);
  std::vector<double> plane(4);
  ASSERT_TRUE(CallBool(75, {CComVariant(plane.data())}));
  EXPECT_EQ(plane[0], 0);
  EXPECT_EQ(plane[1], 0);
  ASSERT_NE(plane[2], 0);
  // The plane is cz + d = 0 at height 2, so d / c is -2. The ratio leaves the length and sense of
  // the normal open.
  EXPECT_NEAR(plane[3] / plane[2], -2, 1e-9);
}

TEST_F(GroupMethods, AGroupTakesItsEntitiesFromTheGroupTheyWereIn) {
  const LONG a = AddLine({0, 0, 0}, {1, 0, 0}), b = AddLine({1, 0, 0}, {2, 0, 0}), c = AddLine({2, 0, 0}, {3, 0, 0});
  m_events.events.clear();
  const LONG first = Group({a, b});
  ASSERT_NE(first, 0);
  ASSERT_NE(m_events.Find(23), nullptr);
  EXPECT_EQ(CallLong(115, {CComVariant(b)}), first);
  // b moves over from the first group and leaves a alone there; 999999 is no entity and is passed
  // over.
  const LONG second = Group({b, c, 999999});
  ASSERT_NE(second, 0);
  EXPECT_EQ(CallLong(115, {CComVariant(b)}), second);
  EXPECT_EQ(Walk(first), (std::vector<LONG>{a}));
  auto members = Walk(second);
  // The order of the walk is not part of the test.
  std::sort(members.begin(), members.end());
  EXPECT_EQ(members, (std::vector<LONG>{b, c}));
  // a is not in the second group, so there is no member after it.
  EXPECT_EQ(CallLong(117, {CComVariant(second), CComVariant(a)}), 0);
  const LONG remembered = CallLong(170, {CComVariant(second)});
  EXPECT_TRUE(remembered == b || remembered == c);
}

// Handles of no entity still make a group, empty, reported to the host with a count of 0.
TEST_F(GroupMethods, UnknownHandlesMakeAnEmptyGroup) {
  struct Case {
    std::vector<LONG> handles;
  };
  const Case cases[] = {{{999999}}, {{999998, 999997}}};
  for (const Case& c : cases) {
    m_events.events.clear();
    const LONG group = Group(c.handles);
    ASSERT_NE(group, 0) << c.handles.size();
    const auto* created = m_events.Find(23);
    ASSERT_NE(created, nullptr);
    // The event's first argument is the group and its third the number of members.
    EXPECT_EQ(created->args[0].Long(), group);
    EXPECT_EQ(created->args[2].Long(), 0);
    EXPECT_EQ(CallLong(212, {CComVariant(group)}), 0);
    EXPECT_TRUE(Walk(group).empty());
  }
}

TEST_F(GroupMethods, RemovingAGroupKeepsItsEntitiesAndCanBeUndone) {
  const LONG a = AddLine({0, 0, 0}, {1, 0, 0}), b = AddLine({1, 0, 0}, {2, 0, 0});
  const LONG group = Group({a, b});
  // Action 1 is opened around the removal, so undoing it brings the group back under the handle it
  // had.
  ASSERT_TRUE(bim::CreateAction(Document().m_actions, 1));
  m_events.events.clear();
  EXPECT_TRUE(CallBool(119, {CComVariant(group)}));
  ASSERT_TRUE(bim::EndAction(Document().m_actions));
  ASSERT_NE(m_events.Find(24), nullptr);
  EXPECT_EQ(CallLong(115, {CComVariant(a)}), 0);
  EXPECT_NE(Document().FindEntity(a), nullptr);
  EXPECT_FALSE(CallBool(119, {CComVariant(group)}));

  CDocumentUndo undo(Document());
  DWORD flags = 0;
  ASSERT_TRUE(bim::UndoAction(Document().m_actions, 1, undo, Document().m_layers, Document().m_groups, flags));
  EXPECT_EQ(CallLong(115, {CComVariant(a)}), group);
}

TEST_F(GroupMethods, UnknownGroupsAndEntitiesGiveFailureValues) {
  const DISPID ids[] = {75, 115, 116, 117, 118, 119, 169, 170, 205};
  bim::test::ExpectFailureValues(*m_control, ids);
}
