// Which entities of the calculation network are connected to others, the nodes of a floor, and
// the chain of entities of least length between two.
#include <functional>
#include <limits>
#include <queue>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/NetworkGraph.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "Platform/Ui/App.h"

using network::ConnectionPoints;
using network::IsLinearElement;
using network::NodePoint;
using network::Touch;

namespace {

// Nodes, lines of two vertices and block references: what the host's network is made of.
constexpr DWORD kNetworkKinds = entity_kinds::kNode | entity_kinds::kBar | entity_kinds::kBlockRef;
// Nodes whose height is at the edge of the floor's band count as inside it.
constexpr double kBandTolerance = 1e-8;

// Matches by handle, not by position: a line whose end merely lies on the node's point counts only
// once one of its two end slots holds the node's handle.
bool EndsInNode(const CEntity& element, const CEntity& node) {
  const int handle = node.GetHandle();
  return element.LineQuery15(0) == handle || element.LineQuery15(1) == handle;
}

bool ConnectionPointAt(const CEntity& reference, const CVector& point) {
  for (const CVector& at : ConnectionPoints(reference))
    if (Touch(at, point)) return true;
  return false;
}

// NodePoint fills point, and its failure ends the test before the point is read.
bool ReferenceTouchesNode(const CEntity& reference, const CEntity& node) {
  CVector point;
  return NodePoint(node, point) && ConnectionPointAt(reference, point);
}

bool NodeListsElement(const CEntity& node, const CEntity& element) {
  for (int i = 0; i < node.NodeQuery8(); ++i)
    if (node.NodeQuery9(i) == element.GetHandle()) return true;
  return false;
}

// Only layers flagged for calculation are searched. A null excluded set leaves nothing out, and
// null entries are dropped, so the callers can dereference every candidate.
std::vector<CEntity*> NetworkCandidates(const CLayerTable& layers, DWORD kinds, const CVisitedEntities* excluded) {
  CEntsGroup group;
  layers.CollectEntitiesOfKindInFlaggedLayers(group, kinds, layer_flags::kCalculation);
  std::vector<CEntity*> candidates;
  for (CEntity* entity : group.Entities())
    if (entity && !(excluded && excluded->Contains(entity->GetHandle()))) candidates.push_back(entity);
  return candidates;
}

void FillCollected(CEntsGroup& collected, const std::vector<CEntity*>& entities) {
  collected.RemoveAll();
  for (CEntity* entity : entities) collected.Add(entity);
}

// The chain of least total length from start to end; each entity adds its own length. Empty when
// none joins them.
std::vector<int> LightestPath(const CNetworkGraph& graph, int start, int end) {
  const std::vector<std::vector<int>> adjacency = graph.LinkAdjacency();
  const auto size = std::size_t(graph.Size());
  std::vector<double> distance(size, std::numeric_limits<double>::infinity());
  std::vector<int> previous(size, -1);
  using Entry = std::pair<double, int>;
  // std::greater puts the smallest distance on top; equal distances come out by lower index.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  // The start's own length counts too: a chain of lengths 2, 3 and 1 reaches distances 2, 5 and 6.
  distance[std::size_t(start)] = graph.At(start)->GetLength();
  queue.emplace(distance[std::size_t(start)], start);
  while (!queue.empty()) {
    const auto [reached, at] = queue.top();
    queue.pop();
    // Entries are never updated in the queue. If an entity was queued at 9 and then at 7, the 7 is
    // handled first and the leftover 9 is dropped here.
    if (reached > distance[std::size_t(at)]) continue;
    if (at == end) break;
    for (int next : adjacency[std::size_t(at)]) {
      const double through = reached + graph.At(next)->GetLength();
      // An equal length does not replace the way found first, so entities of zero length cannot
      // tie the previous links into a loop that the walk back would never leave.
      if (through >= distance[std::size_t(next)]) continue;
      distance[std::size_t(next)] = through;
      previous[std::size_t(next)] = at;
      queue.emplace(through, next);
    }
  }
  std::vector<int> path;
  if (distance[std::size_t(end)] == std::numeric_limits<double>::infinity()) return path;
  // Walks back from the end until the start, whose previous is still -1; inserting at the front
  // turns the indices into start-to-end order.
  for (int at = end; at >= 0; at = previous[std::size_t(at)]) path.insert(path.begin(), at);
  return path;
}

}  // namespace

