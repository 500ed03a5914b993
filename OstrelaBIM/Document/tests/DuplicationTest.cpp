// Copies of entities under a transform: what a host brings along, what finds a new host at the
// target, the selection afterwards, the nodes of copied bars, and undo.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

CMat4x4 Shift(double x, double y) {
  CMat4x4 m;
  // Only the translation row is set; the rest relies on a new CMat4x4 being the identity.
  m.m[3][0] = x, m.m[3][1] = y;
  return m;
}

class Duplication : public NetworkTest {
 protected:
  // A 4 x 4 square surface on the calculation layer with its corner at (x, 0).
  CSurface* Slab(double x) {
    auto* surface = new CSurface(std::vector<CVector>{{x, 0, 0}, {x + 4, 0, 0}, {x + 4, 4, 0}, {x, 4, 0}});
    doc.AddEntity(surface, false, calculation, 0);
    return surface;
  }
  // A closed load of a unit square at (x, y), linked to the surface both ways.
  CSLoad* Load(CSurface& surface, double x, double y) {
    auto* load = new CSLoad(CVector(0, 0, 1),
                            std::vector<CVector>{{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0}}, true, 0);
    doc.AddEntity(load, false, calculation, 0);
    load->SetSurface(&surface);
    surface.AddSurfaceLoad(load);
    return load;
  }
  std::vector<CEntity*> EntitiesOfKind(DWORD kind) const {
    CEntsGroup group;
    doc.m_layers.CollectEntitiesOfKind(group, kind);
    return group.Entities();
  }
  std::vector<CEntity*> Copies(const CEntity& source) const {
    std::vector<CEntity*> copies;
    // A copy carries the handle of its source as its link handle, and this is how the tests find
    // it. Copies from earlier calls are found as well, so a test that copies twice has to tell
    // them apart.
    for (CEntity* entity : EntitiesOfKind(source.GetEntityType()))
      if (entity->GetLinkHandle() == source.GetHandle()) copies.push_back(entity);
    return copies;
  }
};

