#pragma once
// CCSGNode: one node of a binary space partitioning tree over the planes of a solid's polygons.
// The walks keep their own stacks rather than recursing, since a convex solid of n faces already
// makes a chain n nodes deep.
#include "OstrelaBIM/Geometry/CSGPolygon.h"

class CCSGNode;
using CCSGNodePtr = std::shared_ptr<CCSGNode>;

class CCSGNode {
 public:
  CCSGNode() = default;
  CCSGNode(const CCSGNode&) = delete;
  CCSGNode& operator=(const CCSGNode&) = delete;
  // Takes the subtree apart node by node, for the same reason the walks do not recurse.
  ~CCSGNode();

  // Adds the polygons to the tree, splitting them by the planes on their way down; a node without
  // a plane takes the first polygon's. False, and nothing changes, for an empty list.
  bool Build(const CCSGPolygonList& polygons);
  // Turns the solid of the tree inside out.
  void Invert();
  // The parts of the polygons outside the solid of the tree, in order (front pieces before back).
  CCSGPolygonList ClipPolygons(const CCSGPolygonList& polygons) const;
  // Keeps of every polygon in this tree only what lies outside the solid of the other tree.
  void ClipTo(const CCSGNode& other);
  // The node's polygons, then its front subtree's, then its back subtree's.
  CCSGPolygonList AllPolygons() const;

  CCSGPlanePtr m_plane;
  CCSGNodePtr m_back;
  CCSGNodePtr m_front;
  CCSGPolygonList m_polygons;

 private:
  // Every node of the tree, this one first, in no particular order.
  std::vector<CCSGNode*> Nodes();
};