// Mixed pairs are settled in one order only: a node before a line or reference, and a line before
// a reference, call again with the two swapped. Two lines are never connected directly, only
// through a node or a block reference between them.
bool CIGDoc::AreEntitiesConnected(const CEntity& a, const CEntity& b) {
  if (&a == &b) return false;
  if (a.IsNode()) {
    // Two nodes are joined by a link recorded in b, not by lying at the same point.
    if (const auto* node = dynamic_cast<const CNode*>(&b)) return node->HasNodeLink(a.GetHandle());
    return (IsLinearElement(b) || b.IsBlockRef()) && AreEntitiesConnected(b, a);
  }
  if (IsLinearElement(a)) {
    if (b.IsNode()) return EndsInNode(a, b);
    return b.IsBlockRef() && AreEntitiesConnected(b, a);
  }
  if (!a.IsBlockRef()) return false;
  if (b.IsNode()) return ReferenceTouchesNode(a, b);
  if (b.IsBlockRef()) {
    for (const CVector& at : ConnectionPoints(b))
      if (ConnectionPointAt(a, at)) return true;
    return false;
  }
  if (!IsLinearElement(b)) return false;
  // Here the line's two ends are compared by position, since a reference's connection points carry
  // no handle to match. A vertex that cannot be read is passed over.
  for (int vertex = 0; vertex < 2; ++vertex) {
    CVector point;
    if (b.GetVertex(vertex, point) && ConnectionPointAt(a, point)) return true;
  }
  return false;
}

// Narrower than AreEntitiesConnected: one side must be a node, so a line touching a block
// reference is connected to it but not linked. For a node and a line, the first argument is the
// one asked: a node looks in its list of elements, a line at its two end handles.
bool CIGDoc::AreEntitiesLinked(const CEntity& a, const CEntity& b) {
  if (&a == &b) return false;
  if (a.IsNode()) {
    if (IsLinearElement(b)) return NodeListsElement(a, b);
    return b.IsBlockRef() && ReferenceTouchesNode(b, a);
  }
  if (!b.IsNode()) return false;
  if (IsLinearElement(a)) return EndsInNode(a, b);
  return a.IsBlockRef() && ReferenceTouchesNode(a, b);
}

// visited is added to, not cleared, so several calls can share it. The result is its whole size,
// with the start and whatever earlier calls left there, not the number found by this call.
int CIGDoc::CollectConnected(CEntity& start, const CVisitedEntities& excluded, DWORD kinds,
                             CVisitedEntities& visited) {
  CWaitCursor wait;
  // The start goes in whatever its kind or layer, and even when it is among the excluded.
  visited.Add(start);
  const CNetworkGraph graph(NetworkCandidates(m_layers, kinds, excluded.entities.empty() ? nullptr : &excluded));
  // Depth first, each entity's neighbours in candidate order: a stack of unfinished scans.
  struct Scan {
    std::vector<int> neighbours;
    std::size_t next = 0;
  };
  std::vector<Scan> stack{{graph.ConnectedTo(start)}};
  while (!stack.empty()) {
    Scan& scan = stack.back();
    if (scan.next == scan.neighbours.size()) {
      stack.pop_back();
      continue;
    }
    // The position is advanced before the push below, because growing the stack can move its
    // elements and leave scan dangling.
    CEntity& entity = *graph.At(scan.neighbours[scan.next++]);
    // Only a newly added entity is scanned in turn, which is what ends the walk on a closed loop
    // of the network.
    if (visited.Add(entity)) stack.push_back({graph.ConnectedTo(entity)});
  }
  return int(visited.entities.size());
}

