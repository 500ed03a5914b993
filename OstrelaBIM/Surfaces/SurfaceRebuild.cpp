// Rebuilding a slab's line lists: the families, the border lines, the support lines and the links
// from the support points, in the order that makes the points they share one point.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

namespace {

constexpr double kBand = 0.001;
// A one-way family line with only two crossings closer than this is not kept.
constexpr double kOneWayMinimumPiece = 0.3;
// Links meeting a support line at less than this are dropped.
constexpr double kLinkAngle = kPi / 18;

CVector Plan(const CLineSurfacePt& p) { return CVector(p.dX, p.dY, 0); }

void SetSpacingPair(double a, double b, double& storedA, double& storedB, int& dirty) {
  // The comparison must come before the new values are stored. The flag is only raised here, and
  // RebuildLines lowers it, so setting the same spacings again causes no rebuild.
  if (!dirty) dirty = !IsWithin(a, storedA, kEpsilon) || !IsWithin(b, storedB, kEpsilon) ? 1 : 0;
  storedA = a;
  storedB = b;
}

bool IsSameVector(const CVector& a, const CVector& b) {
  return IsWithin(a.x, b.x, kEpsilon) && IsWithin(a.y, b.y, kEpsilon) && IsWithin(a.z, b.z, kEpsilon);
}

// x, then y, then z, each compared with 1e-8.
bool IsWorldSmaller(const CVector& a, const CVector& b) {
  // Values within the tolerance count as equal and pass the decision on. For (1, 5, 0) and
  // (1.000000001, 2, 0), x is a tie and y makes the second one smaller.
  if (!IsWithin(a.x, b.x, kEpsilon)) return a.x < b.x;
  if (!IsWithin(a.y, b.y, kEpsilon)) return a.y < b.y;
  return !IsWithin(a.z, b.z, kEpsilon) && a.z < b.z;
}

}  // namespace

void CSurface::SetSpacings(double s1, double s2) { SetSpacingPair(s1, s2, m_dSpacing1, m_dSpacing2, m_bLinesDirty); }

void CSurface::SetOffsets(double o1, double o2) { SetSpacingPair(o1, o2, m_dOffset1, m_dOffset2, m_bLinesDirty); }

void CSurface::SetAxis(const CVector& origin, const CVector& direction) {
  // The axis lives in the plane frame, so z is dropped. The direction is stored with the length it
  // came with.
  const CVector o(origin.x, origin.y, 0), d(direction.x, direction.y, 0);
  if (!m_bLinesDirty) m_bLinesDirty = !IsSameVector(o, m_ptAxisOrigin) || !IsSameVector(d, m_vAxisDir) ? 1 : 0;
  m_ptAxisOrigin = o;
  m_vAxisDir = d;
}

bool CSurface::HasLines() const {
  for (int list = kRibLines1; list < kTempLines; ++list)
    if (!m_aLines[std::size_t(list)].empty()) return true;
  return false;
}

bool CSurface::RebuildLines(bool updateDisplay) {
  if (!m_bLinesDirty) return true;
  DeleteAllLines();
  CollectSupports();
  const bool oneWay = !HasTwoWayLines();
  // The shortest piece applies to one-way slabs; two-way lines pass 0 and are filtered later by
  // RemoveLongGapLines.
  const double minLength = oneWay ? kOneWayMinimumPiece : 0;
  const CVector perp = GetAxisNormal();
  bool built = BuildLineFamily(m_aLines[kRibLines1], m_ptAxisOrigin, m_vAxisDir, perp, m_dSpacing1, m_dOffset1,
                               minLength, oneWay);
  // The second family swaps the roles of axis and normal and uses the second spacing and offset.
  // ConnectLineLists runs only for two-way slabs, so a one-way slab gets no border, support or
  // link lines and no cells from here.
  if (built && !oneWay) {
    built = BuildLineFamily(m_aLines[kRibLines2], m_ptAxisOrigin, perp, m_vAxisDir, m_dSpacing2, m_dOffset2, minLength,
                            oneWay);
    ConnectLineLists();
  }
  if (updateDisplay) UpdateDisplayList();
  m_bLinesDirty = 0;
  return built;
}

