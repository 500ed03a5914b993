// What a slab's lines meet besides its outlines: the supporting elements and their end points,
// the links from those points to the lines, point loads, the temporary lines a host asks for and
// the border lines shared with a neighbouring slab.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr double kBand = 0.001;
// A point links to at most this many points of the lines.
constexpr std::size_t kMaximumLinks = 15;
// No link is made of about this length.
constexpr double kShortLinkFrom = 0.009, kShortLinkTo = 0.011;
// Both ends lying on a line within this make a link run along it.
constexpr double kAlongBand = 0.01;
// The kind mask of two-point linear elements.
constexpr DWORD kTwoPointElements = 0x8;

CVector Plan(const CLineSurfacePt& p) { return CVector(p.dX, p.dY, 0); }

// Compares x and y separately, so the match is a small square around the end rather than a circle.
bool IsEndOf(const CVector& at, const CVector& p, const CVector& q) {
  return (IsWithin(at.x, p.x, kBand) && IsWithin(at.y, p.y, kBand)) ||
         (IsWithin(at.x, q.x, kBand) && IsWithin(at.y, q.y, kBand));
}

// PQ crosses AB other than at P or Q, or runs along it.
bool BlocksLink(const CVector& p, const CVector& q, const CVector& a, const CVector& b) {
  double x = 0, y = 0;
  // For a link from (0, 0) to (4, 0), a line crossing at x = 2 blocks it, while one crossing at x
  // = 4 merely meets its end and does not. The test for running along the line is reached only
  // when no crossing was found.
  if (IntersectSegments2D(p, q, a, b, x, y, kBand)) return !IsEndOf(CVector(x, y, 0), p, q);
  return IsPointOnSegment2D(p.x, p.y, a.x, a.y, b.x, b.y, kAlongBand) &&
         IsPointOnSegment2D(q.x, q.y, a.x, a.y, b.x, b.y, kAlongBand);
}

// Two world segments on one straight line that share more than a point.
bool SegmentsOverlap3D(const CVector& a, const CVector& b, const CVector& c, const CVector& d) {
  CVector u = b - a;
  const double length = u.Length();
  // A segment without length has no direction to measure along, so it overlaps nothing.
  if (IsNearZero(length)) return false;
  u = u * (1 / length);
  const auto offLine = [&](const CVector& p) { return (p - a).CrossProduct(u).Length() > kBand; };
  if (offLine(c) || offLine(d)) return false;
  // Positions of c and d along a-b, measured from a. With a length of 5, a segment from 5 to 8
  // only touches the end and is refused, while one from 4 to 8 overlaps. The min and max make the
  // direction of c-d irrelevant.
  const double t1 = (c - a).Dot(u), t2 = (d - a).Dot(u);
  return std::max(t1, t2) > kBand && std::min(t1, t2) < length - kBand;
}

// A copy of a border line of one surface with its points in the plan of the other.
CLineSurface InPlanOf(const CSurface& target, const CSurface& source, CLineSurface& line) {
  // Refreshes the world points of the caller's own line, not just of the copy. JoinBorderLines
  // relies on this when it reads vPoint afterwards.
  line.UpdateWorldPoints(source.GetNormalVector(), nullptr, source.GetPlaneD());
  CLineSurface copy(line);
  for (int i = 0; i < copy.GetCount(); ++i) {
    const CVector local = target.ToLocal(line.GetPoint(i)->vPoint);
    copy.GetPoint(i)->dX = local.x;
    copy.GetPoint(i)->dY = local.y;
  }
  return copy;
}

}  // namespace

// ---- Supports

bool CSurface::LiesOnSurface(const CEntity& element) const {
  // Anything that is not a CLine is refused, so only linear elements can enter m_supports through
  // CollectSupports.
  const auto* line = dynamic_cast<const CLine*>(&element);
  return line && line->LiesOnSurface(*this);
}

// Rebuilds out from nothing. Each point carries the handle of its element, which is how HasSupport
// and RemoveSupport find it again.
int CSurface::ComputeSupportPoints(CLineSurface& out, const std::vector<CEntity*>& entities) const {
  out = CLineSurface();
  for (const CEntity* entity : entities) {
    // A slab's own corners and those of other slabs carry nothing.
    if (!entity || entity == this || entity->IsSurface()) continue;
    // Looks at the first two vertices only, and stops early for an entity that has fewer.
    for (int i = 0; i < 2; ++i) {
      CVector p;
      if (!entity->GetVertex(i, p)) break;
      const CVector local = ToLocal(p);
      // The local z is measured along the normal, so a point on the plane has m_dPlaneD there, not
      // 0.
      if (IsWithin(local.z, m_dPlaneD, kBand) && IsInsideOrOnBorder(local.x, local.y))
        out.UpdateOrAppendPoint(local.x, local.y, entity->GetHandle(), 0);
    }
  }
  return 1;
}

