// The linear element's ties to the analytical model: end nodes, the nodes found along it, its
// verticality, distances to points, segments and the quad test.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"

using line_test::Path;
using line_test::Vertices;

namespace {

// Links and end nodes are stored and compared as handles, so a test picks the handle here and
// later finds it in GetNodeLink or GetNodeLinks.
std::unique_ptr<CNode> NodeAt(int handle, const CVector& at) {
  auto node = std::make_unique<CNode>(at);
  node->SetHandle(handle);
  return node;
}

// The bar runs 10 units along X. A handle of 0 stands for no node at that end, as the EndNodes
// test shows.
std::unique_ptr<CLine> BarBetween(int start, int end) {
  auto bar = Path({{0, 0, 0}, {10, 0, 0}});
  bar->SetEndNode(0, start);
  bar->SetEndNode(1, end);
  return bar;
}

// A bar from the origin leaning by the angle (degrees) from the vertical, upwards or downwards.
std::unique_ptr<CLine> Leaning(double degrees, bool downwards) {
  // The sine and cosine keep the bar one unit long at any angle, so the cases differ in direction
  // and not in length.
  const double a = degrees * M_PI / 180, z = downwards ? -1 : 1;
  return Path({{0, 0, 0}, {std::sin(a), 0, z * std::cos(a)}});
}

}  // namespace

TEST(LineNodes, LinkNodesOnLineOrdersFromTheStartAndLinksNeighbours) {
  auto bar = BarBetween(0, 0);
  auto three = NodeAt(3, CVector(3, 0, 0));
  auto one = NodeAt(1, CVector(1, 0.0009, 0));
  auto two = NodeAt(2, CVector(2, 0, 0));
  auto off = NodeAt(9, CVector(5, 0.0011, 0));
  CEntity other;
  // The nodes come in the order 3, 1, 2 with a plain entity and a stray node between them, so
  // links in the order 1, 2, 3 must come from the distance along the bar.
  const std::vector<CEntity*> group = {three.get(), &other, one.get(), off.get(), two.get()};
  ASSERT_TRUE(bar->LinkNodesOnLine(group));
  ASSERT_EQ(bar->GetNodeLinksCount(), 3) << "0.0009 off is on the bar, 0.0011 is not";
  EXPECT_EQ(bar->GetNodeLink(0), 1);
  EXPECT_EQ(bar->GetNodeLink(1), 2);
  EXPECT_EQ(bar->GetNodeLink(2), 3);
  // A node is linked to its neighbours along the bar: node 2 gets both sides, while node 1 is
  // first and gets just node 2.
  EXPECT_EQ(two->GetNodeLinks(), (std::vector<int>{1, 3}));
  EXPECT_EQ(one->GetNodeLinks(), (std::vector<int>{2}));
  EXPECT_TRUE(off->GetNodeLinks().empty());

  ASSERT_TRUE(bar->LinkNodesOnLine(group));
  EXPECT_EQ(bar->GetNodeLinksCount(), 6) << "the bar's links are not cleared first";
  EXPECT_EQ(two->GetNodeLinks().size(), 2u) << "the nodes' own links stay without duplicates";
  // The path passes through the nodes at 1 and 2 and is straight, yet its three vertices make the
  // call answer false.
  EXPECT_FALSE(Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})->LinkNodesOnLine(group));
}

TEST(LineNodes, NodesAtTheSameDistanceListTheLaterFirst) {
  auto bar = BarBetween(0, 0);
  auto first = NodeAt(4, CVector(5, 0, 0));
  auto second = NodeAt(5, CVector(5, 0, 0));
  ASSERT_TRUE(bar->LinkNodesOnLine({first.get(), second.get()}));
  EXPECT_EQ(bar->GetNodeLink(0), 5);
  EXPECT_EQ(bar->GetNodeLink(1), 4);
}

