// Connected entities of the calculation network, the nodes of a floor and the shortest chain.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/NetworkGraph.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"

namespace {

constexpr DWORD kNetwork = 0x80c;

using ConnectedEntities = NetworkTest;

TEST_F(ConnectedEntities, LinesMeetOnlyThroughANode) {
  CLine* left = Bar({0, 0, 0}, {1, 0, 0});
  CLine* right = Bar({1, 0, 0}, {2, 0, 0});
  // Both lines end at (1, 0, 0), but shared coordinates alone don't connect them. The count of 1
  // below is the starting line itself.
  EXPECT_FALSE(CIGDoc::AreEntitiesConnected(*left, *right));
  EXPECT_EQ(doc.ComputeEntityConnections(left->GetHandle()), 1);

  CNode* middle = Node({1, 0, 0});
  // Binding records the link on both sides, the node in the line and the line in the node. The
  // walk can then go from left to the node and on to right, and it collects them in that order.
  Bind(*left, 1, middle);
  Bind(*right, 0, middle);
  EXPECT_EQ(doc.ComputeEntityConnections(left->GetHandle()), 3);
  EXPECT_EQ(Collected(), (std::vector<int>{left->GetHandle(), middle->GetHandle(), right->GetHandle()}));
}

TEST_F(ConnectedEntities, AConnectionPointTouchesWithinTheToleranceInEachCoordinate) {
  struct Case {
    CVector offset;
    bool connected;
  };
  // The limit lies between 0.0009 and 0.0011 and applies to each coordinate by itself. The first
  // offset is about 0.00156 long, so a test of the straight distance against 0.001 would refuse
  // it. In the last case one coordinate over the limit is enough to part the two.
  const Case cases[] = {
      {{0.0009, 0.0009, 0.0009}, true},
      {{-0.0009, 0.0009, -0.0009}, true},
      {{0.0011, 0, 0}, false},
      {{0.0009, 0.0009, 0.0011}, false},
  };
  CLine* line = Bar({0, 0, 0}, {1, 0, 0});
  CNode* node = Node({5, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset.z);
    CConnectorDouble* atLine = Reference({CVector(1, 0, 0) + c.offset});
    // The second point, far from the line and the node, is there for the next reference to touch,
    // so that two references are compared with each other as well.
    CConnectorDouble* atNode = Reference({CVector(5, 0, 0) + c.offset, {9, 9, 9}});
    CConnectorDouble* atReference = Reference({CVector(9, 9, 9) + c.offset});
    EXPECT_EQ(CIGDoc::AreEntitiesConnected(*atLine, *line), c.connected);
    EXPECT_EQ(CIGDoc::AreEntitiesConnected(*line, *atLine), c.connected);
    EXPECT_EQ(CIGDoc::AreEntitiesConnected(*node, *atNode), c.connected);
    EXPECT_EQ(CIGDoc::AreEntitiesLinked(*atNode, *node), c.connected);
    EXPECT_EQ(CIGDoc::AreEntitiesConnected(*atReference, *atNode), c.connected);
    // The walk finds the same through the hash of points.
    EXPECT_EQ(doc.ComputeEntityConnections(line->GetHandle()), c.connected ? 2 : 1);
    // References left in the model would touch the line in the following cases too and raise their
    // counts.
    for (CEntity* reference : {static_cast<CEntity*>(atLine), static_cast<CEntity*>(atNode),
                               static_cast<CEntity*>(atReference)})
      doc.RemoveEntityFromModel(reference);
  }
}

TEST_F(ConnectedEntities, AnIsolatedNodeIsItsOwnConnection) {
  CNode* node = Node({0, 0, 0});
  EXPECT_EQ(doc.ComputeEntityConnections(node->GetHandle()), 1);
  EXPECT_EQ(Collected(), (std::vector<int>{node->GetHandle()}));
  // A handle that isn't in the model gives 0, while an isolated entity gives 1 for itself.
  EXPECT_EQ(doc.ComputeEntityConnections(424242), 0);
}

// a - A - b - B - c - C - d; D from a to d only in the second case.
TEST_F(ConnectedEntities, AnExcludedEntityStopsTheWalkThere) {
  const Run run = Chain({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  CNode *a = run.nodes[0], *b = run.nodes[1], *c = run.nodes[2], *d = run.nodes[3];
  CLine *A = run.bars[0], *B = run.bars[1], *C = run.bars[2];
  const int start = a->GetHandle(), excluded = B->GetHandle();
  // The walk takes a, A and b, then stops: B is neither collected nor crossed, so c, C and d stay
  // out of reach.
  EXPECT_EQ(doc.CollectConnectedEntities(&start, 1, &excluded, 1, kNetwork), 3);
  EXPECT_EQ(Collected(), (std::vector<int>{a->GetHandle(), A->GetHandle(), b->GetHandle()}));

  CLine* D = Bar(a, d);
  // D opens a way round the excluded bar, from a to d and back through C to c. Everything but B is
  // reached: four nodes and three bars.
  EXPECT_EQ(doc.CollectConnectedEntities(&start, 1, &excluded, 1, kNetwork), 7);
  std::vector<int> reached = Collected();
  // Sorted because only the set of entities reached matters here, not the order of the walk.
  std::sort(reached.begin(), reached.end());
  std::vector<int> expected{a->GetHandle(), b->GetHandle(), c->GetHandle(), d->GetHandle(),
                            A->GetHandle(), C->GetHandle(), D->GetHandle()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(reached, expected);
}

TEST_F(ConnectedEntities, TheShorterOfTwoRunsComesBackStartFirst) {
  CNode* start = Node({0, 0, 0});
  // Both runs have two bars, so counting steps can't separate them. The high one measures about 2
  // x 3.16 = 6.32 and the low one about 2 x 1.12 = 2.24, so length has to decide.
  CNode* end = Node({2, 0, 0});
  // The long run is made first, so that it comes first in the model's order.
  CNode* high = Node({1, 3, 0});
  CLine* up = Bar(start, high);
  CLine* down = Bar(high, end);
  CNode* low = Node({1, 0.5, 0});
  CLine* out = Bar(start, low);
  CLine* back = Bar(low, end);
  (void)up, (void)down;
  // The result counts the nodes and bars of the chain, both ends included.
  EXPECT_EQ(doc.FindShortestPath(start->GetHandle(), end->GetHandle(), kNetwork), 5);
  EXPECT_EQ(Collected(), (std::vector<int>{start->GetHandle(), out->GetHandle(), low->GetHandle(), back->GetHandle(),
                                           end->GetHandle()}));
  CNode* alone = Node({9, 9, 9});
  // An end that can't be reached and an end that doesn't exist both give 0.
  EXPECT_EQ(doc.FindShortestPath(start->GetHandle(), alone->GetHandle(), kNetwork), 0);
  EXPECT_EQ(doc.FindShortestPath(start->GetHandle(), 424242, kNetwork), 0);
}

TEST_F(ConnectedEntities, TheFloorBoxTakesTheConnectedNodesOfItsHeightBand) {
  CNode* a = Node({0, 0, 0});
  CNode* b = Node({1, 0, 0});
  CNode* side = Node({1, 5, 0});
  CNode* above = Node({1, 0, 3});
  CNode* far = Node({4, 0, 3});
  CLine* floor = Bar(a, b);
  Bar(b, side);
  Bar(b, above);
  Bar(above, far);
  struct Case {
    double tolerance;
    CVector minimum, maximum;
  };
  // The floor bar lies at height 0. With tolerance 0 only a, b and side count, which gives a box
  // up to (1, 5, 0). With 3 the nodes at height 3 are just inside the band, limit included, and
  // far stretches the box to x = 4.
  const Case cases[] = {{0, {0, 0, 0}, {1, 5, 0}}, {3, {0, 0, 0}, {4, 5, 3}}};
  for (const Case& c : cases) {
    double minimum[3], maximum[3];
    // An assertion, because the arrays start without values and the comparisons below need them
    // filled.
    ASSERT_TRUE(doc.GetFloorConnectedNodesBoundigCube(floor->GetHandle(), c.tolerance, minimum, maximum));
    EXPECT_NEAR(minimum[0], c.minimum.x, 1e-6);
    EXPECT_NEAR(minimum[2], c.minimum.z, 1e-6);
    EXPECT_NEAR(maximum[0], c.maximum.x, 1e-6);
    EXPECT_NEAR(maximum[1], c.maximum.y, 1e-6);
    EXPECT_NEAR(maximum[2], c.maximum.z, 1e-6);
  }
  double minimum[3], maximum[3];
  EXPECT_FALSE(doc.GetFloorConnectedNodesBoundigCube(424242, 0, minimum, maximum));
}

}  // namespace
