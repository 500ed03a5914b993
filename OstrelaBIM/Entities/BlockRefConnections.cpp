// The block reference seen from outside: the block's connection points placed by the insertion
// matrix (a connector's from the reference's own instance), the structural nodes found at them,
// the records of its connector parts, the solar-collector panel among the instances, and the
// containment test.
#include "OstrelaBIM/Entities/BlockRef.h"

#include <algorithm>
#include <map>

#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {
// Tolerance given to IsEqual when connection points are compared, so points that differ only by
// the rounding of two placements still meet.
constexpr double kPointTolerance = 0.001;
// Serves two tests: how much larger an area must be to displace the collector chosen so far, and
// how far below zero a normal's z must lie before the normal is reversed.
constexpr double kAreaTolerance = 1e-8;
}  // namespace

// Each snap point query here passes the same m_connectors, so an index below this count means the
// same point to GetConnectionPoint. Without a block the count is 0 and the loops over it do
// nothing.
int CBlockRef::GetPointCount() const { return m_block ? m_block->GetSnapPointCount(m_connectors) : 0; }

int CBlockRef::FindPointInRect(CVector& point, const RECT& rect) const {
  return m_block ? m_block->PickSnapPoint(point, rect, &m_insertion, m_connectors) : 0;
}

bool CBlockRef::GetPoint(int index, CVector& out) const {
  int key = 0;
  return GetConnectionPoint(index, out, key);
}

// The key is the connection id the block reports with the point. A false answer concerns this
// index alone: the loops in this file skip it and go on to the next.
bool CBlockRef::GetConnectionPoint(int index, CVector& point, int& key) const {
  return m_block && m_block->GetSnapPoint(index, point, &key, &m_insertion, m_connectors) != 0;
}

// Compares each own point with each point of the other entity and stops at the first match in own
// index order. The point handed out is this reference's, not the other's, and out stays untouched
// when 0 is returned.
int CBlockRef::FindCommonPoint(const CEntity& other, CVector& out) const {
  const int count = GetPointCount(), otherCount = other.GetPointCount();
  for (int i = 0; i < count; ++i) {
    CVector mine;
    if (!GetPoint(i, mine)) continue;
    for (int j = 0; j < otherCount; ++j) {
      CVector theirs;
      if (!other.GetPoint(j, theirs) || !mine.IsEqual(theirs, kPointTolerance)) continue;
      out = mine;
      return 1;
    }
  }
  return 0;
}

// The argument is reduced to its point 0, so an entity with several points is tested by its first
// one only.
bool CBlockRef::HasPointAt(const CEntity& point) const {
  CVector at;
  if (!point.GetPoint(0, at)) return false;
  const int count = GetPointCount();
  for (int i = 0; i < count; ++i) {
    CVector mine;
    if (GetPoint(i, mine) && mine.IsEqual(at, kPointTolerance)) return true;
  }
  return false;
}

// ---- Connector records

int CBlockRef::CollectConnectors(std::vector<ConnectorRecord>& records) const {
  // Several instances can share a handle, so a record is identified by handle and occurrence.
  // Three connectors with handles 7, 9, 7 become (7,0), (9,0), (7,1). The occurrence counts
  // records already in the vector, so it starts at 0, as UpdateConnectors assumes, only if none
  // with that handle was there before.
  for (const auto& instance : m_instances) {
    if (!instance->TestFlags(kConnectorFlag)) continue;
    ConnectorRecord record;
    record.handle = instance->GetHandle();
    record.occurrence = int(std::count_if(records.begin(), records.end(),
                                          [&](const ConnectorRecord& r) { return r.handle == record.handle; }));
    instance->GetPoint(0, record.collected);
    // Both places start equal; UpdateConnectors later overwrites current alone, which leaves
    // collected as the place to compare with.
    record.current = record.collected;
    records.push_back(record);
  }
  return 1;
}

