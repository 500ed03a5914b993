/*
 * Sorts boxes into a binary tree so that a search can drop whole branches with one test. Build
 * stores each box as centre and half size, and BuildRange partitions m_order, a permutation of the
 * box indexes, while it appends nodes to m_nodes. FindNear walks those nodes from the root at
 * index 0 with its own stack and reports positions in the list given to Build, so a changed list
 * needs a new Build.
 */
#include "OstrelaBIM/Geometry/ScreenBoxTree.h"

#include <algorithm>
#include <numeric>

#include "OstrelaBIM/Geometry/ScreenNeighbourhood.h"

namespace {

constexpr int kLeafSize = 4;

double Coordinate(const CVector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

void CScreenBoxTree::Clear() {
  m_boxes.clear();
  m_order.clear();
  m_nodes.clear();
}

void CScreenBoxTree::Build(const std::vector<CBoundingCube>& boxes) {
  Clear();
  m_boxes.reserve(boxes.size());
  for (const CBoundingCube& box : boxes)
    m_boxes.push_back({(box.m_min + box.m_max) * 0.5, (box.m_max - box.m_min) * 0.5});
  m_order.resize(boxes.size());
  std::iota(m_order.begin(), m_order.end(), 0);
  if (!boxes.empty()) {
    // Only an estimate: ten boxes reserve 6 nodes but split 5 + 5, then 2 + 3 twice, into 7.
    m_nodes.reserve(2 * boxes.size() / kLeafSize + 1);
    BuildRange(0, int(boxes.size()));
  }
}

int CScreenBoxTree::BuildRange(int first, int count) {
  const int index = int(m_nodes.size());
  m_nodes.emplace_back();
  // Starting from the first centre needs count >= 1; Build skips an empty list, and a split range
  // has at least five boxes.
  CVector low = m_boxes[std::size_t(m_order[std::size_t(first)])].centre, high = low;
  CVector lowCentre = low, highCentre = low;
  for (int i = first; i < first + count; ++i) {
    const Extent& box = m_boxes[std::size_t(m_order[std::size_t(i)])];
    const CVector a = box.centre - box.half, b = box.centre + box.half;
    low = CVector(std::min(low.x, a.x), std::min(low.y, a.y), std::min(low.z, a.z));
    high = CVector(std::max(high.x, b.x), std::max(high.y, b.y), std::max(high.z, b.z));
    const CVector& c = box.centre;
    lowCentre = CVector(std::min(lowCentre.x, c.x), std::min(lowCentre.y, c.y), std::min(lowCentre.z, c.z));
    highCentre = CVector(std::max(highCentre.x, c.x), std::max(highCentre.y, c.y), std::max(highCentre.z, c.z));
  }
  // Reached by index, since a reference into m_nodes would dangle once a deeper call makes the
  // vector grow.
  m_nodes[std::size_t(index)].extent = {(low + high) * 0.5, (high - low) * 0.5};
  if (count <= kLeafSize) {
    m_nodes[std::size_t(index)].first = first;
    m_nodes[std::size_t(index)].count = count;
    return index;
  }
  // Halves along the axis where the centres spread most.
  const CVector spread = highCentre - lowCentre;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
  const int half = count / 2;
  const auto begin = m_order.begin() + first;
  // Only partitions around the middle, which is cheaper than a sort. The split goes by count, so
  // boxes with equal centres still divide and the recursion ends.
  std::nth_element(begin, begin + half, begin + count, [this, axis](int a, int b) {
    return Coordinate(m_boxes[std::size_t(a)].centre, axis) < Coordinate(m_boxes[std::size_t(b)].centre, axis);
  });
  // Must come directly after this node was appended: the first child then sits at index + 1, which
  // FindNear relies on, and only the second child's index is stored.
  BuildRange(first, half);
  const int second = BuildRange(first + half, count - half);
  m_nodes[std::size_t(index)].second = second;
  return index;
}

void CScreenBoxTree::FindNear(POINT point, int pixels, std::vector<int>& out) const {
  FindNear(CScreenNeighbourhood(point, pixels), out);
}

void CScreenBoxTree::FindNear(const CScreenNeighbourhood& near, std::vector<int>& out) const {
  // An empty tree has no root to visit. Hits are appended, so whatever out already holds stays.
  if (m_nodes.empty()) return;
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const Node& node = m_nodes[std::size_t(stack.back())];
    const int index = stack.back();
    stack.pop_back();
    if (!near.MayMeet(node.extent.centre, node.extent.half)) continue;
    if (node.count == 0) {
      // Pushed first so that the first child is taken from the stack next.
      stack.push_back(node.second);
      stack.push_back(index + 1);
      continue;
    }
    for (int i = node.first; i < node.first + node.count; ++i) {
      const int box = m_order[std::size_t(i)];
      const Extent& extent = m_boxes[std::size_t(box)];
      if (near.MayMeet(extent.centre, extent.half)) out.push_back(box);
    }
  }
}
