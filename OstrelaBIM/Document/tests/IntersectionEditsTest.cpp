// Extending a bar up to another with its end node kept consistent, corners, the straight
// continuation of a bar through a node, the shortest segment between selected lines and what
// hangs on a node.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"

namespace {

using host_event::kEntitiesChanged;
using host_event::kEntitiesCreatedFromTemplate;
using host_event::kRemovalRequested;

using IntersectionEdits = NetworkTest;

// The bar from a to b, extended at b up to the line x = 3.
TEST_F(IntersectionEdits, ExtendingMergesMovesOrMakesTheEndNode) {
  // What becomes of the bar's end node b: given up for the node already there, moved along with
  // the end, or left in place while the bar gets another node.
  enum Outcome { kMerged, kMoved, kNewNode };
  struct Case {
    const char* name;
    bool nodeAtTarget, endShared;
    Outcome outcome;
  };
  const Case cases[] = {
      {"onto a node, the end node serving only the bar", true, false, kMerged},
      {"onto an empty point", false, false, kMoved},
      {"onto an empty point, the end node shared", false, true, kNewNode},
      {"onto a node, the end node shared", true, true, kMoved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.m_layers.Reset();
    // The layer is made again after the reset and the fixture's pointer set to it, so that no case
    // works on the layer of the one before.
    calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    CNode* a = Node({0, 0, 0});
    CNode* b = Node({2, 0, 0});
    CLine* bar = Bar(a, b);
    // The free end is the one that moves: sharing both ends leaves the pick's end to move.
    if (c.endShared) Bar(b, Node({2, 2, 0})), Bar(a, Node({0, 2, 0}));
    CNode* there = c.nodeAtTarget ? Node({3, 0, 0}) : nullptr;
    CLine* target = Bar({3, -1, 0}, {3, 1, 0});
    host.events.clear();
    // Read before the call, since b may be given up by it: the merged case looks for this handle
    // in the removal request, the new-node case in the new node's link.
    const int former = b->GetHandle();
    CVector oldEnd, newEnd;
    // The pick at x = 2.5 lies 0.5 from b and 2.5 from a, so b's end moves. The bar's line y = 0
    // meets x = 3 at (3, 0, 0), which makes the old end (2, 0, 0) and the new one (3, 0, 0).
    ASSERT_EQ(doc.ExtendLine(*bar, *target, {2.5, 0, 0}, oldEnd, newEnd), 1);
    EXPECT_EQ(oldEnd, CVector(2, 0, 0));
    EXPECT_EQ(newEnd, CVector(3, 0, 0));
    const CNode* end = dynamic_cast<const CNode*>(doc.m_layers.FindNode(bar->GetEndNode()));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->GetPositionRef(), CVector(3, 0, 0));
    EXPECT_TRUE(end->IsConnectedTo(bar->GetHandle()));
    // The bar takes over the node it finds at the target, and b, left with no element, is named to
    // the host for removal.
    if (c.outcome == kMerged) {
      EXPECT_EQ(end, there);
      ASSERT_TRUE(host.Last(kRemovalRequested));
      EXPECT_EQ(host.Last(kRemovalRequested)->handles, (std::vector<int>{former}));
    } else if (c.outcome == kMoved && !c.endShared) {
      // With no other bar on b, the same node object travels with the end and keeps its identity.
      EXPECT_EQ(end, b);
    } else if (c.outcome == kNewNode) {
      // The other bar still needs b where it is, so the bar gets a new node that links to b as its
      // template, and b drops the bar from its connections.
      EXPECT_EQ(end->GetLinkHandle(), former);
      EXPECT_FALSE(b->IsConnectedTo(bar->GetHandle()));
      const CRecordedEvent* created = host.Last(kEntitiesCreatedFromTemplate);
      ASSERT_TRUE(created);
      EXPECT_EQ(created->handles, (std::vector<int>{end->GetHandle()}));
    } else {
      // The fourth case lands here: it shares the label kMoved with the second, and endShared
      // tells them apart. The bar goes over to the node at the target, while b stays for its other
      // bar.
      EXPECT_EQ(end, there);
      EXPECT_FALSE(b->IsConnectedTo(bar->GetHandle()));
    }
  }
}

TEST_F(IntersectionEdits, ACornerWhoseEndsAlreadyMeetAddsNoClosingSegment) {
  CLine* first = Bar(Node({0, 0, 0}), Node({2, 0, 0}));
  CLine* second = Bar(Node({3, 1, 0}), Node({3, 3, 0}));
  host.events.clear();
  // The lines y = 0 and x = 3 meet at (3, 0, 0): the first bar grows from x = 2 to 3, the second
  // goes down from y = 1 to 0. Both ends fall on one point, so even with true as the last argument
  // there is no gap to close. Four bar ends with one point in common leave three nodes touched.
  ASSERT_EQ(doc.MakeCorner(*first, *second, {2.5, 0.5, 0}, true), 1);
  int lines = 0;
  calculation->VisitEntities([&](CEntity*) { return ++lines, true; });
  EXPECT_EQ(lines, 2);
  // The bars' end nodes, the shared corner once.
  const CRecordedEvent* touched = host.Last(kEntitiesChanged);
  ASSERT_TRUE(touched);
  EXPECT_EQ(touched->handles.size(), 3u);
}

// Skew bars: each end stops where its line comes closest to the other's, one unit apart.
TEST_F(IntersectionEdits, ACornerWithEndsApartIsClosedByANewSelectedSegment) {
  // The first line runs along y = 0, z = 0 and the second along x = 3, z = 1, so they come closest
  // at (3, 0, 0) and (3, 0, 1). The closing segment joins these two points.
  CLine* first = Bar(Node({0, 0, 0}), Node({2, 0, 0}));
  // A mark that shows below that the closing segment takes its data from the first bar.
  first->SetToolData(7);
  CLine* second = Bar(Node({3, 1, 1}), Node({3, 3, 1}));
  ASSERT_EQ(doc.MakeCorner(*first, *second, {2.5, 0.5, 0.5}, true), 1);
  std::vector<CLine*> lines;
  calculation->VisitEntities([&](CEntity* entity) { return lines.push_back(dynamic_cast<CLine*>(entity)), true; });
  ASSERT_EQ(lines.size(), 3u);
  CLine* closing = nullptr;
  for (CLine* line : lines)
    if (line != first && line != second) closing = line;
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->GetLinkHandle(), first->GetHandle());
  EXPECT_EQ(closing->GetToolData(), 7);
  EXPECT_TRUE(closing->IsSelected());
  // The segment runs from the first bar to the second and uses the nodes of the ends that were
  // moved, so the corner is connected and not just drawn.
  EXPECT_EQ(closing->GetStartNode(), first->GetEndNode());
  EXPECT_EQ(closing->GetEndNode(), second->GetStartNode());
  // A line makes no corner with itself: the answer is 0.
  EXPECT_EQ(doc.MakeCorner(*first, *first, {0, 0, 0}, true), 0);
}

