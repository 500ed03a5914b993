/*
 * Moves entities through the document by a 4x4 matrix and checks both where nodes, pipes and loads
 * end up and which host events are recorded, in which order. The tests build a small network with
 * Node and Pipe, call Move or one of the document's own transform methods, then read the objects'
 * points and the host's event list. That list grows until it is cleared, so tests that look at a
 * later step's events empty it first. Much rests on one rule: a node moves with the pipes in the
 * set unless a pipe outside the set also holds it.
 */
#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "LinkDoubles.h"

namespace {

using host_event::kEntitiesChanged;
using host_event::kEntitiesTransformed;
using host_event::kRemovalRequested;

class CLoadKind : public CMovingDouble {
 public:
  bool IsLoad() const override { return true; }
};

// The translation sits in the last row, so flattened row by row x, y and z are values 12, 13 and
// 14; the raw arrays further down have their 7 at index 12 for a move along x.
CMat4x4 Translation(double x, double y, double z) {
  CMat4x4 m;
  m.m[3][0] = x, m.m[3][1] = y, m.m[3][2] = z;
  return m;
}

class TransformTest : public DocumentTest {
 protected:
  CLinkNode* Node(int handle, CVector at) { return AddLinkNode(doc.m_layers, handle, at); }
  CLinkBar* Pipe(int handle, CLinkNode* from, CLinkNode* to) { return AddLinkPipe(*calculation, handle, *from, *to); }
  int Move(std::vector<CEntity*> entities, const CMat4x4& m) { return doc.TransformEntities(entities, m); }
};

TEST_F(TransformTest, APipeLeavesTheSharedNodeAndJoinsTheNodeWhereItLands) {
  CLinkNode* a = Node(1, {0, 0, 0});
  CLinkNode* shared = Node(2, {10, 0, 0});
  CLinkNode* c = Node(3, {20, 0, 0});
  CLinkNode* target = Node(4, {10, 5, 0});
  CLinkBar* moving = Pipe(10, a, shared);
  Pipe(11, shared, c);

  // Pipe 11 is outside the set and holds node 2, so pipe 10 lets go of that node and, landing at
  // (10, 5, 0), takes node 4 instead.
  EXPECT_EQ(Move({moving}, Translation(0, 5, 0)), 1);
  // Its own end node moved with it; the shared node stays with the other pipe.
  EXPECT_EQ(a->points[0].y, 5.0);
  EXPECT_EQ(shared->points[0].y, 0.0);
  EXPECT_EQ(shared->elements, (std::vector<int>{11}));
  EXPECT_EQ(moving->ends[1], 4);
  EXPECT_EQ(target->elements, (std::vector<int>{10}));
  EXPECT_EQ(moving->points[1].y, 5.0);

  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kEntitiesTransformed, kEntitiesChanged}));
  EXPECT_EQ(host.events[0].handles, (std::vector<int>{10, 1}));
  // The count, then the matrix: its y translation is the 14th value.
  EXPECT_EQ(host.events[0].values[1 + 13], 5.0);
  // Nodes 2 and 4 did not move, but one lost pipe 10 and the other gained it, so they are reported
  // as changed and not as transformed.
  EXPECT_EQ(host.events[1].handles, (std::vector<int>{2, 4}));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(TransformTest, ANodeMovedOntoAnotherIsHandedToTheHost) {
  CLinkNode* moving = Node(1, {0, 0, 0});
  Node(2, {1, 0, 0});
  // Node 1 lands at x 1.0005, close enough to node 2 at 1 to count as the same place. The move
  // still counts 1, though the transform event then names no handle.
  EXPECT_EQ(Move({moving}, Translation(1.0005, 0, 0)), 1);
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kRemovalRequested, kEntitiesTransformed}));
  EXPECT_EQ(host.events[0].handles, (std::vector<int>{1}));
  EXPECT_TRUE(host.events[1].handles.empty());
}