TEST(LineNodes, EndNodes) {
  auto bar = BarBetween(0, 0);
  int handle = -1;
  // The out parameter is written even when the answer is false: handle goes from -1 to 0.
  EXPECT_FALSE(bar->GetNode(0, handle));
  EXPECT_EQ(handle, 0);
  EXPECT_TRUE(bar->SetNode(0, 7));
  EXPECT_FALSE(bar->SetNode(2, 8)) << "any other end sets the end node, answering false";
  EXPECT_TRUE(bar->GetNode(1, handle));
  EXPECT_EQ(handle, 8);
  // The first call turns end node 8 into 9. Handle 8 is then at neither end, so the same search
  // fails the second time.
  EXPECT_TRUE(bar->ReplaceNode(8, 9));
  EXPECT_EQ(bar->GetEndNode(), 9);
  EXPECT_FALSE(bar->ReplaceNode(8, 10));

  // Handle and position must both match. Handle 9 is the end node, and 0.0005 lies within the
  // tolerance of 0.001.
  auto node = NodeAt(9, CVector(10.0005, 0, 0));
  EXPECT_TRUE(bar->IsEndNodeAt(*node, 0.001));
  node->GetPositionRef() = CVector(10.002, 0, 0);
  EXPECT_FALSE(bar->IsEndNodeAt(*node, 0.001)) << "the end moved away from the node";
  EXPECT_FALSE(bar->IsEndNodeAt(*NodeAt(7, CVector(10, 0, 0)), 0.001)) << "the start node is not at the end";
  // Snapping goes by handle and takes no tolerance: the vertex moves from 10 to 10.002, a gap that
  // IsEndNodeAt has just refused. Handle 33 is at neither end and is refused.
  ASSERT_TRUE(bar->SnapEndToNode(*node));
  EXPECT_EQ(*bar->GetVertexAt(1), CVector(10.002, 0, 0));
  EXPECT_FALSE(bar->SnapEndToNode(*NodeAt(33, CVector())));

  const auto a = NodeAt(1, CVector(1, 1, 1)), b = NodeAt(2, CVector(2, 2, 2));
  bar->SetEndsFromEntities(*a, *b);
  EXPECT_EQ(Vertices(*bar), (std::vector<CVector>{{1, 1, 1}, {2, 2, 2}}));
  bar->SetEndFromEntity(1, *a);
  EXPECT_EQ(*bar->GetVertexAt(1), CVector(1, 1, 1));
}

TEST(LineNodes, VerticalWithinTheAllowance) {
  const double tenDegrees = 0.17453292519943295;
  struct Case {
    double degrees;
    bool downwards, vertical;
  };
  // The allowance has a little slack: 10.05 degrees is about 0.0009 radians over it and passes, 11
  // degrees is about 0.017 over and fails.
  const Case cases[] = {{0, false, true}, {0, true, true}, {10.05, false, true}, {10.05, true, true},
                        {11, false, false}, {11, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Leaning(c.degrees, c.downwards)->IsVertical(tenDegrees), c.vertical) << c.degrees << " " << c.downwards;
  EXPECT_FALSE(CLine().IsVertical(tenDegrees));
}

TEST(LineNodes, DistanceToPointsAndForeignNodes) {
  const auto bar = BarBetween(1, 2);
  struct Case {
    int handle;
    CVector at;
    double distance;
  };
  // An answer of -1 means no distance. The point at x = 12 falls beyond the end at 10, and handle
  // 1 is the bar's own start node, which is refused although it lies 3 away.
  const Case cases[] = {
      {5, {4, 0, 0}, 0}, {5, {4, 3, 0}, 3}, {5, {12, 3, 0}, -1}, {1, {4, 3, 0}, -1},
  };
  for (const Case& c : cases) {
    const auto node = NodeAt(c.handle, c.at);
    EXPECT_DOUBLE_EQ(bar->DistanceTo(*node), c.distance) << c.at.x << " " << c.at.y;
  }
  CPoint3D point(CVector(5, 0, 2), 0);
  EXPECT_DOUBLE_EQ(bar->DistanceTo(point), 2);
  EXPECT_EQ(bar->DistanceTo(CEntity()), -1);
}

TEST(LineNodes, SegmentsPointsAndQuads) {
  const auto square = Path({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
  EXPECT_EQ(square->GetSegmentCount(), 4);
  CVector a, b;
  // Closing adds a segment from the last vertex back to the first, so four vertices give segments
  // 0 to 3 and index 4 is out of range.
  ASSERT_TRUE(square->GetSegment(3, a, b));
  EXPECT_EQ(b, CVector(0, 0, 0));
  EXPECT_FALSE(square->GetSegment(4, a, b));
  EXPECT_TRUE(square->IsAtPoint(CVector(0, 0.5, 0.0005), 0.001)) << "on the closing segment";
  EXPECT_FALSE(square->IsAtPoint(CVector(0.5, 0.5, 0), 0.001));
  int index = -1;
  EXPECT_TRUE(square->FindVertexExact(CVector(1, 1, 0), index));
  EXPECT_EQ(index, 2);
  // No tolerance applies here: a height of 1e-7 is enough to miss the vertex.
  EXPECT_FALSE(square->FindVertexExact(CVector(1, 1, 1e-7), index));
  CVector end;
  // End 1 is the last vertex stored, also on a closed path.
  EXPECT_TRUE(square->GetEndPoint(1, end));
  EXPECT_EQ(end, CVector(0, 1, 0));
  EXPECT_FALSE(square->GetEndPoint(2, end));
  EXPECT_FALSE(CLine().GetFirstVertex(end));

  const auto inner = Path({{0.2, 0.2, 0}, {0.8, 0.5, 0}});
  const CVector qa(0, 0, 0), qb(1, 0, 0), qc(1, 1, 0), qd(0, 1, 0);
  EXPECT_TRUE(inner->IsInsideQuad(qa, qb, qc, qd, 1e-6));
  // One vertex outside is enough to fail: (0.2, 0.2) is in the quad, (1.5, 0.5) is not.
  EXPECT_FALSE(Path({{0.2, 0.2, 0}, {1.5, 0.5, 0}})->IsInsideQuad(qa, qb, qc, qd, 1e-6));
}
