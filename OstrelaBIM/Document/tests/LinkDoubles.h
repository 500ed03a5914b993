#pragma once
// A pipe and a node that keep their links by handle and move with a matrix, as the network's
// kinds do, for the transform tests and benchmark.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Model/NodeLinks.h"

// Points through the matrix, the box following them.
class CMovingDouble : public CEntity {
 public:
  int GetPointCount() const override { return int(points.size()); }
  bool GetPoint(int index, CVector& out) const override {
    if (index < 0 || index >= int(points.size())) return false;
    out = points[std::size_t(index)];
    return true;
  }
  int Transform(const CMat4x4& m) override {
    for (CVector& p : points) p = p * m;
    m_box.SetFromPoints(points.data(), nullptr, int(points.size()));
    return 1;
  }
  // Every point at the point (within 0.001) goes to the target; 0 when none was there.
  int MovePoint(const CVector& at, const CVector& target) override {
    int moved = 0;
    for (CVector& p : points)
      if (p.IsEqual(at, 1e-3)) p = target, ++moved;
    m_box.SetFromPoints(points.data(), nullptr, int(points.size()));
    return moved;
  }
  int IsInPlane(const CPlane& plane) const override {
    for (const CVector& p : points)
      if (!plane.IsPointIn(p)) return 0;
    return 1;
  }
  std::vector<CVector> points;
};

class CLinkBar : public CMovingDouble, public IElementEnds {
 public:
  DWORD GetEntityType() const override { return 0x8; }
  bool IsBar() const override { return true; }
  int LineQuery14() const override { return 2; }
  int LineQuery15(int end) const override { return ends[end]; }
  void SetEndNode(int end, int node) override { ends[end] = node; }
  int ends[2] = {0, 0};
};

class CLinkNode : public CMovingDouble, public INodeElements {
 public:
  DWORD GetEntityType() const override { return 0x4; }
  bool IsNode() const override { return true; }
  // At its point within the tolerance on each axis.
  bool KindQuery49(const CVector& p, double tolerance) const override { return points.at(0).IsEqual(p, tolerance); }
  int NodeQuery8() const override { return int(elements.size()); }
  int NodeQuery9(int index) const override { return elements.at(std::size_t(index)); }
  bool RemoveElement(int handle) override { return std::erase(elements, handle) > 0; }
  bool AddElement(int handle) override {
    if (std::find(elements.begin(), elements.end(), handle) != elements.end()) return false;
    elements.push_back(handle);
    return true;
  }
  std::vector<int> elements;
};

// A node at the point, in the table's node layer.
inline CLinkNode* AddLinkNode(CLayerTable& layers, int handle, const CVector& at) {
  auto* node = new CLinkNode;
  node->SetHandle(handle);
  node->points = {at};
  layers.GetNodeLayer()->AddEntity(node);
  node->SetOwner(layers.GetNodeLayer());
  return node;
}

// A pipe between the nodes in the layer, linked to them when it is a calculation layer.
inline CLinkBar* AddLinkPipe(CLayer& layer, int handle, CLinkNode& from, CLinkNode& to) {
  auto* pipe = new CLinkBar;
  pipe->SetHandle(handle);
  pipe->points = {from.points[0], to.points[0]};
  if (layer.IsCalculationLayer()) {
    pipe->ends[0] = from.GetHandle(), pipe->ends[1] = to.GetHandle();
    from.AddElement(handle), to.AddElement(handle);
  }
  layer.AddEntity(pipe);
  pipe->SetOwner(&layer);
  return pipe;
}