// Nodes moved together that end on one another go, whether every node of the model moved or
// some stayed, and whichever side of the other a node lands on.
TEST_F(TransformTest, NodesMovedOntoEachOtherAreHandedToTheHost) {
  // A default matrix is the identity, so zeroing this one value drops x: nodes at x 0 and 3 both
  // land at 0.
  CMat4x4 flattenX;
  flattenX.m[0][0] = 0;
  struct Case {
    const char* name;
    bool withStillNode;
    CMat4x4 m;
    std::vector<int> landed;
  } cases[] = {
      {"every node moves, flattened", false, flattenX, {1, 2}},
      {"one stays far off, flattened", true, flattenX, {1, 2}},
      {"every node moves, none meet", false, Translation(0.5, 0, 0), {}},
      {"onto a still node on the left", true, Translation(-2.9995, 9, 0), {2}},
  };
  // The last case takes node 2 from x 3 to 0.0005 and y 9, next to the still node at (0, 9, 0).
  // Node 1 ends at x -2.9995, meets nothing and stays out of the request.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.m_layers.Reset();
    host.events.clear();
    CLinkNode* a = Node(1, {0, 0, 0});
    CLinkNode* b = Node(2, {3, 0, 0});
    if (c.withStillNode) Node(3, {0, 9, 0});
    Move({a, b}, c.m);
    if (c.landed.empty()) {
      EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kEntitiesTransformed}));
      continue;
    }
    ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kRemovalRequested, kEntitiesTransformed}));
    EXPECT_EQ(host.events[0].handles, c.landed);
  }
}

TEST_F(TransformTest, LoadsStayAndNodesWithElementsOutsideTheSetStay) {
  auto* load = new CLoadKind;
  load->SetHandle(5);
  load->points = {{0, 0, 0}};
  plain->AddEntity(load);
  CLinkNode* a = Node(1, {0, 0, 0});
  CLinkNode* b = Node(2, {1, 0, 0});
  Pipe(10, a, b);
  EXPECT_EQ(Move({load}, Translation(1, 0, 0)), 0);
  // Pipe 10 is not in the set and holds node 1, so the node stays and nothing is counted or
  // reported.
  EXPECT_EQ(Move({a}, Translation(1, 0, 0)), 0);
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(load->points[0].x, 0.0);
}

TEST_F(TransformTest, TransformEntityTakesTheIdentityForNoMatrixAndRefusesReadOnlyEntities) {
  CLinkNode* node = Node(1, {3, 0, 0});
  EXPECT_EQ(doc.TransformEntity(1, nullptr), 1);
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kEntitiesTransformed}));
  // The count comes first, then sixteen matrix values: a null matrix is sent as the identity here,
  // whereas the layer transform sends none.
  EXPECT_EQ(host.events[0].values, (std::vector<double>{1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(node->points[0].x, 3.0);
  node->AddFlags(entity_flags::kReadOnly);
  host.events.clear();
  const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 0, 0, 1};
  EXPECT_EQ(doc.TransformEntity(1, m), 0);
  EXPECT_EQ(doc.TransformEntity(404, m), 0);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(TransformTest, MovesAreFiledForUndoOncePerHandle) {
  CLinkNode* a = Node(1, {0, 0, 0});
  CLinkNode* b = Node(2, {1, 0, 0});
  CLinkBar* pipe = Pipe(10, a, b);
  bim::CreateAction(doc.m_actions, 3);
  Move({pipe}, Translation(1, 0, 0));
  Move({pipe}, Translation(1, 0, 0));
  // Both moves touch pipe 10 and nodes 1 and 2, yet the open action holds three handles, not six.
  const auto& changed = doc.m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kChangedEntities);
  EXPECT_EQ(changed.size(), 3u);
  for (int handle : {10, 1, 2}) EXPECT_EQ(changed.count(handle), 1u) << handle;
}

TEST_F(TransformTest, LayerTransformPassesTheCallersMatrix) {
  auto* load = new CLoadKind;
  load->SetHandle(5);
  load->points = {{0, 0, 0}};
  plain->AddEntity(load);
  EXPECT_EQ(doc.TransformLayerEntities(4242, nullptr), 0);
  EXPECT_EQ(doc.TransformLayerEntities(plain->GetHandle(), nullptr), 1);
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kEntitiesTransformed}));
  EXPECT_EQ(host.events[0].handles, (std::vector<int>{5}));
  EXPECT_EQ(host.events[0].values, (std::vector<double>{1}));  // the count, and a null matrix pointer
  const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 0, 0, 1};
  EXPECT_EQ(doc.TransformLayerEntities(plain->GetHandle(), m), 1);
  EXPECT_EQ(load->points[0].x, 7.0);  // loads move with their layer
}

}  // namespace
