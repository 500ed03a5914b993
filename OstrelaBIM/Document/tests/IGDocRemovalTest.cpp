// Two-stage removal: what a request asks the host to remove and what it reports changed, and the
// host's real removal, also from inside its answer to the request.
#include <algorithm>
#include <functional>
#include <span>

#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/NetworkDoubles.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// Tests here build a small model in doc and compare the events recorded in host.events, in firing
// order. RemoveEntityList and RemoveSelection only ask the host for a removal, while
// RemoveEntities changes the model itself. The two meet only where a test calls
// AnswerRemovalRequests first; otherwise the requested entities are still in the document and can
// be checked or requested again.
class Removal : public DocumentTest {
 protected:
  // A null layer puts the pipe on the current layer. With false as the second argument the add
  // raises no event, so tests can compare host.Ids() without clearing the list first.
  CLineDouble* AddPipe(CVector from, CVector to) {
    auto* pipe = new CLineDouble({from, to});
    doc.AddEntity(pipe, false, nullptr, 0);
    return pipe;
  }
  // The model's own node, as the document makes it.
  CNode* AddNode(CVector at) {
    CNode* node = doc.CreateNode(at);
    doc.AddEntity(node, false, nullptr, 0);
    return node;
  }
  // Event 7 answered as the host does: the same handles back, without a report.
  void AnswerRemovalRequests() {
    // The handler runs while the request is still being made, so the model has already changed
    // when RemoveEntityList or RemoveLayer returns. Capturing by reference holds because host and
    // doc belong to the fixture.
    host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
      if (id == host_event::kRemovalRequested)
        doc.RemoveEntities(static_cast<const int*>(args[0].Reference()), args[1].Long(), false);
    };
  }
};

// a - A - b - B - c, and C from b as well: removing A leaves b with B and C (changed) and a alone
// (removed with A).
TEST_F(Removal, APipesSharedNodeIsReportedChangedAndItsOrphanNodeGoesWithIt) {
  CNode* a = AddNode({0, 0, 0});
  CNode* b = AddNode({1, 0, 0});
  CNode* c = AddNode({2, 0, 0});
  CLineDouble* pipeA = AddPipe({0, 0, 0}, {1, 0, 0});
  CLineDouble* pipeB = AddPipe({1, 0, 0}, {2, 0, 0});
  CLineDouble* pipeC = AddPipe({1, 0, 0}, {1, 1, 0});
  Link(*pipeA, {a, b});
  Link(*pipeB, {b, c});
  Link(*pipeC, {b});
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 1));

  // 999999 belongs to no entity and is dropped without failing the call: the request lists just
  // pipe A and the orphan a.
  const int handles[] = {pipeA->GetHandle(), 999999};
  EXPECT_TRUE(doc.RemoveEntityList(handles, 2));
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{host_event::kEntitiesChanged, host_event::kRemovalRequested}));
  EXPECT_EQ(host.events[0].handles, std::vector<int>{b->GetHandle()});
  EXPECT_EQ(host.events[0].values, (std::vector<double>{1, 0}));
  EXPECT_EQ(host.events[1].handles, (std::vector<int>{pipeA->GetHandle(), a->GetHandle()}));
  // Nothing is deleted by the request; the nodes' state before it is filed for undo.
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 6);
  // The pipe is still in the model, yet its link to b is already undone: three connections less
  // one leaves B and C.
  EXPECT_EQ(b->GetConnectionsCount(), 2);
  EXPECT_FALSE(b->IsConnectedTo(pipeA->GetHandle()));
  EXPECT_EQ(doc.m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kChangedEntities).size(), 2u);
}