// Pairs instances with the records by counting handles again, so connectors sharing a handle must
// still come in the order CollectConnectors saw. An instance without a record is passed over, and
// a record without an instance keeps its last current place.
int CBlockRef::UpdateConnectors(std::vector<ConnectorRecord>& records) const {
  std::map<int, int> seen;
  for (const auto& instance : m_instances) {
    if (!instance->TestFlags(kConnectorFlag)) continue;
    const int handle = instance->GetHandle(), occurrence = seen[handle]++;
    const auto record = std::find_if(records.begin(), records.end(), [&](const ConnectorRecord& r) {
      return r.handle == handle && r.occurrence == occurrence;
    });
    if (record != records.end()) instance->GetPoint(0, record->current);
  }
  return 1;
}

// ---- Connected nodes

void CBlockRef::ClearConnectedNodes() {
  // The handles and keys are parallel lists read through one cursor, so all three are reset
  // together.
  m_connectedNodes.clear();
  m_connectedKeys.clear();
  m_nodeCursor = 0;
}

// Appends to the lists without emptying them, so a second search needs ClearConnectedNodes first
// or the nodes are listed twice. A node met by two connection points is recorded twice, once with
// each key. The result is 1 or 0, not the number found.
int CBlockRef::FindConnectedNodes(const CNodeLayer& nodes) {
  int found = 0;
  const int count = GetPointCount();
  for (int i = 0; i < count; ++i) {
    CVector point;
    int key = 0;
    if (!GetConnectionPoint(i, point, key)) continue;
    const CEntity* node = nodes.FindOtherNodeAt(point, nullptr);
    if (!node) continue;
    m_connectedNodes.push_back(node->GetHandle());
    m_connectedKeys.push_back(key);
    found = 1;
  }
  return found;
}

// Steps through what FindConnectedNodes stored: with handles 12 and 15, three calls return 12, 15
// and 0. At the end key is left unchanged, and ClearConnectedNodes puts the cursor back to the
// start.
int CBlockRef::GetNextConnectedNode(int* key) {
  if (m_nodeCursor < 0 || m_nodeCursor >= int(m_connectedNodes.size())) return 0;
  if (key) *key = m_connectedKeys[std::size_t(m_nodeCursor)];
  return m_connectedNodes[std::size_t(m_nodeCursor++)];
}

// ---- Collector

bool CBlockRef::GetLabelledVertexAtLevel(const CString& label, int vertex, int which, CVector& point) const {
  // One number carries both the instance and the level: which / 2 counts the labelled instances
  // from 0 and which % 2 is the level. For which = 5 that is the third labelled instance at level
  // 1.
  if (which < 0) return false;
  int counted = 0;
  for (const auto& instance : m_instances) {
    // The counter sits behind the label test, so instances without the label do not advance it.
    if (!instance->HasLabel(label.GetString()) || counted++ != which / 2) continue;
    const int level = which % 2;
    // The chosen instance settles the answer: if it is none of these three types the search ends
    // with false and does not try the next labelled one.
    if (const auto* prism = dynamic_cast<const CPrism*>(instance.get()))
      return prism->GetVertexAtLevel(vertex, level != 0, point);
    if (const auto* circle = dynamic_cast<const CCircle*>(instance.get()))
      return circle->GetVertexAtLevel(vertex, level, point);
    if (auto* pyramid = dynamic_cast<CPyramid*>(instance.get())) return pyramid->GetVertexAtLevel(vertex, level, point);
    return false;
  }
  return false;
}

// The choice is kept in m_collector, a bare pointer into m_instances, so whatever replaces the
// instances must also reset it. When no prism qualifies, null is stored and the next call searches
// again.
CPrism* CBlockRef::GetCollector() const {
  if (m_collector) return m_collector;
  CPrism* largest = nullptr;
  double largestArea = 0;
  for (const auto& instance : m_instances) {
    auto* prism = dynamic_cast<CPrism*>(instance.get());
    if (!prism) continue;
    // The label beats size: the first labelled prism is taken even after a larger unlabelled one.
    if (prism->HasLabel(kCollectorLabel)) {
      largest = prism;
      break;
    }
    // A later prism wins only when clearly larger, so a tie keeps the first and area 0 never wins.
    if (const double area = prism->GetArea(); area > largestArea + kAreaTolerance) {
      largest = prism;
      largestArea = area;
    }
  }
  return m_collector = largest;
}

