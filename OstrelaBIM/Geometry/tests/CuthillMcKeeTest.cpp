/*
 * Checks the node ordering that CCuthillMcKee computes on small graphs with known answers and on
 * grids. Nodes are added first, then connections in both directions, then Compute runs, and only
 * after that are the order and the component count read. The grid test measures the bandwidth of
 * the result against a separate breadth-first version written here, since several orders can be
 * equally good.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <vector>

#include "OstrelaBIM/Geometry/CuthillMcKee.h"

namespace {
// AddConnection records one direction, so both are added. A failed ASSERT leaves only this helper,
// and the calling test goes on.
void Connect(CCuthillMcKee& r, LONG a, LONG b) {
  ASSERT_TRUE(r.AddConnection(a, b));
  ASSERT_TRUE(r.AddConnection(b, a));
}

std::vector<LONG> OrderedIds(const CCuthillMcKee& r) {
  std::vector<LONG> ids;
  // The order holds indices into the node list, not the caller's ids.
  for (UINT index : r.GetOrder()) ids.push_back(r.GetNodes()[index]);
  return ids;
}

using Graph = std::vector<std::vector<int>>;

Graph Grid(int width, int height) {
  Graph g(std::size_t(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int n = y * width + x;
      // Each link is made once, from its left or upper node, and entered on both sides; the bounds
      // tests keep a row's last node from linking to the next row.
      if (x + 1 < width) {
        g[std::size_t(n)].push_back(n + 1);
        g[std::size_t(n + 1)].push_back(n);
      }
      if (y + 1 < height) {
        g[std::size_t(n)].push_back(n + width);
        g[std::size_t(n + width)].push_back(n);
      }
    }
  return g;
}

// The bandwidth is the largest distance in the order between two linked nodes. For the chain 0-1-2
// ordered 0, 2, 1 the positions are 0, 2, 1, and the link 0-1 gives 2.
int Bandwidth(const Graph& g, const std::vector<int>& order) {
  std::vector<int> position(g.size());
  for (std::size_t k = 0; k < order.size(); ++k) position[std::size_t(order[k])] = int(k);
  int band = 0;
  for (std::size_t n = 0; n < g.size(); ++n)
    for (int m : g[n]) band = std::max(band, std::abs(position[n] - position[std::size_t(m)]));
  return band;
}

// Reverse Cuthill-McKee written plainly: breadth first from a minimum-degree corner, neighbours by
// ascending degree, then reversed.
std::vector<int> ReferenceRcm(const Graph& g) {
  std::vector<int> order;
  std::vector<char> seen(g.size(), 0);
  // Only nodes linked to the start are reached, which is enough for a connected grid; the graph
  // must have at least one node.
  int start = 0;
  for (std::size_t n = 0; n < g.size(); ++n)
    if (g[n].size() < g[std::size_t(start)].size()) start = int(n);
  std::deque<int> queue{start};
  seen[std::size_t(start)] = 1;
  while (!queue.empty()) {
    const int n = queue.front();
    queue.pop_front();
    order.push_back(n);
    std::vector<int> next;
    for (int m : g[std::size_t(n)])
      if (!seen[std::size_t(m)]) next.push_back(m);
    std::stable_sort(next.begin(), next.end(), [&](int a, int b) { return g[std::size_t(a)].size() < g[std::size_t(b)].size(); });
    for (int m : next) {
      // Nodes are marked when queued, not when taken out, or one with two visited neighbours would
      // enter the order twice.
      seen[std::size_t(m)] = 1;
      queue.push_back(m);
    }
  }
  std::reverse(order.begin(), order.end());
  return order;
}
}  // namespace

TEST(CuthillMcKee, ChainRunsAlongFromAnEnd) {
  const LONG ids[] = {30, 10, 40, 20};  // the chain 10-20-30-40 added out of order
  CCuthillMcKee r;
  for (LONG id : ids) r.AddNode(id);
  Connect(r, 30, 40);
  Connect(r, 10, 20);
  Connect(r, 20, 30);
  ASSERT_TRUE(r.Compute());
  const std::vector<LONG> order = OrderedIds(r);
  // Both ends of the chain have one neighbour, so either may be the start.
  const bool forward = order == std::vector<LONG>{10, 20, 30, 40};
  const bool backward = order == std::vector<LONG>{40, 30, 20, 10};
  EXPECT_TRUE(forward || backward);
  EXPECT_EQ(r.GetComponentCount(), 1);
}

TEST(CuthillMcKee, StarEntersEqualDegreesLaterFirst) {
  CCuthillMcKee r;
  for (LONG id : {100, 1, 2, 3}) r.AddNode(id);
  for (LONG leaf : {1, 2, 3}) ASSERT_TRUE(r.AddConnection(100, leaf));
  for (LONG leaf : {1, 2, 3}) ASSERT_TRUE(r.AddConnection(leaf, 100));
  ASSERT_TRUE(r.Compute());
  // Reversed, this is 1, 100, 3, 2: the walk starts at a leaf, goes through the centre and takes
  // the remaining equal leaves last added first.
  EXPECT_EQ(OrderedIds(r), (std::vector<LONG>{2, 3, 100, 1}));
}

TEST(CuthillMcKee, ComponentsSingleNodeAndRefusals) {
  CCuthillMcKee pairs;
  for (LONG id : {1, 2, 3, 4}) pairs.AddNode(id);
  pairs.AddNode(1);  // known: ignored
  Connect(pairs, 1, 2);
  Connect(pairs, 3, 4);
  EXPECT_FALSE(pairs.AddConnection(1, 99));
  EXPECT_FALSE(pairs.AddConnection(99, 1));
  ASSERT_TRUE(pairs.Compute());
  EXPECT_EQ(pairs.GetComponentCount(), 2);
  std::vector<LONG> ids = OrderedIds(pairs);
  // Which pair comes first is left open, so the ids are sorted and only their presence, once each,
  // is checked.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<LONG>{1, 2, 3, 4}));

  CCuthillMcKee single;
  single.AddNode(7);
  ASSERT_TRUE(single.Compute());
  EXPECT_EQ(OrderedIds(single), std::vector<LONG>{7});
  EXPECT_EQ(single.GetComponentCount(), 1);

  CCuthillMcKee empty;
  EXPECT_FALSE(empty.Compute());
  EXPECT_EQ(empty.GetComponentCount(), 0);
}

TEST(CuthillMcKee, CancelFromTheCallback) {
  CCuthillMcKee r;
  for (LONG id : {1, 2, 3}) r.AddNode(id);
  Connect(r, 1, 2);
  Connect(r, 2, 3);
  int calls = 0;
  r.SetProgressCallback(
      [](int, void* user) {
        ++*static_cast<int*>(user);
        // Returning 0 cancels: Compute stops after this first call, fails and reports no
        // components.
        return 0;
      },
      &calls);
  EXPECT_FALSE(r.Compute());
  EXPECT_EQ(calls, 1) << "the callback's counter is reached through its user pointer";
  EXPECT_EQ(r.GetComponentCount(), 0);
}

TEST(CuthillMcKee, GridBandwidthMatchesAnIndependentReverseCuthillMcKee) {
  for (auto [width, height] : {std::pair{10, 10}, {30, 7}, {5, 40}}) {
    const Graph g = Grid(width, height);
    CCuthillMcKee r;
    // The ids 1, 4, 7 and so on differ from the indices, so mixing up the two would show.
    for (std::size_t n = 0; n < g.size(); ++n) r.AddNode(LONG(n * 3 + 1));
    for (std::size_t n = 0; n < g.size(); ++n)
      for (int m : g[n]) ASSERT_TRUE(r.AddConnection(LONG(n * 3 + 1), LONG(m * 3 + 1)));
    ASSERT_TRUE(r.Compute());
    std::vector<int> order;
    for (UINT index : r.GetOrder()) order.push_back(int(index));
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(g.size());
    std::iota(all.begin(), all.end(), 0);
    // Bandwidth looks up a position for every node, so the order must first be proved a
    // permutation.
    ASSERT_EQ(sorted, all);
    const int ours = Bandwidth(g, order);
    const int reference = Bandwidth(g, ReferenceRcm(g));
    EXPECT_LE(ours, reference + 2) << width << "x" << height;
    // Numbering a grid along its diagonals keeps the bandwidth within the shorter side, so a 30 by
    // 7 grid may reach 7 + 2 = 9.
    EXPECT_LE(ours, std::min(width, height) + 2) << width << "x" << height;
  }
}