TEST_F(Duplication, DependentEntitiesFollowTheirHostOrFindOne) {
  // One set of entities to copy. The shift along x decides what the load, which covers x from 1 to
  // 2, lands on: by 10 it reaches 11 to 12, on the second surface that covers 10 to 14; by 20 it
  // lands where no surface stands.
  struct Case {
    const char* name;
    // Which of surface, load and a second surface at x = 10 the set holds.
    bool surfaceInSet, loadInSet, targetSurface;
    double shift;
    int loadCopies;
    bool copiedOntoTarget;
  };
  const Case cases[] = {
      {"surface and load: the load once, through the surface", true, true, false, 10, 1, false},
      {"surface alone brings its load", true, false, false, 10, 1, false},
      {"a lone load onto a surface", false, true, true, 10, 1, true},
      {"a lone load where no surface stands", false, true, false, 20, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.ClearSelection(0);
    doc.m_layers.Reset();
    // The reset removed the calculation layer that Slab and Load add to, so each case makes it
    // anew.
    calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    CSurface* surface = Slab(0);
    CSurface* target = c.targetSurface ? Slab(10) : nullptr;
    CSLoad* load = Load(*surface, 1, 1);
    std::vector<int> handles;
    if (c.surfaceInSet) handles.push_back(surface->GetHandle());
    if (c.loadInSet) handles.push_back(load->GetHandle());
    const int made = doc.DuplicateEntities(handles.data(), int(handles.size()), Shift(c.shift, 0));
    const std::vector<CEntity*> loadCopies = Copies(*load);
    ASSERT_EQ(int(loadCopies.size()), c.loadCopies);
    // Counts each entity once: with surface and load both in the set the result is 2, although the
    // load is reached by its own handle and through the surface.
    EXPECT_EQ(made, c.loadCopies + (c.surfaceInSet ? 1 : 0));
    // Without a copy there is no host to look at.
    if (loadCopies.empty()) continue;
    const auto* copy = dynamic_cast<const CSLoad*>(loadCopies[0]);
    const CEntity* host = c.copiedOntoTarget ? target : Copies(*surface).at(0);
    EXPECT_EQ(copy->GetSurfaceHandle(), host->GetHandle());
    const auto& hosted = dynamic_cast<const CSurface*>(host)->GetSurfaceLoads();
    // The link has to hold both ways: the copy names its host, and the host lists the copy.
    EXPECT_NE(std::find(hosted.begin(), hosted.end(), copy), hosted.end());
    EXPECT_EQ(surface->GetSurfaceLoadsCount(), 1) << "the source keeps only its own";
  }
}

TEST_F(Duplication, TheCopiesBecomeTheSelectionOrJoinIt) {
  struct Case {
    const char* name;
    bool fromSelection;
    bool sourceSelectedAfter;
  };
  double z = 0;
  for (const Case& c : {Case{"the selection is replaced", true, false}, Case{"a handle list keeps it", false, true}}) {
    SCOPED_TRACE(c.name);
    doc.ClearSelection(0);
    // Each case on a level of its own, so that no copy lands on another's nodes.
    z += 1;
    CLine* bar = Bar({0, 0, z}, {1, 0, z});
    doc.SelectEntity(bar);
    const int handle = bar->GetHandle();
    // The first call is given the selection itself, the very list it replaces with the copies. The
    // second is given a handle and adds the copies to what is selected.
    const int made = c.fromSelection ? doc.DuplicateEntityArray(doc.m_selection, Shift(0, 3))
                                     : doc.DuplicateEntities(&handle, 1, Shift(0, 3));
    // The copy and its two new nodes.
    EXPECT_EQ(made, 3);
    const std::vector<int> selected = SelectionOrder();
    EXPECT_EQ(std::count(selected.begin(), selected.end(), handle), c.sourceSelectedAfter ? 1 : 0);
    ASSERT_EQ(Copies(*bar).size(), 1u);
    EXPECT_EQ(std::count(selected.begin(), selected.end(), Copies(*bar)[0]->GetHandle()), 1);
  }
}

TEST_F(Duplication, ACopiedBarsNodesRememberTheSourcesNodes) {
  const Run run = Chain({{0, 0, 0}, {2, 0, 0}});
  CLine* bar = run.bars[0];
  const int handle = bar->GetHandle();
  host.events.clear();
  // The bar and a node for each end. At y = 5 there is no node yet that the copy could share.
  ASSERT_EQ(doc.DuplicateEntities(&handle, 1, Shift(0, 5)), 3);
  const auto* copy = dynamic_cast<const CLine*>(Copies(*bar).at(0));
  ASSERT_TRUE(copy);
  for (int end = 0; end < 2; ++end) {
    const CEntity* node = doc.m_layers.FindNode(copy->LineQuery15(end));
    ASSERT_TRUE(node);
    EXPECT_NE(node, run.nodes[std::size_t(end)]);
    EXPECT_EQ(node->GetLinkHandle(), run.nodes[std::size_t(end)]->GetHandle());
  }
  // The bar is reported from its source, then the nodes from theirs.
  std::vector<double> templates;
  // The last value of such an event is the handle of the source, so the list shows both which
  // sources were reported and in what order.
  for (const CRecordedEvent& event : host.events)
    if (event.id == host_event::kEntitiesCreatedFromTemplate) templates.push_back(event.values.back());
  EXPECT_EQ(templates, (std::vector<double>{double(handle), double(run.nodes[0]->GetHandle()),
                                            double(run.nodes[1]->GetHandle())}));
  EXPECT_TRUE(doc.HasDocFlags(kDocResultsOutOfDate));
}

TEST_F(Duplication, ACopiedWallBringsItsDoorAndALoneDoorNeedsAWall) {
  const double up[] = {0, 0, 1};
  const double first[] = {0, 0, 0, 4, 0, 0}, second[] = {0, 6, 0, 4, 6, 0};
  auto* wall = dynamic_cast<CWall*>(doc.FindEntity(doc.CreateWall(2, first, false, up, 3, 0.2, 0, 0, false)));
  ASSERT_TRUE(wall);
  CWallOpeningDoor* door = Door(*wall, 0, {2, 0, 0});
  const int wallHandle = wall->GetHandle(), doorHandle = door->GetHandle();

  // Only the wall is named, and the door comes with it, which makes 2.
  ASSERT_EQ(doc.DuplicateEntities(&wallHandle, 1, Shift(0, 10)), 2);
  const auto* wallCopy = dynamic_cast<const CWall*>(Copies(*wall).at(0));
  const auto* doorCopy = dynamic_cast<const CWallOpening*>(Copies(*door).at(0));
  ASSERT_TRUE(wallCopy && doorCopy);
  EXPECT_EQ(doorCopy->GetHostWallHandle(), wallCopy->GetHandle());
  EXPECT_EQ(wallCopy->GetOpeningCount(), 1);
  EXPECT_EQ(wall->GetOpeningCount(), 1);

  // The door at y = 0 would land at y = 20, while the walls stand at y = 0 and y = 10.
  EXPECT_EQ(doc.DuplicateEntities(&doorHandle, 1, Shift(0, 20)), 0) << "no wall there";
  doc.CreateWall(2, second, false, up, 3, 0.2, 0, 0, false);
  // The shift puts the door at y = 6.3, which is 0.3 from the new wall at y = 6 and so within
  // reach.
  ASSERT_EQ(doc.DuplicateEntities(&doorHandle, 1, Shift(0, 6.3)), 1) << "a wall within 0.5";
  // The door already has a copy, made along with the wall, so the last one found is taken as the
  // new one. The two checks below make sure it hangs on some wall and not on the copied one.
  const CEntity* moved = Copies(*door).back();
  EXPECT_NE(dynamic_cast<const CWallOpening*>(moved)->GetHostWallHandle(), wallCopy->GetHandle());
  EXPECT_NE(dynamic_cast<const CWallOpening*>(moved)->GetHostWallHandle(), 0);
}

TEST_F(Duplication, UndoGivesTheModelBack) {
  const Run run = Chain({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  CSurface* surface = Slab(5);
  Load(*surface, 6, 1);
  // As in a model the host has heard of: its nodes are numbered.
  doc.m_layers.AssignNodeIndexes();
  const int handles[] = {run.bars[0]->GetHandle(), run.bars[1]->GetHandle(), surface->GetHandle()};
  // The selection is no part of the model's record, and undo leaves it alone.
  ExpectUndoRoundTrip([&] {
    // Two bars, their three nodes, the surface and the load it brings make 7. The bars share the
    // node at their common corner, and the copies must share one too, or the count would be 8.
    EXPECT_EQ(doc.DuplicateEntities(handles, 3, Shift(0, 7)), 7);
    doc.ClearSelection(0);
  });
}

}  // namespace