// A surface takes its items along and a wall what it lists as dependent; an item removed alone
// leaves the surface or wall that holds it, which is filed for undo first.
TEST_F(Removal, HostsTakeTheirItemsAlongAndAnItemAloneLeavesItsHost) {
  auto* surface = new CHostDouble(false);
  const int surfaceHandle = doc.AddEntity(surface, false, nullptr, 0);
  auto* item = new CHeldDouble(CHeldDouble::kContained, surfaceHandle);
  auto* load = new CHeldDouble(CHeldDouble::kLoad, surfaceHandle);
  doc.AddContainedEntities({item, load});
  auto* wall = new CHostDouble(true);
  const int wallHandle = doc.AddEntity(wall, false, nullptr, 0);
  auto* opening = new CHeldDouble(CHeldDouble::kOpening, wallHandle);
  doc.AddContainedEntities({opening});
  // The wall lists a pipe and a handle that resolves to nothing. The request below carries the
  // pipe but neither 424242 nor the opening, which the wall holds without listing it as dependent.
  wall->dependents = {doc.AddEntity(new CLineDouble({{0, 0, 0}, {1, 0, 0}}), false, nullptr, 0), 424242};
  host.events.clear();

  const int surfaceOnly[] = {surfaceHandle};
  EXPECT_TRUE(doc.RemoveEntityList(surfaceOnly, 1));
  const int wallOnly[] = {wallHandle};
  EXPECT_TRUE(doc.RemoveEntityList(wallOnly, 1));
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{host_event::kRemovalRequested, host_event::kRemovalRequested}));
  EXPECT_EQ(host.events[0].handles, (std::vector<int>{surfaceHandle, item->GetHandle(), load->GetHandle()}));
  EXPECT_EQ(host.events[1].handles, (std::vector<int>{wallHandle, wall->dependents[0]}));

  struct Case {
    CHeldDouble* held;
    CHostDouble* from;
  } cases[] = {{load, surface}, {item, surface}, {opening, wall}};
  // Each pass opens and ends its own action, so the changed entities read from the current item
  // come from this pass alone.
  for (const Case& c : cases) {
    host.events.clear();
    ASSERT_TRUE(bim::CreateAction(doc.m_actions, 1));
    const int handles[] = {c.held->GetHandle()};
    EXPECT_TRUE(doc.RemoveEntityList(handles, 1));
    ASSERT_EQ(host.Ids(), std::vector<DISPID>{host_event::kRemovalRequested});
    EXPECT_EQ(host.events[0].handles, std::vector<int>{c.held->GetHandle()});
    // The list is read after the request and without an answer from the host, so a count of 0
    // means that the request itself detached the item.
    const std::vector<int> held = c.from->held;
    EXPECT_EQ(std::count(held.begin(), held.end(), c.held->GetHandle()), 0) << c.held->kind;
    EXPECT_TRUE(doc.m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kChangedEntities).contains(
        c.from->GetHandle()));
    ASSERT_TRUE(bim::EndAction(doc.m_actions));
  }
}

TEST_F(Removal, RemovingANodeTakesItsElementsAndRequestsNothingForUnknownHandles) {
  CNode* a = AddNode({0, 0, 0});
  CNode* b = AddNode({1, 0, 0});
  CLineDouble* pipe = AddPipe({0, 0, 0}, {1, 0, 0});
  Link(*pipe, {a, b});
  const int unknown[] = {424242};
  EXPECT_FALSE(doc.RemoveEntityList(unknown, 1));
  EXPECT_FALSE(doc.RemoveEntityList(nullptr, 3));
  EXPECT_TRUE(host.events.empty());

  const int handles[] = {a->GetHandle()};
  EXPECT_TRUE(doc.RemoveEntityList(handles, 1));
  ASSERT_EQ(host.Ids(), std::vector<DISPID>{host_event::kRemovalRequested});
  // The order shows how the list grows: the node asked for, the pipe linked to it, then b, which
  // loses its last pipe. No surviving node is touched, so no kEntitiesChanged comes first.
  EXPECT_EQ(host.events[0].handles, (std::vector<int>{a->GetHandle(), pipe->GetHandle(), b->GetHandle()}));
}

