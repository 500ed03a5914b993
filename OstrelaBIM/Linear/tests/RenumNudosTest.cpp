// The bandwidth renumbering on hand-made nodes and links.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "OstrelaBIM/Linear/RenumNudos.h"

namespace {

// Nodes with their links kept alive beside the records.
struct Graph {
  // nodes[i] and links[i] belong together until SetNodes sorts the records in place; the lists of
  // links do not move with them.
  std::vector<RenumNode> nodes;
  std::vector<std::vector<int>> links;

  void Add(int handle, double x, double y, double z) {
    // The record starts with no links and a null pointer; Records() fills both in.
    nodes.push_back({handle, x, y, z, 0, nullptr});
    links.emplace_back();
  }
  void Link(int a, int b) {
    // A link is entered on both sides. For a link in one direction, push to LinksOf directly.
    LinksOf(a).push_back(b);
    LinksOf(b).push_back(a);
  }
  std::vector<int>& LinksOf(int handle) {
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].handle == handle) return links[i];
    // A wrong handle in a test stops it here instead of linking some other node.
    throw std::out_of_range("no such node");
  }
  // Points the records at their links; call once every node and link is in.
  RenumNode* Records() {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // The record points into the vector's own storage, so a link added later may leave it
      // pointing at freed memory. Calling this again after SetNodes would pair records with the
      // wrong lists.
      nodes[i].links = links[i].data();
      nodes[i].linkCount = int(links[i].size());
    }
    return nodes.data();
  }
};

std::map<int, int> NumbersOf(const CRenumNudos& renumbering) {
  std::map<int, int> numbers;
  for (const CRenumNudos::Number& entry : renumbering.GetNumbers()) numbers[entry.handle] = entry.number;
  return numbers;
}

// Every number from 1 to the count, once.
bool IsPermutation(const CRenumNudos& renumbering) {
  // Sorted numbers must match 1, 2, 3 and so on, so a gap, a repeat or a 0 fails at its position.
  std::vector<int> numbers;
  for (const CRenumNudos::Number& entry : renumbering.GetNumbers()) numbers.push_back(entry.number);
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] != int(i) + 1) return false;
  return true;
}

TEST(RenumNudos, NoNodesAnswerZero) {
  CRenumNudos renumbering;
  EXPECT_TRUE(renumbering.SetNodes(0, nullptr));
  EXPECT_EQ(renumbering.Run(), 0u);
  EXPECT_EQ(renumbering.GetComponentCount(), 0);
}

TEST(RenumNudos, NodesWithoutLinksAnswerZero) {
  Graph graph;
  graph.Add(5, 0, 0, 0);
  graph.Add(3, 1, 0, 0);
  CRenumNudos renumbering;
  ASSERT_TRUE(renumbering.SetNodes(2, graph.Records()));
  // Without links there is no bandwidth to reduce, and Run answers 0 although the nodes were
  // accepted.
  EXPECT_EQ(renumbering.Run(), 0u);
}

TEST(RenumNudos, BreadthFirstNumbersTheLinkedPairFirst) {
  Graph graph;
  // The nodes go in as 30, 10, 20 so that the sorting by SetNodes can be seen.
  graph.Add(30, 2, 0, 0);
  graph.Add(10, 0, 0, 0);
  graph.Add(20, 1, 0, 0);
  graph.Link(10, 30);
  CRenumNudos renumbering;
  ASSERT_TRUE(renumbering.SetNodes(3, graph.Records()));
  EXPECT_EQ(graph.nodes[0].handle, 10) << "records sorted by handle";
  // Run tells which numbering won: 1 is the breadth-first one, 2 the one by Z levels, and 0 means
  // none.
  EXPECT_EQ(renumbering.Run(), 1u);
  EXPECT_EQ(renumbering.GetComponentCount(), 2);
  // Node 20 lies between the other two by handle and by x, yet it comes last because it has no
  // links.
  EXPECT_EQ(NumbersOf(renumbering), (std::map<int, int>{{10, 1}, {20, 3}, {30, 2}}));
}

TEST(RenumNudos, AChainInHandleOrderKeepsTheIdentity) {
  Graph graph;
  // x falls from 6 to 1 as the handles rise, so numbering by position would give the reverse
  // order.
  for (int i = 1; i <= 6; ++i) graph.Add(i, 7.0 - i, 0, 0);
  for (int i = 1; i < 6; ++i) graph.Link(i, i + 1);
  CRenumNudos renumbering;
  ASSERT_TRUE(renumbering.SetNodes(6, graph.Records()));
  EXPECT_EQ(renumbering.Run(), 1u);
  for (const CRenumNudos::Number& entry : renumbering.GetNumbers()) EXPECT_EQ(entry.number, entry.handle);
}