TEST_F(IntersectionEdits, ABarContinuesStraightOnlyThroughATwoElementNode) {
  struct Case {
    const char* name;
    // Where the far node stands. The middle node is at x = 1, so x = 2 leaves a run of 1 and y is
    // the tangent of the bend. The cases place the limit of what counts as straight between 0.0005
    // and 0.002 rad.
    CVector beyond;
    bool third;
    bool continues;
  };
  const Case cases[] = {
      {"straight on", {2, 0, 0}, false, true},
      {"bent by 0.0005 rad", {2, std::tan(0.0005), 0}, false, true},
      {"bent by 0.002 rad", {2, std::tan(0.002), 0}, false, false},
      {"a node of three elements", {2, 0, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CNode* a = Node({0, 0, 0});
    CNode* middle = Node({1, 0, 0});
    CNode* far = Node(CVector(1, 0, 0) + c.beyond - CVector(1, 0, 0));
    CLine* bar = Bar(a, middle);
    CLine* next = Bar(middle, far);
    if (c.third) Bar(middle, Node({1, 5, 0}));
    // Going in, 1 names the bar's end at the middle node. Coming out, it names the end of the next
    // bar away from that node, again 1 because that bar is drawn from middle to far.
    int end = 1;
    CVector point;
    CEntity* found = doc.FindCollinearContinuation(*bar, &end, point);
    EXPECT_EQ(found, c.continues ? next : nullptr);
    if (c.continues) {
      EXPECT_EQ(end, 1);
      EXPECT_EQ(point, far->GetPositionRef());
    }
    // The next case puts its nodes at the same points, and elements left from this one would add
    // to the count at the middle node.
    doc.m_layers.Reset();
    calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  }
}

TEST_F(IntersectionEdits, TheShortestSegmentNeedsTwoSelectedLines) {
  CLine* low = Bar({0, 0, 0}, {4, 0, 0});
  CLine* high = Bar({2, -1, 3}, {2, 1, 3});
  CVector p, q;
  CString message;
  EXPECT_FALSE(doc.FindShortestSegment(p, q, message));
  // 44 is the length of the expected text, so just the start of the message is compared.
  EXPECT_EQ(message.Left(44), "No hay entidades seleccionadas sobre las que");
  doc.SelectEntity(low);
  EXPECT_FALSE(doc.FindShortestSegment(p, q, message));
  EXPECT_EQ(message,
            "No se ha encontrado un segmento válido con la distancia más corta entre las entidades seleccionadas.");
  doc.SelectEntity(high);
  // The lower line runs along x at height 0, the upper one along y at x = 2 and height 3. They are
  // closest straight above each other at x = 2, and p lies on the line selected first.
  ASSERT_TRUE(doc.FindShortestSegment(p, q, message));
  EXPECT_EQ(p, CVector(2, 0, 0));
  EXPECT_EQ(q, CVector(2, 0, 3));
}

TEST_F(IntersectionEdits, TheNearestMeetingNeedsASecondSelectedEntity) {
  CLine* bar = Bar({0, 0, 0}, {2, 0, 0});
  CLine* near = Bar({3, -1, 0}, {3, 1, 0});
  CLine* far = Bar({6, -1, 0}, {6, 1, 0});
  CEntity *first = nullptr, *second = nullptr;
  CVector a, b;
  doc.SelectEntity(bar);
  EXPECT_EQ(doc.FindNearestSelectedIntersection({2.5, 0, 0}, first, second, a, b), 0);
  // The farther line is selected before the nearer one, so the order of selection alone would give
  // the wrong partner.
  doc.SelectEntity(far);
  doc.SelectEntity(near);
  // From the pick at x = 2.5 the meeting at x = 3 is nearer than the one at x = 6. The bar's
  // present end comes back in a and the meeting point in b.
  ASSERT_EQ(doc.FindNearestSelectedIntersection({2.5, 0, 0}, first, second, a, b), 1);
  EXPECT_EQ(first, bar);
  EXPECT_EQ(second, near);
  EXPECT_EQ(a, CVector(2, 0, 0));
  EXPECT_EQ(b, CVector(3, 0, 0));
}

TEST_F(IntersectionEdits, ANodeCountsItsElementsAndTheBlockReferencesAtIt) {
  CNode* node = Node({1, 0, 0});
  Bar(Node({0, 0, 0}), node);
  EXPECT_EQ(doc.CountNodeConnections(node->GetHandle()), 1);
  // The second point of this reference is 0.0005 from the node and counts. The next reference is
  // 0.002 away and does not, so the bar and one reference make 2.
  Reference({{5, 5, 5}, {1.0005, 0, 0}});
  Reference({{1.002, 0, 0}});
  EXPECT_EQ(doc.CountNodeConnections(node->GetHandle()), 2);
  // A handle that names no node gives 0.
  EXPECT_EQ(doc.CountNodeConnections(424242), 0);
}

}  // namespace