TEST_F(Removal, EmptyingALayerRequestsItsEntitiesAndKeepsItRemovingItDeletesIt) {
  AnswerRemovalRequests();
  CLayer* layer = doc.m_layers.CreateLayer("three", 5, 1);
  doc.m_layers.SetCurrentLayer(layer->GetHandle());
  for (double x : {1.0, 2.0, 3.0}) AddPipe({0, 0, 0}, {x, 0, 0});
  const int layerHandle = layer->GetHandle();

  EXPECT_TRUE(doc.RemoveLayer(layerHandle, false));
  ASSERT_EQ(host.Ids(), std::vector<DISPID>{host_event::kRemovalRequested});
  EXPECT_EQ(host.events[0].handles.size(), 3u);
  ASSERT_EQ(doc.m_layers.FindLayer(layerHandle), layer);
  // The count is 0 because the handler removed the pipes before RemoveLayer returned; with false
  // the layer itself stays.
  EXPECT_EQ(layer->GetCount(), 0);

  // Removing the current layer makes "0" current; a layer that does not exist is no failure.
  AddPipe({0, 0, 0}, {4, 0, 0});
  EXPECT_TRUE(doc.RemoveLayer(layerHandle, true));
  EXPECT_EQ(doc.m_layers.FindLayer(layerHandle), nullptr);
  EXPECT_EQ(doc.m_layers.GetCurrentLayer()->GetName(), CString("0"));
  EXPECT_NE(windows.marked & panel_pages::kView, 0u);
  EXPECT_TRUE(doc.RemoveLayer(layerHandle, true));
}

// The host removes inside its answer to event 7, with the document's own array: under ASan this
// shows nothing is read after it was freed.
TEST_F(Removal, TheHostsRemovalInsideTheRequestLeavesNoEntityBehindInAnyList) {
  AnswerRemovalRequests();
  CNode* a = AddNode({0, 0, 0});
  CLineDouble* pipe = AddPipe({0, 0, 0}, {1, 0, 0});
  Link(*pipe, {a});
  // The pipe goes into the selection, the collected list and the groups, and its node among the
  // isolated entities, so an entry left behind in one of them shows up in the checks below.
  doc.m_selection.AddEntity(pipe);
  doc.m_collected.Add(pipe);
  doc.m_isolated.AddEntity(a);
  auto* queued = new CLineDouble({{0, 0, 0}, {2, 0, 0}});
  // This entity waits in m_createdEntities for its kEntitiesCreated event. Removing it before the
  // flush has to take it out of that queue, or the host would hear of an entity that is gone.
  doc.RegisterNewEntity(queued, doc.m_layers.GetCurrentLayer(), true);
  // Three members hold the pipe.
  CEntsGroup members;
  members.Add(pipe);
  // A removal that stopped at the first group would leave two more for FindGroupOf to find, so its
  // null result needs all three to let go of the pipe.
  for (int i = 0; i < 3; ++i) doc.m_groups.CreateGroup(members);
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 1));

  // The handles are copied out first because both entities are gone after the call; the check on
  // the groups uses handles[0] instead of the dead pointer.
  const int handles[] = {pipe->GetHandle(), queued->GetHandle()};
  EXPECT_TRUE(doc.RemoveEntityList(handles, 2));
  EXPECT_EQ(doc.m_groups.FindGroupOf(handles[0]), nullptr) << "no member holds the removed pipe";
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 0);
  EXPECT_EQ(doc.m_selection.GetCount(), 0);
  EXPECT_EQ(doc.m_isolated.GetCount(), 0);
  EXPECT_EQ(doc.m_collected.GetSize(), 0);
  EXPECT_TRUE(doc.m_createdEntities.empty());
  // Three are filed although two were requested: the pipe, the queued one and node a, left without
  // a pipe.
  EXPECT_EQ(doc.m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kRemovedEntities).size(), 3u);
  doc.FlushCreatedEntities(false);
  EXPECT_EQ(host.Last(host_event::kEntitiesCreated), nullptr);
}

