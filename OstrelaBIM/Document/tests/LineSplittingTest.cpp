// Bars bound to the nodes at their ends, and new elements cut where they cross bars, surfaces,
// walls and block references of the calculation layers.
#include <gtest/gtest.h>

#include <algorithm>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Geometry/Plane.h"

namespace {

using host_event::kEntitiesChanged;
using host_event::kEntitiesCreated;
using host_event::kRemovalRequested;

// A flat square surface at height 0 between (0, 0) and (4, 4).
class CSquareDouble : public CEntity {
 public:
  // Member initialisers run before the constructor's body, so the corners already have their
  // values here although they are declared last.
  CSquareDouble() { m_box.SetFromPoints(corners, nullptr, 4); }
  DWORD GetEntityType() const override { return entity_kinds::kSurface; }
  bool IsSurface() const override { return true; }
  int GetPointCount() const override { return 4; }
  bool GetPoint(int index, CVector& out) const override {
    if (index < 0 || index >= 4) return false;
    out = corners[index];
    return true;
  }
  int GetPlane(CPlane& out, int) const override {
    // Normal (0, 0, 1) and offset 0: the plane z = 0, whatever index is asked for.
    out.Set(0, 0, 1, 0);
    return 1;
  }
  // The height is not looked at, so the answer means something just for points already on the
  // plane. The edges count as inside.
  bool ContainsPoint(const CVector& p) const override { return p.x >= 0 && p.x <= 4 && p.y >= 0 && p.y <= 4; }
  CVector corners[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
};

using LineSplitting = NetworkTest;

int LineCount(const CLayer& layer) {
  int count = 0;
  // The comma makes the visitor return true after counting, so that the visit goes on.
  layer.VisitEntities([&](CEntity* entity) { return count += entity->GetEntityType() == entity_kinds::kBar, true; });
  return count;
}

TEST_F(LineSplitting, ABarSharesTheNodeNearItsEndAndMakesOneAtTheOther) {
  CNode* extra = Node({0, 0, 0});
  extra->AddFlags(CPoint3D::kExtraPoint);
  // The start lies about 0.00064 from the extra node, near enough to share it. The bar's vertex
  // then moves onto the node exactly, while the far end finds no node and gets a new one.
  const std::vector<int> added = AddBar({0.0005, 0, 0.0004}, {3, 0, 0}, false);
  ASSERT_EQ(added.size(), 1u);
  CLine* bar = LineOf(added[0]);
  CVector start;
  bar->GetVertex(0, start);
  EXPECT_EQ(start, CVector(0, 0, 0));
  EXPECT_EQ(bar->GetStartNode(), extra->GetHandle());
  // Once a bar ends at it, the node is an ordinary one and loses the extra mark.
  EXPECT_FALSE(extra->IsExtraNode());
  EXPECT_TRUE(extra->IsConnectedTo(bar->GetHandle()));
  const CEntity* made = doc.m_layers.FindNode(bar->GetEndNode());
  ASSERT_TRUE(made);
  EXPECT_TRUE(dynamic_cast<const CNode*>(made)->IsConnectedTo(bar->GetHandle()));
  // The bar and its new node, the node last; then the nodes it touched.
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kEntitiesCreated, kEntitiesChanged}));
  EXPECT_EQ(host.events[0].handles, (std::vector<int>{bar->GetHandle(), made->GetHandle()}));
  EXPECT_EQ(host.events[1].handles, (std::vector<int>{extra->GetHandle(), made->GetHandle()}));
  // A block reference is not bound to nodes, even with one of its points on a node.
  EXPECT_FALSE(doc.ConnectEntityToNodes(*Reference({{0, 0, 0}}), true, nullptr));
}

TEST_F(LineSplitting, ANewNodeNamesTheNodeTheEndHeldAsItsTemplate) {
  // Far from both ends of the line, so it cannot be shared and can serve just as the template. The
  // other end held no node, and its new node links to 0.
  CNode* former = Node({9, 9, 9});
  auto* copy = new CLine(CVector(0, 0, 0), CVector(1, 0, 0));
  copy->SetEndNode(0, former->GetHandle());
  std::vector<int> added;
  ASSERT_TRUE(doc.AddLine(copy, added, false, false, calculation, 0));
  EXPECT_EQ(doc.m_layers.FindNode(copy->GetStartNode())->GetLinkHandle(), former->GetHandle());
  EXPECT_EQ(doc.m_layers.FindNode(copy->GetEndNode())->GetLinkHandle(), 0);
}

