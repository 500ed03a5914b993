#include "OstrelaBIM/Geometry/CSGNode.h"

#include <utility>

CCSGNode::~CCSGNode() {
  std::vector<CCSGNodePtr> pending;
  if (m_front) pending.push_back(std::move(m_front));
  if (m_back) pending.push_back(std::move(m_back));
  while (!pending.empty()) {
    CCSGNodePtr node = std::move(pending.back());
    pending.pop_back();
    // A node someone else still holds keeps its subtree.
    if (node.use_count() > 1) continue;
    if (node->m_front) pending.push_back(std::move(node->m_front));
    if (node->m_back) pending.push_back(std::move(node->m_back));
  }
}

std::vector<CCSGNode*> CCSGNode::Nodes() {
  std::vector<CCSGNode*> nodes{this};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i]->m_front) nodes.push_back(nodes[i]->m_front.get());
    if (nodes[i]->m_back) nodes.push_back(nodes[i]->m_back.get());
  }
  return nodes;
}

bool CCSGNode::Build(const CCSGPolygonList& polygons) {
  if (polygons.empty()) return false;
  struct Task {
    CCSGNode* node;
    CCSGPolygonList polygons;
  };
  // Front before back, each subtree whole before the next, as a recursive build would go.
  std::vector<Task> tasks{{this, polygons}};
  while (!tasks.empty()) {
    Task task = std::move(tasks.back());
    tasks.pop_back();
    CCSGNode& node = *task.node;
    if (!node.m_plane) node.m_plane = task.polygons.front()->m_plane->Clone();
    CCSGPolygonList front, back;
    for (const CCSGPolygonPtr& p : task.polygons)
      node.m_plane->SplitPolygon(p, node.m_polygons, node.m_polygons, front, back);
    if (!back.empty()) {
      if (!node.m_back) node.m_back = std::make_shared<CCSGNode>();
      tasks.push_back({node.m_back.get(), std::move(back)});
    }
    if (!front.empty()) {
      if (!node.m_front) node.m_front = std::make_shared<CCSGNode>();
      tasks.push_back({node.m_front.get(), std::move(front)});
    }
  }
  return true;
}

void CCSGNode::Invert() {
  for (CCSGNode* node : Nodes()) {
    for (const CCSGPolygonPtr& p : node->m_polygons) p->Flip();
    if (node->m_plane) node->m_plane->Flip();
    std::swap(node->m_front, node->m_back);
  }
}

CCSGPolygonList CCSGNode::ClipPolygons(const CCSGPolygonList& polygons) const {
  // A step either clips a list against a subtree or hands a list over as it is; steps run in the
  // order a recursive clip would concatenate their results.
  struct Step {
    const CCSGNode* node;  // null: the list is part of the result
    CCSGPolygonList polygons;
  };
  CCSGPolygonList result;
  std::vector<Step> steps{{this, polygons}};
  while (!steps.empty()) {
    Step step = std::move(steps.back());
    steps.pop_back();
    const CCSGNode* node = step.node;
    if (!node || !node->m_plane) {
      result.insert(result.end(), step.polygons.begin(), step.polygons.end());
      continue;
    }
    CCSGPolygonList front, back;
    for (const CCSGPolygonPtr& p : step.polygons) node->m_plane->SplitPolygon(p, front, back, front, back);
    // What falls behind a leaf is inside the solid and goes.
    if (node->m_back) steps.push_back({node->m_back.get(), std::move(back)});
    steps.push_back({node->m_front.get(), std::move(front)});
  }
  return result;
}

void CCSGNode::ClipTo(const CCSGNode& other) {
  for (CCSGNode* node : Nodes()) node->m_polygons = other.ClipPolygons(node->m_polygons);
}

CCSGPolygonList CCSGNode::AllPolygons() const {
  CCSGPolygonList result;
  std::vector<const CCSGNode*> pending{this};
  while (!pending.empty()) {
    const CCSGNode* node = pending.back();
    pending.pop_back();
    result.insert(result.end(), node->m_polygons.begin(), node->m_polygons.end());
    if (node->m_back) pending.push_back(node->m_back.get());
    if (node->m_front) pending.push_back(node->m_front.get());
  }
  return result;
}
