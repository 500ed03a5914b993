/*
 * Nodes get indices in the order they are added, and connections are stored as lists of those
 * indices. Compute walks the graph breadth first, using m_order both as the queue and as the
 * result, then reverses it. Whenever the queue runs dry, FindStartNode picks a start among the
 * nodes not yet placed, comparing eccentricities through m_level, which each measurement
 * overwrites. Add both nodes before their connection, and everything before Compute.
 */
#include "OstrelaBIM/Geometry/CuthillMcKee.h"

#include <algorithm>

void CCuthillMcKee::AddNode(LONG id) {
  if (m_adjacency.count(id)) return;
  m_adjacency.emplace(id, std::make_unique<std::vector<UINT>>());
  m_indexOf.emplace(id, UINT(m_nodes.size()));
  m_nodes.push_back(id);
  m_level.push_back(kNoLevel);
  m_degree.push_back(0);
}

bool CCuthillMcKee::AddConnection(LONG id, LONG otherId) {
  const auto node = m_adjacency.find(id);
  const auto other = m_indexOf.find(otherId);
  if (node == m_adjacency.end() || other == m_indexOf.end()) return false;
  node->second->push_back(other->second);
  m_degree[m_indexOf.at(id)] = UINT(node->second->size());
  return true;
}

// The flags in inNext must be all zero on entry; they keep a node reached from two frontier nodes
// from entering twice, and are cleared again for the next call.
void CCuthillMcKee::NextLevel(const std::vector<UINT>& frontier, std::vector<UINT>& next, std::vector<char>& inNext) {
  next.clear();
  for (UINT node : frontier) {
    for (UINT neighbour : Neighbours(node)) {
      if (m_level[neighbour] != kNoLevel || inNext[neighbour]) continue;
      inNext[neighbour] = 1;
      next.push_back(neighbour);
    }
  }
  for (UINT node : next) inNext[node] = 0;
}

// Along a chain of four nodes, an end node gives 3 and an inner one 2. Nodes of other components
// keep kNoLevel.
int CCuthillMcKee::Eccentricity(UINT index) {
  std::fill(m_level.begin(), m_level.end(), kNoLevel);
  std::vector<char> inNext(m_nodes.size(), 0);
  std::vector<UINT> frontier{index}, next;
  UINT level = 0;
  for (;; ++level) {
    for (UINT node : frontier) m_level[node] = level;
    NextLevel(frontier, next, inNext);
    if (next.empty()) break;
    frontier.swap(next);
  }
  return int(level);
}

void CCuthillMcKee::FindStartNode() {
  m_startNode = 0;
  if (m_ordered.size() != m_nodes.size()) m_ordered.assign(m_nodes.size(), 0);
  UINT first = kNoLevel;
  for (UINT i = 0; i < m_nodes.size(); ++i)
    if (!m_ordered[i] && (first == kNoLevel || m_degree[i] < m_degree[first])) first = i;
  if (first == kNoLevel) return;
  std::vector<UINT> candidates{first};
  std::vector<char> isCandidate(m_nodes.size(), 0);
  isCandidate[first] = 1;
  int largest = 0;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const int c = Eccentricity(candidates[k]);
    if (largest < c) largest = c;
    // A copy is needed because Eccentricity overwrites m_level inside the loop below.
    const std::vector<UINT> levels = m_level;
    for (UINT node = 0; node < levels.size(); ++node) {
      if (levels[node] != UINT(c) || isCandidate[node]) continue;
      const int e = Eccentricity(node);
      if (e > largest) {
        candidates.push_back(node);
        isCandidate[node] = 1;
        largest = e;
      }
    }
  }
  // A candidate is added only when its eccentricity beats the largest so far, so the last one
  // holds the maximum.
  m_startNode = int(candidates.back());
}

// New neighbours enter in ascending degree; of equal degrees the one placed later stands first.
void CCuthillMcKee::VisitNode(UINT index) {
  // Sorting starts here, so nodes queued by earlier visits keep their places.
  const std::size_t visitStart = m_order.size();
  for (UINT neighbour : Neighbours(index)) {
    if (m_ordered[neighbour]) continue;
    auto at = std::find_if(m_order.begin() + std::ptrdiff_t(visitStart), m_order.end(),
                           [&](UINT placed) { return m_degree[placed] >= m_degree[neighbour]; });
    m_order.insert(at, neighbour);
    m_ordered[neighbour] = 1;
  }
}

void CCuthillMcKee::ReverseOrder() { std::reverse(m_order.begin(), m_order.end()); }

bool CCuthillMcKee::Compute() {
  const std::size_t n = m_nodes.size();
  if (n == 0) {
    m_componentCount = 0;
    return false;
  }
  m_ordered.assign(n, 0);
  // A start index already in range is kept.
  if (m_startNode < 0 || std::size_t(m_startNode) >= n) FindStartNode();
  m_order.clear();
  m_order.push_back(UINT(m_startNode));
  m_ordered[std::size_t(m_startNode)] = 1;
  m_componentCount = 1;
  for (std::size_t i = 0; i < n; ++i) {
    VisitNode(m_order[i]);
    // Nothing is queued after position i, so the component is finished; with 5 nodes and a first
    // component of 3, this happens at i = 2. The push also guarantees that m_order[i + 1] exists.
    if (m_order.size() == i + 1 && m_order.size() < n) {
      FindStartNode();
      m_order.push_back(UINT(m_startNode));
      m_ordered[std::size_t(m_startNode)] = 1;
      ++m_componentCount;
    }
    // Cancelling leaves m_order partial and unreversed.
    if (m_progress && m_progress(int(100 * i / n), m_user) == 0) {
      m_componentCount = 0;
      return false;
    }
  }
  ReverseOrder();
  return true;
}