// An unknown handle returns 0 and leaves the previous collection as it was.
int CIGDoc::ComputeEntityConnections(int handle) {
  CEntity* start = m_layers.FindEntity(handle);
  if (!start) return 0;
  CVisitedEntities visited;
  if (CollectConnected(*start, {}, kNetworkKinds, visited) > 0) {
    m_collected.RemoveAll();
    // An entity is kept only if the layer tables give back this same object for its handle.
    for (CEntity* entity : visited.entities)
      if (m_layers.FindEntity(entity->GetHandle()) == entity) m_collected.Add(entity);
  }
  return m_collected.GetSize();
}

// The starts share one visited set, so two starts in the same network bring it in once. Excluded
// entities also bar the way: what lies behind one is reached only by another route. Null arrays
// count as empty and unknown handles are skipped.
int CIGDoc::CollectConnectedEntities(const int* starts, int startCount, const int* excluded, int excludedCount,
                                     DWORD kinds) {
  CVisitedEntities excludedEntities, visited;
  for (int i = 0; excluded && i < excludedCount; ++i)
    if (CEntity* entity = m_layers.FindEntity(excluded[i])) excludedEntities.Add(*entity);
  for (int i = 0; starts && i < startCount; ++i)
    if (CEntity* start = m_layers.FindEntity(starts[i])) CollectConnected(*start, excludedEntities, kinds, visited);
  FillCollected(m_collected, visited.entities);
  return m_collected.GetSize();
}

bool CIGDoc::GetFloorConnectedNodesBoundigCube(int handle, double tolerance, double minimum[3], double maximum[3]) {
  CEntity* floor = m_layers.FindEntity(handle);
  if (!floor) return false;
  CBoundingCube box = floor->GetBox();
  // The band comes from the floor's own box before any node enlarges it, so one node cannot let in
  // the next. A floor from 2.8 to 3.0 with tolerance 0.1 takes nodes from 2.7 to 3.1: one at 3.05
  // counts, one at 3.2 does not.
  const double low = box.m_min.z - tolerance - kBandTolerance, high = box.m_max.z + tolerance + kBandTolerance;
  CVisitedEntities visited;
  CollectConnected(*floor, {}, kNetworkKinds, visited);
  for (const CEntity* entity : visited.entities) {
    const CEntity* node = m_layers.FindNode(entity->GetHandle());
    CVector point;
    if (node && NodePoint(*node, point) && point.z >= low && point.z <= high) box.Add(node->GetBox());
  }
  minimum[0] = box.m_min.x, minimum[1] = box.m_min.y, minimum[2] = box.m_min.z;
  maximum[0] = box.m_max.x, maximum[1] = box.m_max.y, maximum[2] = box.m_max.z;
  return true;
}

// Returns 0, with the previous collection untouched, when a handle is unknown, an end is not in
// the network or no chain joins them.
int CIGDoc::FindShortestPath(int startHandle, int endHandle, DWORD kinds) {
  CEntity* start = m_layers.FindEntity(startHandle);
  CEntity* end = m_layers.FindEntity(endHandle);
  if (!start || !end) return 0;
  CWaitCursor wait;
  // Answered before the graph is built, so an entity alone is its own path even if it is no
  // candidate of the network.
  if (start == end) {
    FillCollected(m_collected, {start});
    return 1;
  }
  const CNetworkGraph graph(NetworkCandidates(m_layers, kinds, nullptr));
  const int from = graph.IndexOf(*start), to = graph.IndexOf(*end);
  if (from < 0 || to < 0) return 0;
  const std::vector<int> path = LightestPath(graph, from, to);
  if (path.empty()) return 0;
  std::vector<CEntity*> entities;
  for (int index : path) entities.push_back(graph.At(index));
  FillCollected(m_collected, entities);
  return m_collected.GetSize();
}
