// Lines cut by a polyline, selected lines joined into fewer, and lines broken at a point.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"

namespace {

using host_event::kRemovalRequested;

using TrimJoinBreak = NetworkTest;

bool Holds(const std::vector<int>& handles, int handle) {
  return std::find(handles.begin(), handles.end(), handle) != handles.end();
}

TEST_F(TrimJoinBreak, ThreeCollinearBarsBecomeOneCarryingTheLongestsHandle) {
  const Run run = Chain({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 2, 0}});
  CNode *n0 = run.nodes[0], *n3 = run.nodes[3];
  CLine *first = run.bars[0], *longest = run.bars[1], *last = run.bars[2], *bent = run.bars[3];
  longest->SetToolData(5);
  for (CEntity* bar : {first, longest, last, bent}) doc.SelectEntity(bar);
  host.events.clear();
  EXPECT_EQ(doc.JoinSelectedBars(doc.m_selection), 1);

  const CRecordedEvent* removal = host.Last(kRemovalRequested);
  ASSERT_TRUE(removal);
  for (const CLine* bar : {first, longest, last}) EXPECT_TRUE(Holds(removal->handles, bar->GetHandle()));
  EXPECT_FALSE(Holds(removal->handles, bent->GetHandle()));
  // The new bar is the selection.
  ASSERT_EQ(SelectionOrder().size(), 1u);
  const CLine* joined = LineOf(SelectionOrder()[0]);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->GetLinkHandle(), longest->GetHandle());
  EXPECT_EQ(joined->GetToolData(), 5);
  EXPECT_NEAR(joined->GetLength(), 4, 1e-9);
  EXPECT_EQ(joined->GetStartNode(), n0->GetHandle());
  EXPECT_EQ(joined->GetEndNode(), n3->GetHandle());
  EXPECT_TRUE(doc.HasDocFlags(kDocResultsOutOfDate));
}

TEST_F(TrimJoinBreak, LinesSharingAnEndWithoutNodesJoinEndToEnd) {
  CLine* first = Bar({0, 0, 0}, {1, 0, 0});
  CLine* second = Bar({1, 0, 0}, {2, 1, 0});
  CLine* apart = Bar({5, 5, 5}, {6, 5, 5});
  for (CEntity* line : {first, second, apart}) doc.SelectEntity(line);
  EXPECT_EQ(doc.JoinSelectedBars(doc.m_selection), 1);
  EXPECT_EQ(first->CountVertices(), 3);
  ASSERT_TRUE(host.Last(kRemovalRequested));
  EXPECT_EQ(host.Last(kRemovalRequested)->handles, (std::vector<int>{second->GetHandle()}));
}

TEST_F(TrimJoinBreak, ABreakCutsOnlyAtAPointOnALine) {
  struct Case {
    const char* name;
    CVector point;
    bool breaks;
  };
  const Case cases[] = {
      {"on the bar", {1, 0.0005, 0}, true},
      {"0.002 away", {1, 0.002, 0}, false},
      {"at its end", {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLine* bar = Bar({0, 0, 0}, {4, 0, 0});
    doc.ClearSelection(0);
    doc.SelectEntity(bar);
    host.events.clear();
    EXPECT_TRUE(doc.BreakEntity(doc.m_selection, c.point));
    const CRecordedEvent* removal = host.Last(kRemovalRequested);
    EXPECT_EQ(removal && Holds(removal->handles, bar->GetHandle()), c.breaks);
    doc.RemoveEntityFromModel(bar);
  }
}

TEST_F(TrimJoinBreak, ATrimLeavesLockedAndSynchronisedEntitiesWhole) {
  struct Case {
    const char* name;
    DWORD flags;
    bool trimmed;
  };
  const Case cases[] = {
      {"free", 0, true},
      {"locked for changes", entity_flags::kReadOnly, false},
      {"synchronised", entity_flags::kSynchronised, false},
  };
  CVector a(2, -1, 5), b(2, 1, 5);
  CVectorPtrArray cut;
  cut.Add(&a);
  cut.Add(&b);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLine* line = Bar({0, 0, 0}, {4, 0, 0});
    line->AddFlags(c.flags);
    doc.ClearSelection(0);
    doc.SelectEntity(line);
    EXPECT_EQ(doc.TrimEntities(doc.m_selection, {0, 0, -1}, cut, 0) > 0, c.trimmed);
    EXPECT_EQ(doc.m_layers.FindEntity(line->GetHandle()) == line, true);
    if (!c.trimmed) {
      EXPECT_NEAR(line->GetLength(), 4, 1e-9);
    }
    doc.ClearSelection(0);
    doc.RemoveEntityFromModel(line);
  }
  doc.ClearSelection(0);
  EXPECT_EQ(doc.TrimEntities(doc.m_selection, {0, 0, -1}, cut, 0), 0);
}

}  // namespace
