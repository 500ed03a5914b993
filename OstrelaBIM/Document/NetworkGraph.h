#pragma once
// CNetworkGraph: the entities a network search runs over (nodes, linear elements, block
// references) and, for any entity, the ones among them it touches or is linked to. The neighbours
// come from the handles nodes and elements keep of each other and from a hash of the points where
// block references connect, so a search costs in proportion to the network, not to its square.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

class CEntity;

// Entities in the order they were reached, each once by handle.
struct CVisitedEntities {
  // False when the handle was there already.
  bool Add(CEntity& entity);
  bool Contains(int handle) const { return handles.count(handle) != 0; }
  std::vector<CEntity*> entities;
  std::unordered_set<int> handles;
};

namespace network {

// Points that touch: each coordinate within this of the other's.
constexpr double kTouchTolerance = 0.001;
bool Touch(const CVector& a, const CVector& b);
// A block reference's connection points placed in the model.
std::vector<CVector> ConnectionPoints(const CEntity& reference);
bool IsLinearElement(const CEntity& entity);
// A node's position.
bool NodePoint(const CEntity& node, CVector& out);

}  // namespace network

class CNetworkGraph {
 public:
  explicit CNetworkGraph(std::vector<CEntity*> candidates);

  int Size() const { return int(m_candidates.size()); }
  CEntity* At(int index) const { return m_candidates[std::size_t(index)]; }
  // -1 when the entity is not a candidate.
  int IndexOf(const CEntity& entity) const;
  // The candidates the entity touches (CIGDoc::AreEntitiesConnected), in candidate order.
  std::vector<int> ConnectedTo(const CEntity& entity) const;
  // For every candidate, the candidates linked to it (CIGDoc::AreEntitiesLinked of the pair in
  // candidate order), in candidate order.
  std::vector<std::vector<int>> LinkAdjacency() const;

 private:
  using Cells = std::unordered_map<std::uint64_t, std::vector<int>>;
  // (node handle, candidate index) pairs in handle order.
  using ByNode = std::vector<std::pair<int, int>>;
  static void Append(const ByNode& pairs, int handle, std::vector<int>& out);
  static void Insert(Cells& cells, const CVector& point, int index);
  // The indexes filed in the cells around the point, repeats possible.
  static void Near(const Cells& cells, const CVector& point, std::vector<int>& out);
  int IndexOfHandle(int handle) const;

  std::vector<CEntity*> m_candidates;
  std::unordered_map<int, int> m_indexOfHandle;
  // The linear elements that end in a node, the nodes that list a node among their links.
  ByNode m_elementsEndingAt, m_nodesLinkingTo;
  // Block references' connection points; elements' first two vertices and nodes' positions, only
  // filed when there are block references to touch them.
  Cells m_connectionPoints, m_networkPoints;
};