// The order matters throughout. Points are snapped and inserted before crossings are computed, and
// crossings come before overlaps are cut, so lines that meet share one point. In SplitOverlapsAll
// the first list is cut and the second stays whole, which sets the priority between lists.
void CSurface::ConnectLineLists() {
  auto& first = m_aLines[kRibLines1];
  auto& second = m_aLines[kRibLines2];
  auto& border = m_aLines[kContourLines];
  auto& links = m_aLines[kAuxiliaryLines];
  auto& supports = m_aLines[kExternalLines];
  const bool hasPoints = m_supportPoints.GetCount() > 0;
  AddListCrossings(first, second);
  // Gaps are measured between neighbouring points, so the crossings of the two families must be
  // there first. Lines of the first family are crossed at the second spacing: with 0.8, crossings
  // at 0, 0.8 and 2.4 leave a gap of 1.6 and the line goes.
  RemoveLongGapLines(first, m_dSpacing2);
  RemoveLongGapLines(second, m_dSpacing1);
  BuildBorderLines(border);
  BuildSupportLines(supports, false);
  // Support points and support lines move onto the border before they are inserted or crossed.
  // Otherwise a point 0.0005 off the border would end up beside it as a second, almost equal
  // point.
  SnapLinesToBorder(border, {&m_supportPoints}, kBand);
  SnapLinesToBorder(border, supports, kBand);
  if (hasPoints)
    for (auto* list : {&first, &second, &border, &supports}) InsertPointsOnLines(m_supportPoints, *list);
  AddListCrossings(first, border);
  AddListCrossings(second, border);
  AddListCrossings(supports, first);
  AddListCrossings(supports, second);
  AddListCrossings(supports, border);
  // Support lines are the second list in all three calls, so where they coincide with border or
  // ribs they win.
  SplitOverlapsAll(border, supports);
  SplitOverlapsAll(first, supports);
  SplitOverlapsAll(second, supports);
  // This picks which line keeps a stretch shared by border and ribs: the border if all lists are
  // shown, the ribs if not.
  if (ShowsAllLineLists()) {
    SplitOverlapsAll(first, border);
    SplitOverlapsAll(second, border);
  } else {
    SplitOverlapsAll(border, first);
    SplitOverlapsAll(border, second);
  }
  InsertLoadPoints();
  if (HasCells())
    for (auto* list : {&first, &second, &border, &supports}) AddDropPanelCrossings(*list);
  if (hasPoints) {
    // Links come last because they tie the support points to lines that must already be final.
    // Narrow ones are removed before links are crossed, so they leave no points behind on the
    // others.
    LinkPointsToLines(m_supportPoints, links);
    RemoveLinesAtAngle(links, supports, kLinkAngle);
    InsertPointsOnLines(m_supportPoints, links);
    AddListCrossings(links, links);
    AddListCrossings(links, supports);
    SplitOverlapsAll(links, supports);
    SplitOverlapsAll(links, border);
    SplitOverlapsAll(links, links);
    CompactLines(links);
  }
  if (HasCells()) {
    // These lines follow the supports' displaced axes and serve only to bound the cells, so they
    // are deleted as soon as the cells exist.
    BuildSupportLines(m_aCellLines, true);
    BuildCells();
    DeleteLineList(m_aCellLines);
  }
  for (CEntity* entity : m_aContained)
    if (auto* panel = dynamic_cast<CSurfaceContainedAbacus*>(entity)) panel->ComputeInnerPillarNodes(m_pillarPoints);
}

// ---- Border lines