TEST_F(LineSplitting, ABarAcrossTwoBarsCutsThemAllAtTheCrossings) {
  const int lower = AddBar({0, 1, 0}, {4, 1, 0}, true).at(0);
  const int upper = AddBar({0, 2, 0}, {4, 2, 0}, true).at(0);
  host.events.clear();
  // The bar is 3 long and crosses at y = 1 and y = 2, which gives three pieces of length 1.
  const std::vector<int> added = AddBar({2, 0, 0}, {2, 3, 0}, true);
  EXPECT_EQ(added.size(), 3u);
  // Three pieces of the new bar and two of each crossed bar; the crossed bars go to the host.
  EXPECT_EQ(LineCount(*calculation), 2 + 7);
  const CRecordedEvent* removal = host.Last(kRemovalRequested);
  ASSERT_TRUE(removal);
  std::vector<int> removed = removal->handles;
  // Sorted because the order of the handles in the request is not part of what is tested.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<int>{lower, upper}));
  // The crossings became nodes that join four pieces each.
  for (double y : {1.0, 2.0}) {
    const auto* node = dynamic_cast<const CNode*>(doc.m_layers.FindNodeAtPoint({2, y, 0}, 0.001));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetConnectionsCount(), 4);
  }
  for (int handle : added) EXPECT_NEAR(LineOf(handle)->GetLength(), 1, 1e-9);
}

TEST_F(LineSplitting, WhatDoesNotCrossIsNotCut) {
  struct Case {
    const char* name;
    CVector from, to;
    std::size_t pieces;
    bool existingCut;
  };
  // Each bar is judged by itself. In the second case the new bar is cut at y = 1, but the existing
  // one is not, as a piece of 0.0005 would be left. In the last case the new bar just ends at (2,
  // 1, 0) and stays whole, while the existing one is cut there.
  const Case cases[] = {
      {"collinear, touching at an end", {4, 1, 0}, {6, 1, 0}, 1, false},
      {"crossing 0.0005 from the bar's end", {0.0005, 0, 0}, {0.0005, 3, 0}, 2, false},
      {"ending 0.0005 before the bar", {2, 3, 0}, {2, 1.0005, 0}, 1, false},
      {"ending in the bar's middle", {2, 3, 0}, {2, 1, 0}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int existing = AddBar({0, 1, 0}, {4, 1, 0}, true).at(0);
    host.events.clear();
    const std::vector<int> added = AddBar(c.from, c.to, true);
    EXPECT_EQ(added.size(), c.pieces);
    EXPECT_EQ(host.Last(kRemovalRequested) != nullptr, c.existingCut);
    // The host removes what it is asked to; the next case starts from an empty layer.
    const auto clear = [&] {
      std::vector<CEntity*> all;
      calculation->VisitEntities([&](CEntity* entity) { return all.push_back(entity), true; });
      for (CEntity* entity : all) doc.RemoveEntityFromModel(entity);
    };
    (void)existing;
    clear();
  }
}

TEST_F(LineSplitting, ASurfaceCutsTheBarsThroughItsContour) {
  auto* square = new CSquareDouble;
  doc.AddEntity(square, false, calculation, 0);
  struct Case {
    const char* name;
    CVector from, to;
    std::size_t pieces;
  };
  // Across the contour, the bar from x = -1 to 5 is cut at the edges x = 0 and x = 4 into lengths
  // 1, 4 and 1. The bar from x = 1 to 3 meets no edge and stays whole. The bars of earlier cases
  // remain in the layer, but none of them touch, so the surface alone makes the cuts.
  const Case cases[] = {
      {"through the surface", {2, 2, -1}, {2, 2, 1}, 2},
      {"through its plane outside the contour", {6, 6, -1}, {6, 6, 1}, 1},
      {"in its plane across the contour", {-1, 3, 0}, {5, 3, 0}, 3},
      {"in its plane inside the contour", {1, 1, 0}, {3, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AddBar(c.from, c.to, true).size(), c.pieces);
  }
}

TEST_F(LineSplitting, AWallFaceCutsABarThroughIt) {
  // CreateWall is given no layer, so the calculation layer is made the current one beforehand.
  doc.SetCurrentLayer(calculation->GetHandle());
  // Two points of three coordinates each: the wall stands on the line y = 5 from x = 0 to x = 4.
  // The bar at x = 2 goes through it, the one at x = 6 passes beyond its end.
  const double base[] = {0, 5, 0, 4, 5, 0};
  const double up[] = {0, 0, 1};
  ASSERT_NE(doc.CreateWall(2, base, false, up, 3, 0.2, 0, 0, false), 0);
  EXPECT_EQ(AddBar({2, 4, 1}, {2, 6, 1}, true).size(), 2u);
  EXPECT_EQ(AddBar({6, 4, 1}, {6, 6, 1}, true).size(), 1u);
}

TEST_F(LineSplitting, ABlockReferenceCutsALineAtItsPointsWhicheverComesFirst) {
  const int bar = AddBar({0, 1, 0}, {4, 1, 0}, false).at(0);
  // The first point lies on the bar and cuts it at x = 2, the second is far off and cuts nothing.
  CConnectorDouble* reference = Reference({{2, 1, 0}, {9, 9, 9}});
  CLine& line = *LineOf(bar);
  for (bool lineFirst : {true, false}) {
    std::vector<CEntity*> first, second;
    ASSERT_TRUE(lineFirst ? doc.IntersectAndSplit(line, *reference, first, second)
                          : doc.IntersectAndSplit(*reference, line, first, second));
    // The pieces come in the list that matches the line's place among the arguments. The reference
    // is not cut, so its own list stays empty.
    std::vector<CEntity*>& pieces = lineFirst ? first : second;
    EXPECT_TRUE((lineFirst ? second : first).empty());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0]->GetLength(), 2, 1e-9);
    EXPECT_EQ(pieces[0]->GetLinkHandle(), bar);
    // The pieces have not been added to the model, so the test frees them. The line itself is left
    // whole, which lets the second pass cut it again.
    for (CEntity* piece : pieces) delete piece;
  }
  std::vector<CEntity*> pieces, toAdd, toRemove;
  EXPECT_TRUE(doc.SplitAtIntersections(*reference, pieces, toAdd, toRemove));
  // The two pieces of the line and the reference itself. The line they replace is the one to
  // remove.
  EXPECT_EQ(toAdd.size(), 3u);
  EXPECT_EQ(toRemove, (std::vector<CEntity*>{&line}));
  for (CEntity* piece : toAdd)
    if (piece != reference) delete piece;
}

