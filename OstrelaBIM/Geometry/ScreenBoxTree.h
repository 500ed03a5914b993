#pragma once
// A bounding-volume tree of boxes that answers which of them may come near a window point under the
// current projection (ScreenProjection.h), in about the logarithm of their number. It never leaves
// out a box that CBoundingCube::HitTestScreen passes: a box (or a branch's box) is skipped only when
// it lies wholly on one side of the eye plane and its window span misses the point's neighbourhood
// across or down; the window span of a box holds those of the boxes inside it.
#include <vector>

#include "OstrelaBIM/Geometry/BoundingCube.h"

class CScreenNeighbourhood;

class CScreenBoxTree {
 public:
  // The tree of the boxes, each known by its index in the list.
  void Build(const std::vector<CBoundingCube>& boxes);
  void Clear();
  // The indexes of the boxes that may lie within the pixels of the window point, in no order;
  // ReadProjectionState has read the view's projection.
  void FindNear(POINT point, int pixels, std::vector<int>& out) const;
  // The indexes of the boxes that may meet the neighbourhood, in no order.
  void FindNear(const CScreenNeighbourhood& near, std::vector<int>& out) const;

 private:
  struct Extent {
    CVector centre, half;
  };
  struct Node {
    Extent extent;         // of every box below
    int first = 0;         // a leaf's boxes in m_order
    int count = 0;         // 0 for an inner node, whose first child follows it
    int second = 0;        // an inner node's second child
  };
  int BuildRange(int first, int count);

  std::vector<Extent> m_boxes;
  std::vector<int> m_order;
  std::vector<Node> m_nodes;
};