// A 5 x 2 grid at z = 1 whose smallest handle sits in the middle of a long side, so that the
// breadth-first numbering from it spreads by 3, the identity by far more, and the Z levels
// (x, then y) by 2.
Graph FlatGrid() {
  Graph graph;
  // Rows are y and columns x, so handle 1 stands at (2, 0).
  const int handles[2][5] = {{70, 20, 1, 90, 40}, {50, 100, 30, 60, 80}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) graph.Add(handles[y][x], x, y, 1.0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) {
      // Linking only to the right and upward enters each edge once: 8 along x and 5 along y.
      if (x + 1 < 5) graph.Link(handles[y][x], handles[y][x + 1]);
      if (y + 1 < 2) graph.Link(handles[y][x], handles[y + 1][x]);
    }
  return graph;
}

TEST(RenumNudos, AFlatGridNumbersByXThenY) {
  Graph graph = FlatGrid();
  CRenumNudos renumbering;
  ASSERT_TRUE(renumbering.SetNodes(10, graph.Records()));
  EXPECT_EQ(renumbering.Run(), 2u);
  EXPECT_EQ(renumbering.GetComponentCount(), 1);
  std::map<int, int> expected;
  const int handles[2][5] = {{70, 20, 1, 90, 40}, {50, 100, 30, 60, 80}};
  // Column by column, 70 and 50 get 1 and 2, then 20 and 100 get 3 and 4. Neighbours along x
  // differ by 2 and along y by 1, which is the spread of 2.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 2; ++y) expected[handles[y][x]] = 2 * x + y + 1;
  EXPECT_EQ(NumbersOf(renumbering), expected);
}

TEST(RenumNudos, ACancelledRunAnswersZero) {
  Graph graph = FlatGrid();
  CRenumNudos renumbering;
  ASSERT_TRUE(renumbering.SetNodes(10, graph.Records()));
  std::vector<int> asked;
  renumbering.SetProgress([&](int percent) {
    asked.push_back(percent);
    return false;
  });
  EXPECT_EQ(renumbering.Run(), 0u);
  // The host is asked once, and its first refusal ends the run.
  EXPECT_EQ(asked, std::vector<int>{100});
}

TEST(RenumNudos, CoordinateLevelsWithinTheTolerance) {
  struct Case {
    const char* name;
    std::vector<double> z;  // one column of nodes along x at these heights, linked in a chain
  };
  // In the second case each step of 0.6e-8 is within the tolerance but the whole column spans
  // 1.8e-8. Being on one level therefore does not carry over from neighbour to neighbour, and the
  // sorting must still number each node once.
  const Case cases[] = {
      {"x apart by 5e-9 on one level", {0, 0, 5e-9}},
      {"levels chained by steps under 1e-8", {0, 0.6e-8, 1.2e-8, 1.8e-8}},
      {"distinct levels", {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graph graph;
    // Handles against the chain's order, so the identity is not the best.
    const int count = int(c.z.size());
    // The handles come out as 100, 107, 86 and 121 while x alternates between 0 and 1.
    for (int i = 0; i < count; ++i) graph.Add(100 - 7 * i * (i % 2 ? -1 : 1), double(i % 2), 0, c.z[std::size_t(i)]);
    // Reading nodes by index is right only here, before SetNodes puts them in handle order.
    for (int i = 0; i + 1 < count; ++i) graph.Link(graph.nodes[std::size_t(i)].handle, graph.nodes[std::size_t(i + 1)].handle);
    CRenumNudos renumbering;
    ASSERT_TRUE(renumbering.SetNodes(unsigned(count), graph.Records()));
    // The answer is left unchecked because any of the numberings may win; what counts is that none
    // is lost or repeated.
    renumbering.Run();
    EXPECT_TRUE(IsPermutation(renumbering));
  }
}

TEST(RenumNudos, LinksToUnknownHandlesPlayNoPart) {
  Graph graph;
  graph.Add(1, 0, 0, 0);
  graph.Add(2, 1, 0, 0);
  // The unknown handle goes in ahead of the real link, so it has to be passed over to reach node
  // 2.
  graph.LinksOf(1).push_back(99);
  graph.Link(1, 2);
  CRenumNudos renumbering;
  ASSERT_TRUE(renumbering.SetNodes(2, graph.Records()));
  EXPECT_EQ(renumbering.Run(), 1u);
  EXPECT_TRUE(IsPermutation(renumbering));
}

}  // namespace
