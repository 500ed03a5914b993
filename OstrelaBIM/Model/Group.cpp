/*
 * Keeps a structural member as two lists of handles, its bars in chain order and the nodes they
 * pass through, beside the inherited map that files the entities themselves. Adding, detaching or
 * loading bars changes the first list and the map only, and RebuildNodeChain then derives the
 * nodes again from the bars' end nodes. Distances, bar positions and structural segments walk both
 * lists in step, bar i running from node i to node i + 1, and refuse a chain whose counts do not
 * fit. After loading, ResolveMembers has to file the bars before the chain is rebuilt.
 */
#include "OstrelaBIM/Model/Group.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/LayerTable.h"

// Makes the class creatable from an archive, which CGroupTable relies on when it reads its groups.
IMPLEMENT_SERIAL(CGroup, CEntitySet, 0)

namespace {

// From this difference of bar angles on, two bars of a member are taken as perpendicular.
constexpr double kRightAngle = 1.570796316794897;

// LineQuery15 gives the handle of the node at end 0 or 1 of a bar, so bars are joined by equal
// node handles, not by coordinates.
bool IsEndOf(const CEntity& bar, int node) { return bar.LineQuery15(0) == node || bar.LineQuery15(1) == node; }

}  // namespace

CGroup::~CGroup() { CEntitySet::DetachAll(); }

void CGroup::CopyFrom(const CGroup& source) {
  AssignEmpty(source);
  source.VisitEntities([&](CEntity* entity) {
    File(entity->GetHandle(), entity);
    return true;
  });
}

// Loading reads into locals first, so an archive exception leaves the group as it was. Afterwards
// the group holds bare handles: nothing is filed and the node list is empty.
void CGroup::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << GetHandle();
    ar.WriteCount(m_members.size());
    for (int handle : m_members) ar << handle;
    return;
  }
  int handle = 0;
  ar >> handle;
  const ULONGLONG count = ar.ReadCount();
  // The count comes from the stream, so it is checked before the vector is sized from it.
  ar.CheckCount(count, sizeof(int));
  std::vector<int> members(count);
  for (int& member : members) ar >> member;
  SetHandle(handle);
  CEntitySet::DetachAll();
  m_members = std::move(members);
  m_nodes.clear();
}

// The handles are taken over but no entity is filed, which CopyFrom does afterwards. A source that
// is not a CGroup leaves the lists as they are, and the cages are not copied in either case.
void CGroup::AssignEmpty(const CEntitySet& source) {
  if (&source == this) return;
  CEntitySet::AssignEmpty(source);
  if (const auto* group = dynamic_cast<const CGroup*>(&source)) {
    m_currentHandle = group->m_currentHandle;
    m_members = group->m_members;
    m_nodes = group->m_nodes;
  }
}

// Goes through the handle list and not the map, because only the list has the order of the chain.
int CGroup::CollectAll(CEntsGroup& group) const {
  for (int handle : m_members)
    if (CEntity* entity = Find(handle)) group.Add(entity);
  return group.GetSize() > 0;
}

int CGroup::AddEntity(CEntity* entity) {
  m_members.push_back(entity->GetHandle());
  File(entity->GetHandle(), entity);
  return 1;
}

// The node list is left alone, so the chain stops being complete: three bars with four nodes
// become two bars with four nodes, and the length queries return false until RebuildNodeChain has
// run.
int CGroup::DetachEntity(CEntity* entity) {
  const auto found = std::find(m_members.begin(), m_members.end(), entity->GetHandle());
  if (found != m_members.end()) m_members.erase(found);
  return CEntitySet::DetachEntity(entity);
}

int CGroup::DetachAll() {
  m_members.clear();
  m_nodes.clear();
  return CEntitySet::DetachAll();
}

// The handle stays the same, so neither list needs a change.
bool CGroup::ReplaceEntity(CEntity* entity) {
  if (!Find(entity->GetHandle())) return false;
  File(entity->GetHandle(), entity);
  return true;
}

int CGroup::SetEntities(const CEntsGroup& group) {
  m_members.clear();
  CEntitySet::DetachAll();
  for (CEntity* entity : group.Entities())
    if (entity) AddEntity(entity);
  return 1;
}

void CGroup::ResolveMembers(const CLayerTable& layers) {
  // The base version is called on purpose: the override would also clear m_members, which the loop
  // below reads.
  CEntitySet::DetachAll();
  std::vector<int> kept;
  for (int handle : m_members) {
    CEntity* entity = layers.FindEntity(handle);
    // Every member the model still holds is kept: a host groups entities of any kind, and a
    // load that kept only bars lost the others.
    if (!entity) continue;
    File(handle, entity);
    kept.push_back(handle);
  }
  m_members = std::move(kept);
}

// The stored handle can outlive its entity, since detaching does not reset it; it is checked here
// on each call. An empty group gives 0.
int CGroup::GetCurrentHandle() {
  if (Find(m_currentHandle)) return m_currentHandle;
  if (IsEmpty()) return 0;
  m_currentHandle = GetFirstHandle();
  return m_currentHandle;
}

