/*
 * Builds small networks of nodes and bars and checks how regeneration gathers the bars into
 * members, which the document keeps as groups. A scripted host takes part in the decision: it
 * claims bars and accepts or refuses pairs, and its record of events shows what was created,
 * refilled, split or removed. Further tests cover tracing along a member from a selected bar and
 * the making of extra nodes.
 */
#include <gtest/gtest.h>

#include <set>

#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"

namespace {

constexpr DISPID kSameMember = 25, kUnchanged = 37, kRefilled = 28, kSplit = 29;
// These go to RegeneraElmsConsLineales in this order; all tests share them, so the geometry in
// each test is chosen to fall clearly on one side.
constexpr double kDeviation = 0.1, kVertical = 0.1, kBraceAngle = 0.7, kPerpendicular = 0.5, kParallel = 0.5;

// A host that claims every bar; pairs it refuses to put in one member are listed.
class MembersTest : public NetworkTest {
 protected:
  MembersTest() {
    doc.SetEventSink(&scripted);
    scripted.answers[host_event::kClaimBar] = CScriptedHost::Short(1, 1);
    scripted.answers[kSameMember] = [this](std::span<const CComVariant> args) {
      // A set has no order, so a refused pair is found whichever bar the document names first.
      const std::set<int> pair{int(args[0].Long()), int(args[1].Long())};
      *CScriptedHost::Ref<SHORT>(args, 2) = refused.count(pair) ? 0 : 1;
    };
  }
  int Regenerate(int flags = 0) {
    // Cleared before each run, so the counts taken afterwards belong to the latest regeneration
    // only.
    scripted.calls.clear();
    return doc.RegeneraElmsConsLineales(kDeviation, kVertical, kBraceAngle, kPerpendicular, kParallel, flags);
  }
  // The bars of the member as a set of handles.
  std::set<int> MemberBars(int member) const {
    // A handle with no group gives an empty set, so two missing members would compare equal; the
    // tests check a size as well.
    const CGroup* group = doc.m_groups.FindGroup(member);
    return group ? std::set<int>(group->GetMembers().begin(), group->GetMembers().end()) : std::set<int>{};
  }
  // A bar outside every group gives 0, which is how a test can tell bars without a member.
  int MemberOf(const CLine* bar) const {
    const CGroup* group = doc.m_groups.FindGroupOf(bar->GetHandle());
    return group ? group->GetHandle() : 0;
  }
  // Makes a member by hand, so that a regeneration starts from groups that already exist.
  int Group(std::vector<CLine*> bars) {
    std::vector<int> handles;
    for (const CLine* bar : bars) handles.push_back(bar->GetHandle());
    return doc.CreateEntitiesGroup(handles.data(), int(handles.size()));
  }
  // Has to be called before Regenerate, which asks the host about pairs as it runs.
  void Refuse(const CLine* a, const CLine* b) { refused.insert({a->GetHandle(), b->GetHandle()}); }