TEST_F(Removal, TheRealRemovalReportsTheHandlesAsPassedOnlyWhenAsked) {
  CLineDouble* pipe = AddPipe({0, 0, 0}, {1, 0, 0});
  const int first[] = {pipe->GetHandle()};
  doc.m_docFlags = 0;
  EXPECT_TRUE(doc.RemoveEntities(first, 1, false));
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(doc.m_docFlags & 0x8000, 0x8000u);  // a pipe of layer "0", a calculation layer

  // 31337 is unknown, yet the report repeats it: the real removal passes the handles on as they
  // came, while RemoveEntityList drops unknown ones from its request.
  const int second[] = {AddPipe({0, 0, 0}, {2, 0, 0})->GetHandle(), 31337};
  EXPECT_TRUE(doc.RemoveEntities(second, 2, true));
  ASSERT_EQ(host.Ids(), std::vector<DISPID>{host_event::kEntitiesRemoved});
  EXPECT_EQ(host.events[0].handles, (std::vector<int>{second[0], 31337}));
  EXPECT_EQ(doc.RemoveEntityByHandle(second[0]), 0);
}

TEST_F(Removal, TheSelectionsRequestSkipsEntitiesThatMayNotBeModified) {
  CLineDouble* fixed = AddPipe({0, 0, 0}, {1, 0, 0});
  fixed->AddFlags(entity_flags::kReadOnly);
  doc.m_selection.AddEntity(fixed);
  EXPECT_FALSE(doc.RemoveSelection());
  CLineDouble* free = AddPipe({0, 0, 0}, {2, 0, 0});
  doc.m_selection.AddEntity(free);
  EXPECT_TRUE(doc.RemoveSelection());
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].handles, std::vector<int>{free->GetHandle()});
}

TEST_F(Removal, SharedQueriesListCalculationEntitiesTexturesAndElementNodesOnce) {
  CNode* a = AddNode({0, 0, 0});
  CLineDouble* pipe = AddPipe({0, 0, 0}, {1, 0, 0});
  // Both ends are the same node, so the element offers it twice and the node list has to drop the
  // repeat.
  Link(*pipe, {a, a});
  pipe->SetTexture(104);
  a->SetTexture(104);
  CLayer* plain = doc.m_layers.CreateLayer("plain", 1, 1);
  doc.AddEntity(new CLineDouble({{0, 0, 0}, {1, 1, 1}}), false, plain, 0);

  // Counts the pipe and its node on layer "0" and leaves out the entity of "plain". It has to run
  // first, since it fills m_collected, which the texture query reads.
  EXPECT_EQ(doc.ComputeAllCalcEntities(), 2);
  std::vector<int> textures = {7};
  EXPECT_EQ(doc.CollectUsedTextures(doc.m_collected, textures), 1);
  EXPECT_EQ(textures, (std::vector<int>{7, 104}));
  CEntsGroup nodes;
  doc.CollectElementNodes(*pipe, nodes);
  EXPECT_EQ(nodes.Entities(), std::vector<CEntity*>{a});
}

// An entity that places the blocks of its names.
class CBlockUser : public CTestKind {
 public:
  explicit CBlockUser(std::vector<CString> used) : names(std::move(used)) {}
  int PlacedQuery9(CMapStringToPtr& blocks) const override {
    for (const CString& name : names) blocks.SetAt(name, nullptr);
    return 1;
  }
  std::vector<CString> names;
};