TEST_F(LineSplitting, SplitLineAtCutsOpenLinesAtAPointOrAnInnerVertex) {
  // Vertices at x = 0, 1 and 3: segment 0 is 1 long, segment 1 is 2 long.
  CVectorPtrArray vertices;
  for (double x : {0.0, 1.0, 3.0}) vertices.Add(new CVector(x, 0, 0));
  CLine polyline(vertices, 0);
  struct Case {
    int segment;
    CVector point;
    bool cut;
    double firstLength;
  };
  // The point x = 2 cuts inside segment 1. The point 1.0004 is so near the inner vertex that the
  // cut falls on it, and the first part is 1 long, not 1.0004. Points 0.0005 and 0.0001 from the
  // line's own ends make no cut.
  const Case cases[] = {
      {1, {2, 0, 0}, true, 2},           {0, {1.0004, 0, 0}, true, 1}, {0, {0.0005, 0, 0}, false, 0},
      {1, {2.9999, 0, 0}, false, 0},
  };
  for (const Case& c : cases) {
    CEntity *first = nullptr, *second = nullptr;
    EXPECT_EQ(doc.SplitLineAt(polyline, c.segment, c.point, first, second), c.cut);
    if (!c.cut) continue;
    EXPECT_NEAR(first->GetLength(), c.firstLength, 1e-9);
    // The parts add up to the whole length, also when the cut moves to a vertex.
    EXPECT_NEAR(first->GetLength() + second->GetLength(), 3, 1e-9);
    delete first;
    delete second;
  }
  polyline.AddFlags(entity_flags::kClosed);
  CEntity *first = nullptr, *second = nullptr;
  // The same point cut the line while it was open; closed, it is refused.
  EXPECT_FALSE(doc.SplitLineAt(polyline, 1, {2, 0, 0}, first, second));
}

TEST_F(LineSplitting, AddingACuttingBarUndoesAndRedoesWhole) {
  AddBar({0, 1, 0}, {4, 1, 0}, true);
  // From here on the crossed bar really leaves the model, so the undo has to bring it back as well
  // as take the new pieces away.
  HostRemovesWhatItIsAsked();
  ExpectUndoRoundTrip([&] { AddBar({2, 0, 0}, {2, 3, 0}, true); });
}

}  // namespace