// Rebuilds the supports and pillar points from the document. Without a document the previous ones
// stay as they are.
void CSurface::CollectSupports() {
  const IModelDocument* document = GetDocument();
  if (!document) return;
  CEntsGroup collected;
  document->CollectModelEntities(collected, ShowsAllLineLists() ? kTwoPointElements : 0);
  // The support points are kept only for surfaces with lines both ways; HasSupport and
  // RemoveSupport consult them under the same condition.
  if (HasTwoWayLines()) ComputeSupportPoints(m_supportPoints, collected.Entities());
  m_supports.RemoveAll();
  m_pillarPoints.RemoveAll();
  for (CEntity* entity : collected.Entities()) {
    if (!entity || entity == this) continue;
    if (LiesOnSurface(*entity)) m_supports.Add(entity);
    m_pillarPoints.AddPillarFromElement(*this, *entity);
  }
  // The handles are built once the group is complete, as entities added later would not be
  // covered.
  m_supports.BuildHandles();
}

bool CSurface::IsInSupports(int handle) const { return FindEntityIndexByHandle(m_supports.Entities(), handle) >= 0; }

bool CSurface::HasSupport(int handle) const {
  if (handle == GetHandle()) return false;
  return IsInSupports(handle) || (HasTwoWayLines() && m_supportPoints.FindPointById(handle));
}

// An element may be known as a support lying on the surface, by an end point, or by both, so both
// places are tried. The lines are marked dirty only when something was really removed.
bool CSurface::RemoveSupport(int handle) {
  if (handle == GetHandle()) return false;
  bool removed = false;
  const int index = FindEntityIndexByHandle(m_supports.Entities(), handle);
  if (index >= 0) removed = m_supports.Remove(m_supports.GetAt(index)) != 0;
  if (HasTwoWayLines())
    if (CLineSurfacePt* point = m_supportPoints.FindPointById(handle)) {
      // The point is detached first and then deleted here, so the list is not left holding a freed
      // pointer.
      m_supportPoints.RemovePoint(point);
      delete point;
      removed = true;
    }
  if (removed) m_bLinesDirty = 1;
  return removed;
}

// Replaces the contents of out, whereas AddToGroup adds to what the group already holds.
void CSurface::GetSupports(CEntsGroup& out) const {
  out.RemoveAll();
  for (CEntity* support : m_supports.Entities()) out.Add(support);
}

int CSurface::AddToGroup(CEntsGroup& group) {
  group.Add(this);
  return 1;
}

int CSurface::AddToGroupIfBordered(CEntsGroup& group) {
  return m_aLines[kContourLines].empty() ? 0 : AddToGroup(group);
}

// Returns whether the change affects this surface's lines. Linear elements can gain or lose their
// role as support, while contained entities matter only when this surface is their container.
bool CSurface::OnEntityChanged(const CEntity& entity) {
  if (&entity == this) return IsLinesDirty();
  const auto* line = dynamic_cast<const CLine*>(&entity);
  if (line && line->IsLine()) {
    bool carries = false;
    // With all line lists shown, one end on the surface is enough. Otherwise the whole element
    // must lie on it, and the document, if there is one, must accept it as a support candidate.
    if (ShowsAllLineLists()) {
      CVector a, b;
      carries = LiesOnSurface(entity) || (line->GetVertex(0, a) && IsPointOnSurface(a)) ||
                (line->GetVertex(1, b) && IsPointOnSurface(b));
    } else {
      const IModelDocument* document = GetDocument();
      carries = (!document || document->IsSupportCandidate(entity.GetHandle())) && LiesOnSurface(entity);
    }
    // An element moved off the surface ends here: the result is true only if it was a support
    // until now, so unrelated elements cause no recalculation.
    if (!carries) return RemoveSupport(entity.GetHandle());
    m_bLinesDirty = 1;
    return true;
  }
  if (entity.IsSurfaceContained() && entity.GetContainerHandle() == GetHandle()) {
    m_bLinesDirty = 1;
    return true;
  }
  return false;
}

// ---- Links from points to the lines

bool CSurface::IsPointInArray(const std::vector<CVector>& points, const CVector& p) {
  return std::any_of(points.begin(), points.end(), [&](const CVector& q) {
    return IsWithin(q.x, p.x, kEpsilon) && IsWithin(q.y, p.y, kEpsilon);
  });
}