// Entry i of bottom and entry i of top belong to the same vertex of the prism. Without a
// collector, face is left as it came.
bool CBlockRef::GetPanelFace(CPanelFace& face) const {
  const CPrism* collector = GetCollector();
  if (!collector) return false;
  const int n = collector->GetVertexCount();
  face.bottom.assign(std::size_t(n), CVector());
  face.top.assign(std::size_t(n), CVector());
  for (int i = 0; i < n; ++i) {
    collector->GetVertexAtLevel(i, false, face.bottom[std::size_t(i)]);
    collector->GetVertexAtLevel(i, true, face.top[std::size_t(i)]);
  }
  face.area = collector->GetArea();
  return true;
}

// The first argument is ignored, and the collector is asked with one more than its own point
// count. A normal of (0, 0, -1) comes back as (0, 0, 1), while that of a vertical panel, with z at
// 0, stays as drawn.
int CBlockRef::Discretize(int, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                          int option) {
  CPrism* collector = m_block ? GetCollector() : nullptr;
  if (!collector) return 0;
  const int answer = collector->Discretize(collector->GetPointCount() + 1, spacing, points, normal, borrowed, option);
  // The sun analyses expect the panel's face to look up, whichever way the prism was drawn.
  if (normal.z < -kAreaTolerance) normal = CVector(-normal.x, -normal.y, -normal.z);
  return answer;
}

// A collector, when there is one, answers alone. Otherwise the instances are asked in turn, and
// the pointers handed out refer to elements of points, so that vector must outlive both lists.
int CBlockRef::ClassifyShadedPoints(const CMat4x4& m, const std::vector<CVector>& points,
                                    std::vector<const CVector*>* shaded, std::vector<const CVector*>* other) const {
  if (!m_block || points.empty()) return 0;
  if (const CPrism* collector = GetCollector()) return collector->ClassifyShadedPoints(m, points, shaded, other);
  if (m_instances.empty()) return 0;
  // left holds the points no prism has shaded yet, so each prism is asked only about what the
  // earlier ones left over and a point enters under once at most.
  std::vector<const CVector*> left, under;
  for (const CVector& point : points) left.push_back(&point);
  int answer = 0;
  for (const auto& instance : m_instances) {
    // Only prisms shade points; any other instance answers 0 and keeps the list.
    const auto* prism = dynamic_cast<const CPrism*>(instance.get());
    answer = 0;
    if (!prism) continue;
    std::vector<CVector> asked;
    for (const CVector* point : left) asked.push_back(*point);
    std::vector<const CVector*> below, rest;
    answer = prism->ClassifyShadedPoints(m, asked, &below, &rest);
    if (answer <= 0) continue;
    // The prism points into the asked copy; the caller gets its own points back.
    const auto original = [&](const CVector* p) { return left[std::size_t(p - asked.data())]; };
    for (const CVector* p : below) under.push_back(original(p));
    // Built aside because original() looks up positions in left, which must stay unchanged until
    // both lists are translated.
    std::vector<const CVector*> kept;
    for (const CVector* p : rest) kept.push_back(original(p));
    left = std::move(kept);
  }
  // Results are appended, so the caller's lists keep what they already held, and either list may
  // be null.
  if (shaded) shaded->insert(shaded->end(), under.begin(), under.end());
  if (other) other->insert(other->end(), left.begin(), left.end());
  return answer;
}

// ---- Containment

int CBlockRef::IsInsideEntity(const CEntity& container, int) const {
  // Answers 0 when the container is not a prism, 1 when no tested point is inside, 2 when all are
  // and 3 when they are divided. Four points inside and one outside give 3.
  const auto* prism = dynamic_cast<const CPrism*>(&container);
  if (!prism) return 0;
  bool inside = false, outside = false;
  const auto test = [&](const CVector& p) { (prism->IsPointInside(p) ? inside : outside) = true; };
  for (const auto& instance : m_instances) {
    const int count = instance->GetPointCount();
    for (int i = 0; i < count; ++i)
      if (CVector p; instance->GetPoint(i, p)) test(p);
  }
  const int count = GetPointCount();
  for (int i = 0; i < count; ++i)
    if (CVector p; GetPoint(i, p)) test(p);
  // The box centre is tested in every case, so a reference without points still gets an answer.
  test(m_box.GetCenter());
  if (!inside) return 1;
  return outside ? 3 : 2;
}