InfoTreeItem CGroup::FillGroupInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  text.Format("EC '%d'", GetHandle());
  const InfoTreeItem root = tree.InsertItem(text, 5, parent);
  const struct {
    const char* caption;
    const std::vector<int>& handles;
    int image;
  } lists[] = {{"Entidades", m_members, 94}, {"Nudos", m_nodes, 39}};
  for (const auto& list : lists) {
    const InfoTreeItem item = tree.InsertItem(list.caption, 5, root);
    for (int handle : list.handles) {
      text.Format("%d", handle);
      tree.InsertItem(text, list.image, item);
    }
  }
  return root;
}

bool CGroup::GetOrientedBarNodes(int index, int& start, int& end) const {
  // A single bar has no neighbour to take its direction from, so the built chain decides; at()
  // throws when it has not been built.
  if (m_members.size() == 1) {
    start = m_nodes.at(0);
    end = m_nodes.at(1);
    return true;
  }
  const CEntity& bar = *Bar(index);
  start = bar.LineQuery15(0);
  end = bar.LineQuery15(1);
  // The end shared with the previous bar must be the start, and for the first bar the end shared
  // with the next must be the end. With bars (7,5) and (7,9), the first is turned to 5, 7 and the
  // second stays 7, 9.
  if ((index > 0 && IsEndOf(*Bar(index - 1), end)) || (index == 0 && IsEndOf(*Bar(1), start))) std::swap(start, end);
  return true;
}

// The bars must all be filed and already stand in order, each sharing a node with the next. Bars
// (5,7), (9,7), (9,12) give the nodes 5, 7, 9, 12. False means that there are no bars or that an
// end node is not in the layer table; in the latter case the chain is built but not turned.
bool CGroup::RebuildNodeChain(const CLayerTable& layers) {
  m_nodes.clear();
  const int n = int(m_members.size());
  int shared = 0;
  for (int i = 0; i < n; ++i) {
    const CEntity& bar = *Bar(i);
    const int e0 = bar.LineQuery15(0), e1 = bar.LineQuery15(1);
    if (i == 0 && n == 1) {
      m_nodes = {e0, e1};
    } else if (i == 0) {
      const bool startsAtNext = IsEndOf(*Bar(1), e0);
      m_nodes.push_back(startsAtNext ? e1 : e0);
      shared = startsAtNext ? e0 : e1;
    } else {
      m_nodes.push_back(shared);
      // The node by which the bar is left is the one it was not entered by.
      shared = e0 == shared ? e1 : e0;
      if (i == n - 1) m_nodes.push_back(shared);
    }
  }
  if (m_nodes.empty()) return false;
  const CEntity* first = layers.FindNode(m_nodes.front());
  const CEntity* last = layers.FindNode(m_nodes.back());
  if (!first || !last) return false;
  CVector a, b;
  first->GetPoint(0, a);
  last->GetPoint(0, b);
  // A later coordinate decides only when the earlier ones agree within kEpsilon, so a vertical
  // member runs upwards despite small deviations in x and y.
  const bool reverse = a.x > b.x + kEpsilon ||
                       (IsWithin(a.x, b.x, kEpsilon) &&
                        (a.y > b.y + kEpsilon || (IsWithin(a.y, b.y, kEpsilon) && a.z > b.z + kEpsilon)));
  if (reverse) {
    // Both lists turn together, or node i would no longer be the start of bar i.
    std::reverse(m_members.begin(), m_members.end());
    std::reverse(m_nodes.begin(), m_nodes.end());
  }
  return true;
}

bool CGroup::CollectNodes(CEntsGroup& group, const CLayerTable& layers) const {
  for (int handle : m_nodes)
    if (CEntity* node = layers.FindNode(handle)) group.Add(node);
  return m_nodes.size() > 1;
}