// Accepts a link only if it passes every test below. Lines and supports are both obstacles, but a
// link may end on them, since BlocksLink ignores crossings at its ends.
bool CSurface::IsLinkClear(const CVector& p, const CVector& q, const std::vector<const CLineSurface*>& lines) const {
  const double length = p.Distance(q);
  if (length >= kShortLinkFrom && length <= kShortLinkTo) return false;
  const CVector middle = (p + q) * 0.5;
  // Only the middle is tested. This turns down a link that bridges a notch of the outline although
  // both its ends lie on the surface.
  if (!IsInside2D(middle.x, middle.y)) return false;
  for (const CLineSurface* line : lines) {
    if (line->GetCount() < 2) continue;
    // A point that coincides with a point of some line is already connected, so it gets no links
    // at all.
    if (line->FindPointNear(p.x, p.y, kBand)) return false;
    // The line is taken as straight from its first to its last point; the points between them do
    // not matter here.
    if (BlocksLink(p, q, Plan(*line->GetPoint(0)), Plan(*line->GetPoint(line->GetCount() - 1)))) return false;
  }
  for (CEntity* support : m_supports.Entities()) {
    CVector a, b;
    if (GetSupportSegment(support, a, b) && BlocksLink(p, q, a, b)) return false;
  }
  return true;
}

// Appends to out without clearing it. The new lines are allocated here and belong to the owner of
// that list.
bool CSurface::LinkPointsToLines(const CLineSurface& points, std::vector<CLineSurface*>& out) {
  std::vector<const CLineSurface*> lines;
  std::vector<CVector> gathered;
  // Walks the lists by their order in the enumeration, so moving an enumerator changes which lines
  // are linked.
  for (int list = kRibLines1; list <= kContourLines; ++list)
    for (const CLineSurface* line : m_aLines[std::size_t(list)]) {
      lines.push_back(line);
      for (int i = 0; i < line->GetCount(); ++i) gathered.push_back(Plan(*line->GetPoint(i)));
    }
  // The square of the diagonal of one spacing cell: spacings of 3 and 4 give 25, so points up to 5
  // away are considered. Distances stay squared throughout, which avoids the roots.
  const double reach2 = m_dSpacing1 * m_dSpacing1 + m_dSpacing2 * m_dSpacing2;
  bool linked = false;
  for (int i = 0; i < points.GetCount(); ++i) {
    const CVector p = Plan(*points.GetPoint(i));
    std::vector<std::pair<double, CVector>> nearest;
    std::vector<CVector> taken;
    for (const CVector& q : gathered) {
      const double d2 = (q - p).Dot(q - p);
      // Several lines can share a point; without the second test its copies would use up places
      // among the nearest and produce repeated links.
      if (d2 > reach2 + kEpsilon || IsPointInArray(taken, q)) continue;
      // nearest stays sorted by rising distance, so this finds the place for the new point. When
      // the list is full and nothing in it is as far away, the place is past the end and the point
      // is dropped.
      const auto at = std::find_if(nearest.begin(), nearest.end(),
                                   [&](const auto& kept) { return kept.first >= d2 - kEpsilon; });
      if (std::size_t(at - nearest.begin()) >= kMaximumLinks) continue;
      nearest.insert(at, {d2, q});
      if (nearest.size() > kMaximumLinks) nearest.pop_back();
      // Rebuilt after each insertion because the farthest point may just have been pushed out and
      // must no longer count as taken.
      taken.clear();
      for (const auto& kept : nearest) taken.push_back(kept.second);
    }
    // lines was gathered beforehand and does not receive the new links, so links are not tested
    // against one another.
    for (const auto& [d2, q] : nearest)
      if (IsLinkClear(p, q, lines)) {
        out.push_back(new CLineSurface(p.x, p.y, q.x, q.y, 0));
        linked = true;
      }
  }
  return linked;
}

// Gathers the positions of the point loads, taken from their first contour point, and places them
// on the existing lines instead of creating links.
void CSurface::InsertLoadPoints() {
  CLineSurface points;
  for (const CSLoad* load : m_aLoads)
    if (load && load->IsPointLoad()) points.AppendPointCopy(CLineSurfacePt(load->GetContourX(0), load->GetContourY(0), 0, 0));
  if (points.GetCount() == 0) return;
  for (int list = kRibLines1; list <= kContourLines; ++list) InsertPointsOnLines(points, m_aLines[std::size_t(list)]);
}

// ---- Lines on request

