// Lines cut by a polyline, selected lines joined into fewer, and lines broken at a point.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

using host_event::kRemovalRequested;

using TrimJoinBreak = NetworkTest;

bool Holds(const std::vector<int>& handles, int handle) {
  return std::find(handles.begin(), handles.end(), handle) != handles.end();
}

// The chain's bars are 1, 2, 1 and 2 long. The first three lie on the x axis, while the fourth
// turns off at (4, 0, 0) and so takes no part.
TEST_F(TrimJoinBreak, ThreeCollinearBarsBecomeOneCarryingTheLongestsHandle) {
  const Run run = Chain({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 2, 0}});
  CNode *n0 = run.nodes[0], *n3 = run.nodes[3];
  CLine *first = run.bars[0], *longest = run.bars[1], *last = run.bars[2], *bent = run.bars[3];
  // Tool data is set on the longest bar alone, so finding 5 on the joined bar shows whose
  // properties it took.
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
  // The join makes a new entity and records the longest bar's handle on it as the link handle.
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
  // Without nodes the lines need only meet, not be in line: first itself is kept and grows to (0,
  // 0, 0), (1, 0, 0), (2, 1, 0), and second is handed to the host.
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
    // The call returns true in all three cases, so the removal request naming the bar is what
    // tells a cut from no cut. A point 0.0005 off the bar still cuts it; one 0.002 off does not.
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
  // The cut runs at z 5 above a line at z 0, so the two cross only when seen along (0, 0, -1), at
  // x 2. The array is given the addresses of a and b, which therefore have to outlive the loop.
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

TEST_F(TrimJoinBreak, OverlappingSurfacesBecomeOneSurfaceWithTheLargersProperties) {
  const auto square = [&](double x, double y, double side, short colour) {
    auto* surface = new CSurface(
        std::vector<CVector>{{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}});
    doc.AddEntity(surface, false, plain, 0);
    surface->SetColor(colour);
    doc.SelectEntity(surface);
    return surface;
  };
  // The smaller square is made and selected first, so a join that kept the first one's properties
  // would end with colour 5, not 3.
  const CSurface* smaller = square(3, 3, 3, 5);
  const CSurface* larger = square(0, 0, 4, 3);
  const CSurface* apart = square(20, 0, 1, 9);
  host.events.clear();
  EXPECT_EQ(doc.JoinSelectedBars(doc.m_selection), 1);

  const CRecordedEvent* removal = host.Last(kRemovalRequested);
  ASSERT_TRUE(removal);
  EXPECT_EQ(removal->handles, (std::vector<int>{smaller->GetHandle(), larger->GetHandle()}));
  std::vector<const CSurface*> joined;
  CEntsGroup surfaces;
  doc.m_layers.CollectEntitiesOfKind(surfaces, entity_kinds::kSurface);
  // The joined surface is a new entity, so it is looked up by its link handle, which names the
  // larger square.
  for (const CEntity* entity : surfaces.Entities())
    if (entity->GetLinkHandle() == larger->GetHandle()) joined.push_back(dynamic_cast<const CSurface*>(entity));
  ASSERT_EQ(joined.size(), 1u);
  // The 4 by 4 and 3 by 3 squares share the unit square from (3, 3) to (4, 4), which is counted
  // once: 24.
  EXPECT_NEAR(joined[0]->GetArea(), 16 + 9 - 1, 1e-9);
  EXPECT_EQ(joined[0]->GetColor(), 3);
  EXPECT_NE(apart->GetHandle(), joined[0]->GetHandle());
}

TEST_F(TrimJoinBreak, JoinedCloudsLeaveTheLargestHoldingEveryPoint) {
  const auto cloud = [&](int count, double x) {
    std::vector<double> xyz;
    for (int i = 0; i < count; ++i) xyz.insert(xyz.end(), {x + i, double(i * i % 5), double(i % 2)});
    const double up[] = {0, 0, 1};
    const int handle = doc.CreatePointsCloud(xyz.data(), count, up, 0, false);
    doc.SelectEntity(doc.FindEntity(handle));
    return handle;
  };
  // Selected in this order, the largest cloud is neither first nor last, so it survives for its
  // five points and not for its place.
  const int small = cloud(3, 0), largest = cloud(5, 10), middle = cloud(4, 20);
  host.events.clear();
  // For clouds the count is of those absorbed, two here, and the largest stays in the model under
  // its own handle instead of giving way to a new entity.
  EXPECT_EQ(doc.JoinSelectedBars(doc.m_selection), 2);
  const auto* target = dynamic_cast<const CPointsCloud*>(doc.FindEntity(largest));
  ASSERT_TRUE(target);
  EXPECT_EQ(target->GetPointCount(), 12);
  EXPECT_NEAR(target->GetBox().m_max.x, 23, 1e-9);
  ASSERT_TRUE(host.Last(kRemovalRequested));
  EXPECT_EQ(host.Last(kRemovalRequested)->handles, (std::vector<int>{small, middle}));
  EXPECT_TRUE(target->IsSelected());
}

}  // namespace