  CScriptedHost scripted;
  std::set<std::set<int>> refused;
};

TEST_F(MembersTest, AHostThatClaimsNoBarGetsNoMember) {
  Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // With the answer gone no bar is claimed. The document then does not go on to ask about pairs,
  // as the last check shows.
  scripted.answers.erase(host_event::kClaimBar);
  EXPECT_EQ(Regenerate(), 0);
  EXPECT_EQ(doc.m_groups.GetCount(), 0);
  EXPECT_EQ(scripted.CallsOf(kSameMember).size(), 0u);
}

TEST_F(MembersTest, AHostSilentOnPairsGetsOneMemberPerBar) {
  const Run run = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  // The bars are still claimed, but silence on a pair counts as a refusal, so three collinear bars
  // stay three members.
  scripted.answers.erase(kSameMember);
  EXPECT_EQ(Regenerate(), 3);
  EXPECT_EQ(scripted.CallsOf(host_event::kGroupCreated).size(), 3u);
  std::set<int> members;
  for (const CLine* bar : run.bars) members.insert(MemberOf(bar));
  EXPECT_EQ(members.size(), 3u);
}

TEST_F(MembersTest, CollinearBeamsMakeOneMemberAndARerunChangesNothing) {
  const Run beam = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  const Run column = Chain({{5, 0, 0}, {5, 0, 3}, {5, 0, 6}});
  ASSERT_EQ(Regenerate(), 2);
  const int member = MemberOf(beam.bars[0]);
  // The first and last bars are compared by the content of their members; the size of 3 then
  // brings in the middle bar.
  EXPECT_EQ(MemberBars(member), MemberBars(MemberOf(beam.bars[2])));
  EXPECT_EQ(MemberBars(member).size(), 3u);
  EXPECT_EQ(MemberBars(MemberOf(column.bars[0])).size(), 2u) << "a column of two bars";
  // Three bars in a row have 3 + 1 = 4 nodes, each shared one counted once.
  EXPECT_EQ(doc.ComputeNudosElmCons(member), 4) << "start node, shared nodes, end node";
  // A handle that names no member gives 0.
  EXPECT_EQ(doc.ComputeNudosElmCons(-5), 0);

  EXPECT_EQ(Regenerate(), 2);
  // Each of the two members is reported as unchanged, and the loop below makes sure that nothing
  // else is reported about them.
  EXPECT_EQ(scripted.CallsOf(kUnchanged).size(), 2u);
  for (const DISPID changed : {host_event::kGroupCreated, host_event::kGroupRemoved, kRefilled, kSplit})
    EXPECT_EQ(scripted.CallsOf(changed).size(), 0u) << changed;
}

TEST_F(MembersTest, TheStraighterContinuationWinsAndABeamLeavesTheColumns) {
  // At (1, 0, 0) the beam goes on straight and a bar turns off by 0.05, within the tolerance.
  CNode* a = Node({0, 0, 0});
  CNode* joint = Node({1, 0, 0});
  CLine* first = Bar(a, joint);
  CLine* straight = Bar(joint, Node({2, 0, 0}));
  // It rises 0.05 over a length of 1, an angle of about 0.05 and under the limit of 0.1. It could
  // join the first bar if the straight one were not there.
  CLine* bent = Bar(joint, Node({2, 0.05, 0}));
  CLine* column = Bar(joint, Node({1, 0, 3}));
  Regenerate();
  EXPECT_EQ(MemberOf(first), MemberOf(straight));
  EXPECT_NE(MemberOf(first), MemberOf(bent));
  EXPECT_NE(MemberOf(first), MemberOf(column));
}

TEST_F(MembersTest, ASplitRefillsTheMemberThenSplitsOffThenRemovesTheEmptied) {
  const Run run = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
  const std::vector<CLine*>& b = run.bars;
  // Two members stand beforehand, of four bars and of one. The refusal between the second and
  // third bars cuts the line of five into {0, 1} and {2, 3, 4}.
  const int kept = Group({b[0], b[1], b[2], b[3]});
  const int absorbed = Group({b[4]});
  Refuse(b[1], b[2]);
  ASSERT_EQ(Regenerate(), 2);
  const std::vector<DISPID> changes = [&] {
    // The questions to the host are left out, so that only the events that report a change remain,
    // in the order they were sent.
    std::vector<DISPID> ids;
    for (DISPID id : scripted.Ids())
      if (id != host_event::kClaimBar && id != kSameMember) ids.push_back(id);
    return ids;
  }();
  // The order matters to a host that follows along: the old member shrinks first, its cut-off bars
  // then form a new one, and a member left with no bars goes last.
  EXPECT_EQ(changes, (std::vector<DISPID>{kRefilled, kSplit, host_event::kGroupRemoved}));
  EXPECT_EQ(MemberBars(kept), (std::set<int>{b[0]->GetHandle(), b[1]->GetHandle()}));
  const CScriptedCall split = scripted.CallsOf(kSplit).at(0);
  EXPECT_EQ(split.values.back(), kept) << "the member it came from, last";
  // The new member takes the bars cut off from the first one together with the only bar of the
  // other, which is thereby emptied.
  EXPECT_EQ(MemberBars(int(split.values.front())),
            (std::set<int>{b[2]->GetHandle(), b[3]->GetHandle(), b[4]->GetHandle()}));
  EXPECT_EQ(doc.m_groups.FindGroup(absorbed), nullptr);
  EXPECT_EQ(scripted.CallsOf(host_event::kGroupRemoved).at(0).values.at(0), absorbed);
}

TEST_F(MembersTest, ABracedJointStopsAColumnWhenAsked) {
  const Run column = Chain({{0, 0, 0}, {0, 0, 3}, {0, 0, 6}});
  Bar(column.nodes[1], Node({4, 0, 3}));
  Bar(column.nodes[1], Node({0, 4, 3}));
  Regenerate();
  // Without the flag the same joint does not stop the column, so the difference below comes from
  // the flag alone.
  EXPECT_EQ(MemberOf(column.bars[0]), MemberOf(column.bars[1]));
  // The column is already one member here, so this run also has to divide an existing member.
  Regenerate(0x1);
  EXPECT_NE(MemberOf(column.bars[0]), MemberOf(column.bars[1])) << "two perpendicular beams brace the joint";
}

TEST_F(MembersTest, TracingSelectsTheBracedSegmentOfTheSelectedBar) {
  // One beam member of four bars, braced at its middle node by a beam and a column.
  const Run beam = Chain({{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}, {4, 0, 3}});
  Bar(beam.nodes[2], Node({2, 4, 3}));
  Bar(beam.nodes[2], Node({2, 0, 0}));
  Regenerate();
  // Regenerated without the flag, the braced node does not cut the member. Tracing has to find the
  // cut at that node by itself.
  ASSERT_EQ(MemberBars(MemberOf(beam.bars[0])).size(), 4u);
  // Handles are compared instead of pointers, and as sets, so the order of selection plays no
  // part.
  const auto handles = [](std::vector<const CEntity*> entities) {
    std::set<int> found;
    for (const CEntity* entity : entities) found.insert(entity->GetHandle());
    return found;
  };
  const auto selected = [&] {
    CPtrArray entities;
    doc.m_selection.GetEntities(entities);
    std::vector<const CEntity*> list;
    for (int i = 0; i < entities.GetSize(); ++i) list.push_back(static_cast<const CEntity*>(entities[i]));
    return handles(list);
  };
  const std::vector<CLine*>& b = beam.bars;
  struct Case {
    const char* name;
    const CEntity* pick;  // none: nothing selected
    int kind;
    std::set<int> expected;
  } const cases[] = {
      {"first segment", b[0], 1, handles({b[0], b[1]})},
      {"second segment, kind 2", b[3], 2, handles({b[2], b[3]})},
      {"any other kind counts as 1", b[2], 7, handles({b[2], b[3]})},
      {"a node is in no member", beam.nodes[1], 1, handles({beam.nodes[1]})},
      {"nothing selected", nullptr, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one document, and a selection left from the case before would be mixed into
    // this one.
    doc.ClearSelection(0);
    if (c.pick) doc.SelectEntity(const_cast<CEntity*>(c.pick));
    // The brace at the third node parts the four bars into {0, 1} and {2, 3}; the trace widens the
    // selection to the half that holds the picked bar.
    doc.TraceSuperBars(c.kind);
    EXPECT_EQ(selected(), c.expected);
  }
}

TEST_F(MembersTest, ExtraNodesAreMadeOnceAtAPlace) {
  CNode* existing = Node({1, 1, 1});
  // Drops the events of the node made above, so that the count below covers the two calls alone.
  scripted.calls.clear();
  // The point is 0.0005 away, within the tolerance of 0.001, so the existing node's handle comes
  // back and nothing is made.
  EXPECT_EQ(doc.CreateExtraNode(CVector(1.0005, 1, 1), 0.001), existing->GetHandle());
  const int made = doc.CreateExtraNode(CVector(2, 2, 2), 0.001);
  ASSERT_NE(made, 0);
  EXPECT_TRUE(doc.m_layers.FindNode(made)->TestFlags(CPoint3D::kExtraPoint));
  // Two calls and one event: only the second call made a node.
  EXPECT_EQ(scripted.CallsOf(host_event::kEntitiesCreated).size(), 1u);

  // Three references meeting at one point, and a pair meeting at the existing node.
  Reference({{5, 0, 0}, {1, 1, 1}});
  // Its first point is 0.0004 off the other two, close enough to count as the same place.
  Reference({{5, 0, 0.0004}, {1, 1, 1}});
  Reference({{5, 0, 0}});
  // One node is made for the three points near (5, 0, 0), and none at (1, 1, 1), where a node
  // already stands.
  EXPECT_EQ(doc.ComputeBlockRefExtraNodes(), 1);
  EXPECT_NE(doc.m_layers.FindNodeAtPoint(CVector(5, 0, 0), 0.001), nullptr);
  // The second run finds the node made by the first and adds nothing.
  EXPECT_EQ(doc.ComputeBlockRefExtraNodes(), 0);
}

}  // namespace