void CSurface::CutLinesAtCoffers(std::vector<CLineSurface*>& list) const {
  // Works on a copy, because the grids are rebuilt over the cells and this surface's own table
  // must stay as it is.
  CSurfaceCellsTable scratch(m_cells);
  scratch.RebuildGridsOverCells();
  // The crossings go in before the pieces are judged. Otherwise a piece could span the edge of a
  // coffer and be kept or lost as a whole.
  AddCofferCrossings(scratch, list);
  KeepPieces(list, [&](const CVector& m) {
    // A piece over a drop panel stays even where the table has a coffer.
    return !scratch.IsPointInAnyCoffer(m.x, m.y) || IsPointInOrOnAbacus(m.x, m.y, 0.001);
  });
  CompactLines(list);
}

// Returns the number of lines made. The previous temporary lines are deleted first, so they are
// gone even when the result is 0.
int CSurface::ComputeTempLines(const CVector& vDir, double dSep, double dOffset, double dCut, int nFlags) {
  auto& list = m_aLines[kTempLines];
  DeleteLineList(list);
  // The part of the direction along the normal is discarded. A direction square to the surface
  // leaves nothing, and is not normalized so as to avoid dividing by zero.
  CVector dir = ToLocal(vDir);
  dir.z = 0;
  if (!IsNearZero(dir.Length())) dir.Normalize();
  const bool oneWay = !HasTwoWayLines();
  if (!BuildLineFamily(list, m_ptAxisOrigin, dir, CVector(-dir.y, dir.x, 0), dSep, dOffset, oneWay ? 0.3 : 0, oneWay))
    return 0;
  if (HasCells() && (nFlags & 0x1)) CutLinesAtCoffers(list);
  // Moves both ends inward along the line: a cut of 0.1 turns a line from 0 to 5 into one from 0.1
  // to 4.9. A negative cut lengthens it.
  if (std::fabs(dCut) > kEpsilon)
    for (CLineSurface* line : list) {
      if (line->GetCount() < 2) continue;
      CLineSurfacePt& f = *line->GetPoint(0);
      CLineSurfacePt& l = *line->GetPoint(line->GetCount() - 1);
      // Taken before either end moves, so both ends shift along the same direction.
      const CVector u = line->GetDirection();
      f.dX += dCut * u.x;
      f.dY += dCut * u.y;
      l.dX -= dCut * u.x;
      l.dY -= dCut * u.y;
    }
  return int(list.size());
}

// p is a world point. One off the surface returns false and leaves the temporary lines alone;
// otherwise they are replaced, and the result tells whether any link could be made.
bool CSurface::BuildPointLoadLines(const CVector& p) {
  const CVector local = ToLocal(p);
  if (!IsWithin(local.z, m_dPlaneD, kBand) || !IsInsideOrOnBorder(local.x, local.y)) return false;
  DeleteLineList(m_aLines[kTempLines]);
  CLineSurface point;
  point.AppendPointCopy(CLineSurfacePt(local.x, local.y, 0, 0));
  return LinkPointsToLines(point, m_aLines[kTempLines]);
}

// ---- Border lines shared with a neighbour

void CSurface::JoinBorderLines(int /*options*/, CSurface& other) {
  auto& mine = m_aLines[kContourLines];
  auto& theirs = other.m_aLines[kContourLines];
  // Surfaces whose boxes are apart are dismissed before the comparison of every pair of border
  // lines.
  if (mine.empty() || theirs.empty() || &other == this || !GetBox().Intersects(other.GetBox())) return;
  for (CLineSurface* a : mine)
    for (CLineSurface* b : theirs) {
      if (a->GetCount() < 2 || b->GetCount() < 2) continue;
      // These two calls also refresh the world points read just below, so they must come first.
      // Both copies are taken before any merging, so a does not hand b's own points back to it.
      const CLineSurface fromB = InPlanOf(*this, other, *b);
      const CLineSurface fromA = InPlanOf(other, *this, *a);
      const CVector a1 = a->GetPoint(0)->vPoint, a2 = a->GetPoint(a->GetCount() - 1)->vPoint;
      const CVector b1 = b->GetPoint(0)->vPoint, b2 = b->GetPoint(b->GetCount() - 1)->vPoint;
      // Borders that merely meet at a corner are passed over.
      if (!SegmentsOverlap3D(a1, a2, b1, b2)) continue;
      // Each line receives the other's points in its own plan coordinates, so the two slabs have
      // matching points along the shared stretch.
      a->MergePointsFrom(fromB);
      b->MergePointsFrom(fromA);
    }
}