// Compares each pair, not just neighbours: angles 0, 0.8 and 1.6 give -1 although no step between
// neighbours reaches a right angle.
int CGroup::CheckBarDirections() const {
  double largest = 0.0;
  const int n = int(m_members.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      largest = std::max(largest, std::abs(Bar(i)->LineQuery27() - Bar(j)->LineQuery27()));
  return largest >= kRightAngle ? -1 : 1;
}

bool CGroup::GetNodeDistance(int node, double& distance) const {
  distance = 0.0;
  if (!HasFullChain()) return false;
  if (m_nodes.front() == node) return true;
  for (std::size_t i = 0; i < m_members.size(); ++i) {
    // With bar lengths 3, 4 and 5, the third node lies at 3 + 4 = 7.
    distance += Bar(int(i))->GetLength();
    if (m_nodes[i + 1] == node) return true;
  }
  // A node outside the chain has no distance along it.
  distance = 0.0;
  return false;
}

// For lengths 3, 4 and 5, the second bar gives before 3 and total 12. For a bar outside the member
// startNode is not written.
bool CGroup::GetBarPosition(int bar, double& total, double& before, int& startNode) const {
  total = before = 0.0;
  if (!HasFullChain()) return false;
  bool found = false;
  for (std::size_t i = 0; i < m_members.size(); ++i) {
    const double length = Bar(int(i))->GetLength();
    if (m_members[i] == bar && !found) {
      found = true;
      startNode = m_nodes[i];
    }
    if (!found) before += length;
    total += length;
  }
  return found;
}

// A member without bars counts as vertical.
bool CGroup::IsVertical() const {
  for (int i = 0; i < int(m_members.size()); ++i)
    if (!Bar(i)->LineQuery25(0.0)) return false;
  return true;
}

bool CGroup::HasBarSameDirection(int bar) const {
  const CEntity* entity = Find(bar);
  if (!entity) return false;
  const int e0 = entity->LineQuery15(0), e1 = entity->LineQuery15(1);
  for (std::size_t i = 0; i + 1 < m_nodes.size(); ++i)
    if (m_nodes[i] == e0 && m_nodes[i + 1] == e1) return true;
  return false;
}

bool CGroup::SelectAll(IGroupDocument& document) const {
  VisitEntities([&](CEntity* entity) {
    document.PrepareSelectionChange();
    document.AddToSelection(entity);
    return true;
  });
  return true;
}

bool CGroup::UnselectAll(IGroupDocument& document) const {
  VisitEntities([&](CEntity* entity) {
    document.PrepareSelectionChange();
    document.RemoveFromSelection(entity);
    return true;
  });
  return true;
}

int CGroup::WriteReinforcementSKP(CSKP& skp, int drawMode, const int* main, const int* skin, const CMat4x4* m) const {
  if (*main) m_mainCage.WriteSKP(skp, drawMode, m);
  if (*skin) m_skinCage.WriteSKP(skp, drawMode, m);
  return 1;
}

bool CGroup::GetStructuralSegment(int kind, int start, CStructuralSegment& segment, IGroupDocument& document,
                                  double x, double y, double z) const {
  const int n = int(m_members.size());
  if (start < 0 || start >= n || (kind != 1 && kind != 2)) return false;
  // A member not yet chained through its nodes, or with a bar gone, has no segments to walk.
  if (!HasFullChain() || std::any_of(m_members.begin(), m_members.end(), [&](int bar) { return !Find(bar); }))
    return false;
  segment.startValue = segment.endValue = segment.length = 0;
  segment.lastIndex = 0;
  for (int i = start; i < n; ++i) {
    const CEntity& bar = *Bar(i);
    const CEntity* next = i + 1 < n ? Bar(i + 1) : nullptr;
    int from = 0, to = 0;
    GetOrientedBarNodes(i, from, to);
    segment.lastIndex = i;
    segment.length += bar.GetLength();
    if (i == start) {
      document.ComputeSupportGeometry(bar, from, kind, 0, segment.startValue, segment.startExtra, y, z);
      segment.startNode = from;
    }
    // The last bar closes the segment even at an unbraced node. The document is still asked about
    // it, with a null next bar, which its implementation has to accept.
    if (document.HayArriostramiento(bar, to, next, kind, 1, x, y, z) || !next) {
      document.ComputeSupportGeometry(bar, to, kind, 0, segment.endValue, segment.endExtra, y, z);
      segment.endNode = to;
      break;
    }
  }
  return true;
}

bool CGroup::AddPlate(int end, double a, double b) {
  if (m_members.empty() || m_nodes.empty()) return false;
  const CEntity& bar = *Bar(end == 0 ? 0 : int(m_members.size()) - 1);
  CVector p0, p1;
  bar.GetPoint(0, p0);
  bar.GetPoint(1, p1);
  CVector d = p1 - p0;
  if (d.Length() > kEpsilon) d.Normalize();
  const int node = end == 0 ? m_nodes.front() : m_nodes.back();
  const bool atStart = bar.LineQuery15(0) == node;
  const CVector& position = atStart ? p0 : p1;
  // Into the member at its start, out of it through its end.
  const CVector into = (end == 0) == atStart ? d : d.Negated();
  // Distances from the end node along into. With a = 2 and b = 10, the start plate reaches from
  // -8, outside the member, to 2 inside it; the end plate lies wholly outside, from 2 to 12.
  const double near = end == 0 ? a - b : a, far = end == 0 ? a : a + b;
  CVector first = position + into * near, second = position + into * far;
  // The two points follow the bar's own direction, whichever way the chain passes through it.
  if (second.Dot(d) < first.Dot(d)) std::swap(first, second);

  // A bar that does not implement IBarSection gets a plate with zero offsets and section values.
  double offsets[2] = {0, 0}, section[2] = {0, 0};
  if (const auto* bars = dynamic_cast<const IBarSection*>(&bar)) {
    bars->GetSectionOffsets(offsets[0], offsets[1]);
    bars->GetRenderSectionValues(section[0], section[1]);
  }
  m_mainCage.GetPlate(end == 0 ? 0 : 1).Set(first, second, bar.LineQuery27(), offsets[0], offsets[1], 1, section);
  return true;
}
