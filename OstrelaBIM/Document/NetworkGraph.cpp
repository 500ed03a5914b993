/*
 * Answers neighbour questions for a network search from look-ups filled once in the constructor: a
 * map from handle to candidate index, two sorted lists of handle relations and two hashes of
 * points. The queries use them to gather likely neighbours cheaply; those found through points,
 * and every link, are then confirmed by CIGDoc's pair tests. The look-ups are not refreshed, so a
 * graph must be built anew after its entities move or are relinked. The candidates are held as
 * plain pointers and have to outlive it.
 */
#include "OstrelaBIM/Document/NetworkGraph.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/LinearElement.h"

namespace {

// Larger than twice the tolerance: a point's neighbours lie in its cell or the next ones.
constexpr double kCellSize = 0.01;

// Rounding down keeps all cells equally wide across zero: -0.004 falls in cell -1 and 0.004 in
// cell 0, where a bare cast would put both in cell 0.
std::int64_t CellOf(double value) { return std::int64_t(std::floor(value / kCellSize)); }

// Packs the low 21 bits of each cell number into one key; a negative cell wraps, -1 becoming
// 0x1FFFFF. Cells 2^21 apart on an axis, about 20971 units, therefore share a key.
std::uint64_t KeyOf(std::int64_t x, std::int64_t y, std::int64_t z) {
  // Cells that share a key are told apart by the rules that check each neighbour.
  const auto part = [](std::int64_t value) { return std::uint64_t(value) & 0x1FFFFF; };
  return part(x) << 42 | part(y) << 21 | part(z);
}

void SortUnique(std::vector<int>& indexes) {
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
}

}  // namespace

bool CVisitedEntities::Add(CEntity& entity) {
  if (!handles.insert(entity.GetHandle()).second) return false;
  entities.push_back(&entity);
  return true;
}

namespace network {

bool Touch(const CVector& a, const CVector& b) {
  return std::abs(a.x - b.x) <= kTouchTolerance && std::abs(a.y - b.y) <= kTouchTolerance &&
         std::abs(a.z - b.z) <= kTouchTolerance;
}

std::vector<CVector> ConnectionPoints(const CEntity& reference) {
  std::vector<CVector> points;
  CVector point;
  int key = 0;
  for (int i = 0; reference.GetConnectionPoint(i, point, key); ++i) points.push_back(point);
  return points;
}

bool IsLinearElement(const CEntity& entity) { return AsLinearElement(entity) != nullptr; }

bool NodePoint(const CEntity& node, CVector& out) { return node.GetPoint(0, out); }

}  // namespace network

// Two passes, because points of nodes and elements are worth filing only once the first pass has
// found a connection point. Candidates must not be null; of two with the same handle the first
// keeps the index.
CNetworkGraph::CNetworkGraph(std::vector<CEntity*> candidates) : m_candidates(std::move(candidates)) {
  m_indexOfHandle.reserve(m_candidates.size());
  for (int i = 0; i < Size(); ++i) {
    const CEntity& entity = *At(i);
    m_indexOfHandle.emplace(entity.GetHandle(), i);
    if (entity.IsNode()) {
      if (const auto* node = dynamic_cast<const CNode*>(&entity))
        for (int linked : node->GetNodeLinks()) m_nodesLinkingTo.emplace_back(linked, i);
    } else if (network::IsLinearElement(entity)) {
      for (int end = 0; end < 2; ++end)
        if (const int node = entity.LineQuery15(end)) m_elementsEndingAt.emplace_back(node, i);
    } else if (entity.IsBlockRef()) {
      for (const CVector& at : network::ConnectionPoints(entity)) Insert(m_connectionPoints, at, i);
    }
  }
  // Append searches these lists by halves, so they have to be sorted before the first query.
  std::sort(m_elementsEndingAt.begin(), m_elementsEndingAt.end());
  std::sort(m_nodesLinkingTo.begin(), m_nodesLinkingTo.end());
  if (m_connectionPoints.empty()) return;
  for (int i = 0; i < Size(); ++i) {
    const CEntity& entity = *At(i);
    CVector point;
    if (entity.IsNode()) {
      if (network::NodePoint(entity, point)) Insert(m_networkPoints, point, i);
    } else if (network::IsLinearElement(entity)) {
      for (int vertex = 0; vertex < 2; ++vertex)
        if (entity.GetVertex(vertex, point)) Insert(m_networkPoints, point, i);
    }
  }
}

// Candidate indexes start at 0, so (handle, -1) sorts before every pair of that handle and the
// search lands on its first one.
void CNetworkGraph::Append(const ByNode& pairs, int handle, std::vector<int>& out) {
  auto at = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(handle, -1));
  for (; at != pairs.end() && at->first == handle; ++at) out.push_back(at->second);
}

