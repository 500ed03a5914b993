/*
 * Gathers the positions that a pane's automatic dimensions measure. Collect empties the four
 * chains and walks the entities; AddPointsOf picks the points to measure by the entity's kind, and
 * AddPoint hands each one to all four chains, which read their own axis from it. A chain keeps its
 * entries sorted and merges positions within kSamePosition, and every added point refreshes its
 * extents, level and significant count. Lay works from these results, so the points have to be
 * collected before it runs.
 */
#include "OstrelaBIM/Entities/Acotado.h"

#include <algorithm>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"

IMPLEMENT_DYNCREATE(CLRAcotado, CObject)
IMPLEMENT_DYNCREATE(CGLRAcotado, CObject)
IMPLEMENT_DYNCREATE(CAcotado, CObject)

namespace {

// Node kinds that stand for the network's fittings: their positions are always significant.
constexpr short kFirstFittingKind = 411, kLastFittingKind = 418;

// Position along the chain's axis, transverse value and level of a point, by chain type.
struct ChainCoordinates {
  double position, transverse, level;
};
// Type 3 falls to the default, as the caller lets only 0 to 3 through. The point (3, 5, 2) gives
// position 5, transverse 3, level 2 in chain 0, and position 2, transverse 3, level 5 in chain 2.
// CGLRAcotado::At is the inverse and must keep the same axes.
ChainCoordinates Coordinates(int type, const CVector& p) {
  switch (type) {
    case 0: return {p.y, p.x, p.z};
    case 1: return {p.x, p.y, p.z};
    case 2: return {p.z, p.x, p.y};
    default: return {p.x, p.z, p.y};
  }
}

}  // namespace

void CLRAcotado::Update(double transverse, bool significant) {
  m_transverseMin = std::min(m_transverseMin, transverse);
  m_transverseMax = std::max(m_transverseMax, transverse);
  m_significant = m_significant || significant;
}

// ---- One chain

CLRAcotado* CGLRAcotado::FindPosition(double value) const {
  for (const auto& entry : m_entries)
    if (IsWithin(entry->m_position, value, kSamePosition)) return entry.get();
  return nullptr;
}

// The entry goes before the first one at the same or a greater position, else at the end. AddPoint
// asks FindPosition first, so a position already held is updated and not inserted again.
void CGLRAcotado::InsertSorted(std::unique_ptr<CLRAcotado> entry) {
  const double p = entry->m_position;
  const auto at = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& other) {
    return IsWithin(other->m_position, p, kSamePosition) || other->m_position > p;
  });
  m_entries.insert(at, std::move(entry));
}

int CGLRAcotado::CountSignificant() const {
  int count = 0;
  for (int i = 0; i < GetEntryCount(); ++i) count += IsMarked(i) ? 1 : 0;
  return count;
}

// The two ends count as significant whatever their flag, so for five entries with only the third
// flagged CountSignificant gives 3.
bool CGLRAcotado::IsMarked(int index) const {
  return index == 0 || index == GetEntryCount() - 1 || m_entries[std::size_t(index)]->m_significant;
}

int CGLRAcotado::AddPoint(int type, const CVector& point, bool significant) {
  if (type >= 0 && type <= 3) {
    const ChainCoordinates c = Coordinates(type, point);
    CLRAcotado* entry = FindPosition(c.position);
    if (entry) {
      entry->Update(c.transverse, significant);
    } else {
      auto fresh = std::make_unique<CLRAcotado>(c.position, c.transverse, significant);
      entry = fresh.get();
      InsertSorted(std::move(fresh));
    }
    // RemoveEntries leaves the old extents in place, so a single entry overwrites them instead of
    // widening them.
    if (m_entries.size() == 1) {
      m_extentMin = entry->m_transverseMin;
      m_extentMax = entry->m_transverseMax;
      m_minPosition = m_maxPosition = c.position;
      m_level = c.level;
    } else {
      m_extentMin = std::min(m_extentMin, entry->m_transverseMin);
      m_extentMax = std::max(m_extentMax, entry->m_transverseMax);
      m_minPosition = std::min(m_minPosition, entry->m_position);
      m_maxPosition = std::max(m_maxPosition, entry->m_position);
      m_level = std::min(m_level, c.level);
    }
  }
  // Recounted in full because a new end entry turns the former end into an inner one, which then
  // counts only by its own flag.
  m_significantCount = CountSignificant();
  return 1;
}

// ---- The four chains

void CAcotado::AddPoint(const CVector& point, bool significant) {
  for (int type = 0; type < kChains; ++type) m_chains[type].AddPoint(type, point, significant);
}

void CAcotado::AddPointsOf(const CEntity& entity) {
  if (const auto* node = dynamic_cast<const CNode*>(&entity)) {
    if (node->IsExtraNode()) return;
    const short kind = node->GetPointShape();
    bool significant = kind >= kFirstFittingKind && kind <= kLastFittingKind;
    if (node->GetBlockRef()) significant = significant || node->GetConnectionsCount() > 2;
    CVector p;
    node->GetPoint(0, p);
    AddPoint(p, significant);
    return;
  }
  // A linear element gives its two ends only when it is rendered.
  if (const auto* line = dynamic_cast<const CLine*>(&entity)) {
    CVector first, last;
    if (line->IsRenderable() && line->GetPoint(0, first) && line->GetPoint(line->GetPointCount() - 1, last)) {
      AddPoint(first, false);
      AddPoint(last, false);
    }
    return;
  }
  // A wall gives its bottom and top outlines, an opening in it its first outline.
  if (entity.IsWall() || entity.IsWallOpening()) {
    // BuildRenderArrays is not const and has to run before the outlines are read; its count n
    // holds for both rings.
    auto& solid = const_cast<CEntity&>(entity);
    const int n = solid.BuildRenderArrays();
    for (const CVector* ring : {solid.GetBaseOutline(), entity.IsWall() ? solid.GetTopOutline() : nullptr})
      for (int i = 0; ring && i < n; ++i) AddPoint(ring[i], false);
    return;
  }
  if (const auto* prism = dynamic_cast<const CPrism*>(&entity)) {
    const CVector lift = prism->GetNormalRef().CopyAsPoint() * prism->GetHeight();
    CVector base;
    for (int i = 0; prism->GetPoint(i, base); ++i) {
      AddPoint(base, false);
      AddPoint(base + lift, false);
    }
    return;
  }
  CVector p;
  for (int i = 0; i < entity.GetPointCount() && entity.GetPoint(i, p); ++i) AddPoint(p, false);
}

int CAcotado::Collect(const std::vector<const CEntity*>& entities) {
  for (CGLRAcotado& chain : m_chains) chain.RemoveEntries();
  for (const CEntity* entity : entities)
    if (entity && !entity->IsHidden()) AddPointsOf(*entity);
  return 1;
}