bool CSurface::BuildBorderLines(std::vector<CLineSurface*>& list) {
  if (m_nPoints < 3 || IsNearZero(m_dSpacing1)) return false;
  const CMat4x4 toWorld = PlaneToWorld();
  AddStraightRuns(m_pPoints.get(), m_nPoints, toWorld, list);
  std::vector<CLineSurface*> shafts;
  for (const auto& shaft : m_aShafts) AddStraightRuns(shaft->GetPoints(), shaft->GetCount(), toWorld, shafts);
  // Shafts are crossed and cut among themselves first, then against the outer contour. Where a
  // shaft side lies on the contour, the shaft piece is cut and the contour stays whole.
  AddListCrossings(shafts, shafts);
  SplitOverlapsAll(shafts, shafts);
  AddListCrossings(list, shafts);
  SplitOverlapsAll(shafts, list);
  // The pointers pass to the list here. The local vector frees nothing, so a return added before
  // this line would leak them.
  list.insert(list.end(), shafts.begin(), shafts.end());
  if (m_supports.GetSize() > 0)
    for (CLineSurface* line : list) {
      if (line->GetCount() < 2) continue;
      const CVector f = Plan(*line->GetPoint(0)), l = Plan(*line->GetPoint(line->GetCount() - 1));
      AddSupportCrossings(*line, f, l, line->GetDirection(), 0, false);
    }
  return ClipLinesToSurface(list);
}

void CSurface::AddStraightRuns(const double* points, int count, const CMat4x4& toWorld,
                               std::vector<CLineSurface*>& list) {
  if (count < 3) return;
  const auto at = [&](int i) {
    // The index wraps both ways: with 4 points, -1 becomes 3 and 4 becomes 0, so a vertex can look
    // at both neighbours without a special case.
    i = ((i % count) + count) % count;
    return CVector(points[2 * i], points[2 * i + 1], 0);
  };
  const auto turns = [&](int i) {
    const CVector in = at(i) - at(i - 1), out = at(i + 1) - at(i);
    // A zero cross product means the contour goes straight on. For (0, 0), (2, 0), (5, 0) it is 2
    // * 0 - 0 * 3 = 0, so the middle vertex starts no new run.
    return !IsNearZero(in.x * out.y - in.y * out.x);
  };
  // Starting at a corner keeps a straight side from being split where the array begins. If no
  // vertex turns, the contour has no area and adds nothing.
  int start = 0;
  while (start < count && !turns(start)) ++start;
  if (start == count) return;
  const auto addRun = [&](const CVector& a, const CVector& b) {
    // The ends are ordered by world position, so a side gives the same first and last point
    // whichever way its contour runs.
    const bool swap = IsWorldSmaller((b * toWorld).CopyAsPoint(), (a * toWorld).CopyAsPoint());
    const CVector& f = swap ? b : a;
    const CVector& l = swap ? a : b;
    list.push_back(new CLineSurface(f.x, f.y, l.x, l.y, 0));
  };
  int runStart = start;
  // The step k == count always closes the last run back at the start. A square with one extra
  // vertex in the middle of a side has 5 points but gives 4 runs.
  for (int k = 1; k <= count; ++k) {
    const int i = start + k;
    if (k < count && !turns(i)) continue;
    addRun(at(runStart), at(i));
    runStart = i;
  }
}

void CSurface::BuildSupportLines(std::vector<CLineSurface*>& list, bool forCells) {
  for (CEntity* support : m_supports.Entities()) {
    CVector a, b;
    if (forCells) {
      const auto* element = dynamic_cast<const CLine*>(support);
      if (!element || !element->GetOffsetAxisPoints(a, b)) continue;
      a = ToLocal(a);
      b = ToLocal(b);
    } else {
      CVector p, q;
      if (!support || !support->GetVertex(0, p) || !support->GetVertex(1, q)) continue;
      a = ToLocal(p);
      b = ToLocal(q);
    }
    list.push_back(new CLineSurface(a.x, a.y, b.x, b.y, CLineSurfacePt::kSupportLine));
  }
}

// ---- Operations on lists