// The address is compared too: a different object carrying a candidate's handle gets -1.
int CNetworkGraph::IndexOf(const CEntity& entity) const {
  const int index = IndexOfHandle(entity.GetHandle());
  return index >= 0 && At(index) == &entity ? index : -1;
}

int CNetworkGraph::IndexOfHandle(int handle) const {
  const auto found = m_indexOfHandle.find(handle);
  return found == m_indexOfHandle.end() ? -1 : found->second;
}

void CNetworkGraph::Insert(Cells& cells, const CVector& point, int index) {
  cells[KeyOf(CellOf(point.x), CellOf(point.y), CellOf(point.z))].push_back(index);
}

// The tolerance is a tenth of a cell, so an axis spans one or two cells and at most eight are
// read: x = 0.0095 reaches from 0.0085 to 0.0105, cells 0 and 1. Results are added to what out
// already holds.
void CNetworkGraph::Near(const Cells& cells, const CVector& point, std::vector<int>& out) {
  if (cells.empty()) return;
  const double t = network::kTouchTolerance;
  for (std::int64_t x = CellOf(point.x - t); x <= CellOf(point.x + t); ++x)
    for (std::int64_t y = CellOf(point.y - t); y <= CellOf(point.y + t); ++y)
      for (std::int64_t z = CellOf(point.z - t); z <= CellOf(point.z + t); ++z) {
        const auto found = cells.find(KeyOf(x, y, z));
        if (found != cells.end()) out.insert(out.end(), found->second.begin(), found->second.end());
      }
}

// The entity need not be a candidate itself, as it is looked up by its handle and points alone.
std::vector<int> CNetworkGraph::ConnectedTo(const CEntity& entity) const {
  // Neighbours through handles touch by how they were filed; those through points are tested.
  std::vector<int> linked, near;
  CVector point;
  if (entity.IsNode()) {
    Append(m_elementsEndingAt, entity.GetHandle(), linked);
    Append(m_nodesLinkingTo, entity.GetHandle(), linked);
    if (network::NodePoint(entity, point)) Near(m_connectionPoints, point, near);
  } else if (network::IsLinearElement(entity)) {
    for (int end = 0; end < 2; ++end) {
      // An end without a node, or whose node is not a candidate, adds nothing here.
      const int node = IndexOfHandle(entity.LineQuery15(end));
      if (node >= 0 && At(node)->IsNode()) linked.push_back(node);
      if (entity.GetVertex(end, point)) Near(m_connectionPoints, point, near);
    }
  } else if (entity.IsBlockRef()) {
    for (const CVector& at : network::ConnectionPoints(entity)) {
      Near(m_connectionPoints, at, near);
      Near(m_networkPoints, at, near);
    }
  }
  // A shared cell proves only closeness, and a shared key not even that, so the pair test decides.
  // The same index can arrive by several ways, such as an element with both ends in one node;
  // SortUnique leaves it once.
  for (int index : near)
    if (CIGDoc::AreEntitiesConnected(entity, *At(index))) linked.push_back(index);
  SortUnique(linked);
  return linked;
}

std::vector<std::vector<int>> CNetworkGraph::LinkAdjacency() const {
  // Every pair that may be linked, once, as (earlier, later): the pair's test runs in that order.
  std::vector<std::pair<int, int>> pairs;
  // Drops unknown handles and an entity paired with itself. Ordering the two makes (5, 2) and (2,
  // 5) the same pair, so a link reported from both sides is tested once.
  const auto consider = [&](int a, int b) {
    if (a >= 0 && b >= 0 && a != b) pairs.emplace_back(std::min(a, b), std::max(a, b));
  };
  for (int i = 0; i < Size(); ++i) {
    const CEntity& entity = *At(i);
    if (entity.IsNode()) {
      for (int k = 0; k < entity.NodeQuery8(); ++k) consider(i, IndexOfHandle(entity.NodeQuery9(k)));
    } else if (network::IsLinearElement(entity)) {
      for (int end = 0; end < 2; ++end) consider(i, IndexOfHandle(entity.LineQuery15(end)));
    } else if (entity.IsBlockRef()) {
      std::vector<int> near;
      for (const CVector& at : network::ConnectionPoints(entity)) Near(m_networkPoints, at, near);
      for (int other : near) consider(i, other);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  std::vector<std::vector<int>> adjacency(m_candidates.size());
  // With the pairs (0, 2), (1, 2), (2, 3), list 2 receives 0, 1, 3: its earlier partners come
  // first, then the later ones.
  for (const auto& [a, b] : pairs) {
    if (!CIGDoc::AreEntitiesLinked(*At(a), *At(b))) continue;
    adjacency[std::size_t(a)].push_back(b);
    adjacency[std::size_t(b)].push_back(a);
  }
  // The pairs' order leaves every list in candidate order.
  return adjacency;
}