// The model places "A" (and a name the table does not know); "A" holds a user of "B"; "C" is
// not used.
TEST_F(Removal, TheUsedBlocksAreThoseTheModelPlacesAndTheBlocksInsideThem) {
  // Each block holds one entity, which places the blocks named.
  auto block = [&](const char* name, std::vector<CString> placed) {
    CObArray entities;
    auto* content = new CBlockUser(std::move(placed));
    content->SetHandle(1);
    entities.Add(content);
    const int handle = doc.m_blocks.AddBlock(new CBlock(name, "", 0, entities, nullptr));
    EXPECT_NE(handle, 0) << name;
    return handle;
  };
  const int a = block("A", {"B"});
  const int b = block("B", {});
  block("C", {});
  doc.AddEntity(new CBlockUser({"A", "Missing"}), false, nullptr, 0);

  // The 7 shows that the call appends, and sorting from the second element keeps it in front. The
  // search reaches A from the model, then B through A's content; "Missing" is skipped and C is
  // never placed.
  std::vector<int> used{7};
  EXPECT_TRUE(doc.GetUsedBlocks(used));
  std::sort(used.begin() + 1, used.end());
  EXPECT_EQ(used, (std::vector<int>{7, a, b}));  // a was made first: the lower handle
}

TEST_F(Removal, VisibleExtentsTakeTheLayersShownInThePaneOrOnlyTheIsolatedEntities) {
  AddPipe({0, 0, 0}, {2, 1, 0});
  CLayer* hidden = doc.m_layers.CreateLayer("hidden", 1, 0);
  CLineDouble* far = new CLineDouble({{50, 50, 50}, {60, 60, 60}});
  doc.AddEntity(far, false, hidden, 0);
  CLineDouble* isolated = AddPipe({-1, -2, -3}, {1, 2, 3});
  double extents[6] = {};
  EXPECT_TRUE(doc.ComputeVisibleExtents(CMat4x4(), extents, 0));
  // Each axis gives its minimum, then its maximum. In x the first pipe spans 0 to 2 and the second
  // -1 to 1, which makes -1 and 2; far, with its 60, stays out.
  EXPECT_EQ(std::vector<double>(extents, extents + 6), (std::vector<double>{-1, 2, -2, 2, -3, 3}));

  doc.m_isolated.AddEntity(isolated);
  // Isolation overrides the layer: far now counts although its layer is hidden, and the maxima
  // rise to 60.
  doc.m_isolated.AddEntity(far);
  EXPECT_TRUE(doc.ComputeVisibleExtents(CMat4x4(), extents, 0));
  EXPECT_EQ(std::vector<double>(extents, extents + 6), (std::vector<double>{-1, 60, -2, 60, -3, 60}));
}

}  // namespace

TEST_F(Removal, TheModelsCalculationKindsOutdateTheResultsWhenTheyLeaveACalculationLayer) {
  const double corners[] = {0, 0, 0, 4, 0, 0, 4, 4, 0, 0, 4, 0};
  const std::vector<CVector> square{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}};
  struct Case {
    const char* kind;
    std::function<CEntity*()> make;
    bool calculation;
  };
  const Case cases[] = {
      {"a bar", [] { return new CLine(CVector(0, 0, 0), CVector(1, 0, 0)); }, true},
      {"a slab", [&] { return new CSurface(std::span<const double>(corners, 12), 4); }, true},
      {"a drop panel", [&] { return new CSurfaceContainedAbacus(CVector(0, 0, 1), 0, square); }, true},
      {"a wall", [] { return new CWall(); }, true},
      {"a door", [] { return new CWallOpeningDoor(); }, true},
      {"a pyramid", [] { return new CPyramid(); }, true},
      {"a 3D face", [] { return new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0); }, false},
  };
  AnswerRemovalRequests();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The bare name calculation is the layer argument, not the field of Case, which is read as
    // c.calculation. The kinds all go on this same layer, so a differing result comes from the
    // kind alone.
    int handle = doc.AddEntity(c.make(), false, calculation, 0);
    ASSERT_NE(handle, 0);
    // Cleared between adding and removing, so that a flag set by the add is not taken for the
    // removal's.
    doc.SetDocFlags(kDocResultsOutOfDate, false);
    ASSERT_TRUE(doc.RemoveEntities(&handle, 1, false));
    EXPECT_EQ(doc.HasDocFlags(kDocResultsOutOfDate), c.calculation);
  }
}