void CSurface::SnapLinesToBorder(const std::vector<CLineSurface*>& border, const std::vector<CLineSurface*>& lines,
                                 double tolerance) {
  for (const CLineSurface* edge : border) {
    if (edge->GetCount() < 2) continue;
    const CVector f = Plan(*edge->GetPoint(0)), l = Plan(*edge->GetPoint(edge->GetCount() - 1));
    const CVector along = l - f;
    const double length2 = along.Dot(along);
    for (const CLineSurface* line : lines)
      for (int i = 0; i < line->GetCount(); ++i) {
        CLineSurfacePt& s = *line->GetPoint(i);
        // An existing point of the border is preferred over the foot of the perpendicular, so both
        // lines end up with identical coordinates.
        if (const CLineSurfacePt* near = edge->FindPointNear(s.dX, s.dY, tolerance)) {
          s.dX = near->dX;
          s.dY = near->dY;
          continue;
        }
        if (IsNearZero(length2)) continue;
        // With f = (0, 0), l = (4, 0) and s = (1, 0.0005), the factor is 4 / 16 and the foot is
        // (1, 0). The foot lies on the endless line through both ends, so IsPointOnPath must still
        // confirm that it is on the edge.
        const CVector foot = f + along * ((Plan(s) - f).Dot(along) / length2);
        const CVector gap = Plan(s) - foot;
        if (gap.Dot(gap) <= tolerance * tolerance + kEpsilon && edge->IsPointOnPath(tolerance, foot.x, foot.y)) {
          s.dX = foot.x;
          s.dY = foot.y;
        }
      }
  }
}

void CSurface::InsertPointsOnLines(const CLineSurface& points, const std::vector<CLineSurface*>& list) {
  for (CLineSurface* line : list) {
    if (line->GetCount() < 2) continue;
    const CVector f = Plan(*line->GetPoint(0)), chord = Plan(*line->GetPoint(line->GetCount() - 1)) - f;
    const double length2 = chord.Dot(chord);
    const CVector u = line->GetDirection();
    for (int i = 0; i < points.GetCount(); ++i) {
      const CLineSurfacePt& given = *points.GetPoint(i);
      if (!line->IsPointOnPath(kBand, given.dX, given.dY)) continue;
      CVector at = Plan(given);
      // The point is moved onto the chord, so inserting it does not bend the line. If a point is
      // already there, it takes over the reference and flags instead of getting a twin.
      if (length2 > kEpsilon) at = f + chord * ((at - f).Dot(chord) / length2);
      if (CLineSurfacePt* near = line->FindPointNear(at.x, at.y, kBand))
        near->UpdateReferenceAndFlags(given.nReference, given.dwFlags);
      else
        line->AddPoint(at.x, at.y, u, given.nReference, given.dwFlags);
    }
  }
}

void CSurface::RemoveLongGapLines(std::vector<CLineSurface*>& list, double maxGap) {
  // The list owns its lines. The predicate runs once for each element, so each dropped line is
  // deleted once.
  std::erase_if(list, [&](CLineSurface* line) {
    if (!line->HasSegmentLongerThan(maxGap)) return false;
    delete line;
    return true;
  });
}

void CSurface::SplitOverlapsAll(std::vector<CLineSurface*>& a, const std::vector<CLineSurface*>& b) {
  std::size_t position = 0;
  while (SplitFirstOverlap(a, position, b)) {
  }
}

bool CSurface::SplitFirstOverlap(std::vector<CLineSurface*>& a, std::size_t& position,
                                 const std::vector<CLineSurface*>& b) {
  for (std::size_t i = position; i < a.size(); ++i)
    for (const CLineSurface* other : b) {
      // A list may be split against itself, and a line would overlap itself along its whole
      // length.
      if (other == a[i]) continue;
      std::unique_ptr<CLineSurface> first, second;
      if (!a[i]->SplitAtOverlap(*other, first, second)) continue;
      delete a[i];
      a.erase(a.begin() + std::ptrdiff_t(i));
      // The second piece goes in first, so the first ends up ahead of it: {A, B} becomes {A, B2}
      // and then {A, B1, B2}. With no pieces the line just disappears. The search resumes at the
      // same index to test the pieces too, and returns at once because b may be the vector just
      // changed.
      if (second) a.insert(a.begin() + std::ptrdiff_t(i), second.release());
      if (first) a.insert(a.begin() + std::ptrdiff_t(i), first.release());
      position = i;
      return true;
    }
  return false;
}

void CSurface::RemoveLinesAtAngle(std::vector<CLineSurface*>& a, const std::vector<CLineSurface*>& b, double angle) {
  std::size_t position = 0;
  while (RemoveFirstLineAtAngle(a, position, b, angle)) {
  }
}

bool CSurface::RemoveFirstLineAtAngle(std::vector<CLineSurface*>& a, std::size_t& position,
                                      const std::vector<CLineSurface*>& b, double angle) {
  for (std::size_t index = position; index < a.size(); ++index) {
    const CLineSurface& line = *a[index];
    const int n = line.GetCount();
    if (n == 0) continue;
    const CVector aFirst = Plan(*line.GetPoint(0)), aLast = Plan(*line.GetPoint(n - 1));
    for (int i = 0; i < n; ++i) {
      const CVector p = Plan(*line.GetPoint(i));
      for (const CLineSurface* other : b) {
        const int m = other->GetCount();
        const int k = other->FindPointIndex(p.x, p.y, kBand);
        if (k < 0) continue;
        const CVector q = Plan(*other->GetPoint(k));
        bool narrow = false;
        // The angle is measured from the shared point towards each end of the other line. An end
        // that is the shared point itself gives no direction and is marked -1. A link meeting the
        // middle of a support is therefore tested against both sides.
        for (const int end : {k >= 1 ? 0 : -1, k < m - 1 ? m - 1 : -1}) {
          if (end < 0) continue;
          const CVector qEnd = Plan(*other->GetPoint(end));
          if (i >= 1 && !IsAngleBeyond(q, qEnd, p, aFirst, angle)) narrow = true;
          if (i < n - 1 && !IsAngleBeyond(q, qEnd, p, aLast, angle)) narrow = true;
        }
        if (!narrow) continue;
        delete a[index];
        a.erase(a.begin() + std::ptrdiff_t(index));
        position = index;
        return true;
      }
    }
  }
  return false;
}

bool CSurface::IsAngleBeyond(const CVector& q, const CVector& qEnd, const CVector& p, const CVector& pEnd,
                             double angle) {
  const CVector u = qEnd - q, v = pEnd - p;
  const double lengths = u.Length() * v.Length();
  // A direction without length counts as not beyond the angle, and so does an angle equal to the
  // limit within the tolerance. The caller removes the line in both cases.
  if (IsNearZero(lengths)) return false;
  const double c = u.Dot(v) / lengths;
  // Rounding can push the cosine slightly past 1 or -1, where acos would give no number.
  const double between = c > 1 ? 0 : c < -1 ? kPi : std::acos(c);
  if (IsWithin(between, angle, kEpsilon)) return false;
  return between > angle;
}

void CSurface::CompactLines(const std::vector<CLineSurface*>& list) {
  for (CLineSurface* line : list) line->CompactPoints();
}

void CSurface::RemoveMarkedBorderPoints() {
  for (CLineSurface* line : m_aLines[kContourLines]) line->RemoveMarkedPoints();
}

bool CSurface::AddBuiltLine(const CLineSurface& a, const CLineSurfacePt& p, std::vector<CLineSurface*>& list) {
  auto line = std::make_unique<CLineSurface>();
  // A failed copy frees the new line and leaves the list as it was; the list takes ownership only
  // after a successful one.
  if (!line->CopyPointsBefore(a, p)) return false;
  list.push_back(line.release());
  return true;
}

bool CSurface::AddBuiltLineEx(const CLineSurface& a, const CLineSurfacePt& p, std::vector<CLineSurface*>& list) {
  auto line = std::make_unique<CLineSurface>();
  if (!line->CopyPointsAfter(a, p)) return false;
  list.push_back(line.release());
  return true;
}
