// The automatic drop panels of a waffle slab: one rectangle per pillar, sized from the distances
// to the slab's edge and to the neighbouring pillars, snapped to the rib grid, merged where panels
// overlap or share pillars and cut by the slab's outline and holes.
#include <algorithm>
#include <cmath>
#include <set>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/PolygonClipper.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

namespace {

// Pillars this close, or within twice the minimum half-widths on both axes, share a panel.
constexpr double kGroupingDistance = 2.0;
// A neighbour this far off an axis limits the panel's side along it; up to the wider angle only
// its diagonal extent.
constexpr double kAxisAngle = 20, kDiagonalAngle = 45;
// Each side starts at this share of the distance to the slab's edge.
constexpr double kEdgeShare = 0.15;
// The outline cuts repeat while they split something, at the most this many times.
constexpr int kMaximumCuts = 101;
constexpr double kPanelFlag = 0x10000000;
// Thinner slabs keep their panels clear of the pillars' sections.
constexpr double kThickEnoughForSections = 0.2;
constexpr DWORD kTwoPointElementKind = 0x8;

// Angle in the plane from one vector to the other, brought into 0 to 360 apart from a tiny
// negative tolerance. From 170 to -170 degrees the difference is -340, which becomes 20.
double AngleDegrees(const CVector& from, const CVector& v) {
  double a = (std::atan2(v.y, v.x) - std::atan2(from.y, from.x)) * 180 / kPi;
  if (a < -kEpsilon) a += 360;
  return a;
}

// Within the limit of the axis line, either way.
bool IsAlongLine(double theta, double limit) {
  // Covers both directions of the axis and the wrap at 360: with a limit of 20, the angles 10, 350
  // and 175 pass and 90 does not.
  const auto below = [&](double value) { return value < limit - kEpsilon; };
  return below(std::fabs(theta)) || below(360 - theta) || below(std::fabs(theta - 180));
}

struct CSide {
  double near, diagonal;  // the limits from neighbours along the axis and on the diagonal
  bool limited = false;
};

// The sign of u picks the side, and nearer keeps the value closer to zero on it, so backward
// limits stay negative. A neighbour exactly across the axis has u near 0 and limits neither side.
void LimitSide(double u, double angle, CSide& forward, CSide& backward) {
  if (IsNearZero(u)) return;
  CSide& side = u > 0 ? forward : backward;
  const auto nearer = [&](double a, double b) { return u > 0 ? std::min(a, b) : std::max(a, b); };
  if (IsAlongLine(angle, kAxisAngle)) {
    side.limited = true;
    side.near = nearer(side.near, u);
  } else if (IsAlongLine(angle, kDiagonalAngle)) {
    side.diagonal = nearer(side.diagonal, u);
  }
}

}  // namespace

// ---- Contained entities: overlap and clipping

bool CSurfaceContained::Overlaps(const CEntity& other) const {
  // The box test is the cheap way out. An entity that is not a contained surface counts as
  // overlapping on its box alone; contained ones must also share the plane before their polygons
  // are compared.
  if (!GetBox().Intersects(other.GetBox())) return false;
  const auto* contained = dynamic_cast<const CSurfaceContained*>(&other);
  if (!contained) return true;
  if (!IsInPlaneOf(*contained)) return false;
  double x = 0, y = 0;
  return Test2DPolygonsOverlap(m_contour2D.data(), GetVertexCount(), contained->m_contour2D.data(),
                               contained->GetVertexCount(), x, y) != 0;
}

// Normals must point the same way: the same plane described by the opposite normal does not match.
bool CSurfaceContained::IsInPlaneOf(const CSurfaceContained& other) const {
  return other.m_normal.IsEqual(m_normal, kEpsilon) && IsWithin(other.m_elevation, m_elevation, kEpsilon);
}

int CSurfaceContained::IsCoplanarWith(const CEntity& other) const {
  const auto* contained = dynamic_cast<const CSurfaceContained*>(&other);
  if (!contained || !GetBox().Intersects(other.GetBox()) || !IsInPlaneOf(*contained)) return 0;
  return Test2DPolygonsIntersect(m_contour2D.data(), GetVertexCount(), contained->m_contour2D.data(),
                                 contained->GetVertexCount()) != 0
             ? 1
             : 0;
}

// Joins the outlines in this entity's plane without checking that the others lie in it. Entities
// of another type are skipped. The contour is replaced just when the union reports exactly 1 with
// a non-empty outline; otherwise it stays as it was and false is returned.
bool CSurfaceContained::MergeWith(const std::vector<CEntity*>& entities) {
  C2DPolygonUnion merged;
  CPlane plane;
  // The plane equation is normal · p + d = 0, so d is the negated elevation.
  plane.a = m_normal.x, plane.b = m_normal.y, plane.c = m_normal.z, plane.d = -m_elevation;
  merged.AddContour(m_contour2D.data(), GetVertexCount(), plane);
  for (const CEntity* entity : entities)
    if (const auto* contained = dynamic_cast<const CSurfaceContained*>(entity))
      merged.AddContour(contained->m_contour2D.data(), contained->GetVertexCount(), plane);
  if (merged.Compute() != 1 || merged.GetContourSize(0) <= 0) return false;
  std::vector<double> outline(2 * std::size_t(merged.GetContourSize(0)));
  merged.GetContour(0, outline.data(), merged.GetContourSize(0));
  SetContour(outline.data(), merged.GetContourSize(0));
  return true;
}

// Returns the first vertex, in contour order, whose window position lies in the rectangle;
// PtInRect leaves out the right and bottom edges. The point is written just on success.
int CSurfaceContained::FindPointInRect(CVector& point, const RECT& rect) const {
  const CMat4x4 toWorld = PlaneToWorld();
  ReadProjectionState();
  for (int i = 0; i < GetVertexCount(); ++i) {
    const CVector p = (CVector(m_contour2D[2 * std::size_t(i)], m_contour2D[2 * std::size_t(i) + 1], m_elevation) * toWorld).CopyAsPoint();
    POINT at{0, 0};
    if (!ProjectToWindow(p.x, p.y, p.z, at) || !CRect(rect).PtInRect(at)) continue;
    point = p;
    return 1;
  }
  return 0;
}

// Appends to result, whose new entries belong to the caller. The return value is the clipper's
// contour count, which can exceed the number appended because contours of two points or fewer are
// skipped.
int CSurfaceContained::ClipInto(const double* clip, int count, int /*mode*/, std::vector<CSurfaceContained*>& result) const {
  C2DPolygonClipper clipper;
  const int n = clipper.Compute2D(clip, count, true, m_contour2D.data(), GetVertexCount(), IsClosed());
  for (int i = 0; i < n; ++i) {
    const int size = clipper.GetContourSize(i);
    if (size <= 2) continue;
    std::vector<double> points(std::size_t(2 * size));
    clipper.GetContour(i, points.data(), size);
    auto* piece = static_cast<CSurfaceContained*>(Clone());
    // A piece is a new entity, so the cloned handle is cleared and the link handle refers back to
    // the source.
    piece->SetHandle(0);
    piece->SetLinkHandle(GetHandle());
    piece->SetContour(points.data(), size);
    result.push_back(piece);
  }
  return n;
}

// ---- The slab's side

double CSurface::SnapAbacusEdge(double d, double dist, double m, double a, double s, double n, double w) {
  // The sign of a chooses the direction, with zero counted as forward. The start is d moved by the
  // larger of the minimum m and the limit, then pushed outwards onto the grid. The result is
  // relative to d. Both s and n are divisors and must not be zero.
  const double sigma = a < -kEpsilon ? -1 : 1;
  const double c = d + sigma * std::max(m, std::fabs(a));
  const double k = (s - w) / n;
  if (sigma < 0) {
    const double f = std::floor(c / s) * s + w / 2;
    const double t = std::floor((c - f) / k);
    double o = f + k * t;
    if (IsNearZero(t)) o -= w / 2;
    return o - d > dist + s / 2 + kEpsilon ? o - d : dist;
  }
  // With d = 0, m = 1, a = 1.45, s = 1, n = 4 and w = 0.2, c is 1.45, the rib face f is 1.9 and
  // the cell step k is 0.2. Two whole steps fit between them, so o = 1.9 - 0.4 = 1.5.
  const double f = std::ceil(c / s) * s - w / 2;
  const double t = std::floor((f - c) / k);
  double o = f - k * t;
  // Less than one step from the rib face, the edge moves to the rib's centre: in the same grid a =
  // 1.75 gives 1.9 + 0.1 = 2.
  if (IsNearZero(t)) o += w / 2;
  // An edge that would end within half a spacing of the outline, or beyond it, is replaced by the
  // distance to the outline.
  return o - d < dist - s / 2 - kEpsilon ? o - d : dist;
}

// Raises the minimum half-widths m1 and m2, never lowers them, and returns 1 even when it changes
// nothing. Thin slabs, slabs without cells and calls with bySection off leave early.
int CSurface::EnlargeAbacusForPillar(const CSurfacePillarPoint& pillar, const CVector& axis1, const CVector& axis2,
                                     double cover, double h, bool bySection, double& m1, double& m2) const {
  if (h < kThickEnoughForSections - kEpsilon || !bySection || !HasCells()) return 1;
  const IModelDocument* document = GetDocument();
  if (!document) return 1;
  CEntsGroup elements;
  document->CollectModelEntities(elements, kTwoPointElementKind);
  CPlane plane;
  GetPlane(plane);
  const CMat4x4 toWorld = PlaneToWorld();
  const auto unit = [](CVector v) {
    if (!IsNearZero(v.Length())) v.Normalize();
    return v;
  };
  const CVector u1 = unit(axis1 * toWorld), u2 = unit(axis2 * toWorld);
  // With h = 0.3 and a cover of 0.03 the margin is 0.54, so a 0.4 wide section asks for a
  // half-width of 0.2 + 0.54 = 0.74 along its own axis.
  const double margin = 2 * (h - cover);
  for (const int handle : pillar.elementHandles) {
    const int index = FindEntityIndexByHandle(elements.Entities(), handle);
    const auto* element = index < 0 ? nullptr : dynamic_cast<const CLine*>(elements.GetAt(index));
    double e0 = 0, e1 = 0, e2 = 0, e3 = 0;
    if (!element || !element->GetSectionLocalExtents(pillar.nodeId, e0, e1, e2, e3)) continue;
    // The section axis is normalised again after projection, so a leaning element still
    // contributes its full extent.
    const CVector a = unit(plane.ProjectVector(element->GetSectionXAxis())) * ((e2 - e0) / 2 + margin);
    const CVector b = unit(plane.ProjectVector(element->GetSectionYAxis())) * ((e1 - e3) / 2 + margin);
    // The sum and difference are two corners of the widened section, and the absolute values cover
    // the opposite two. A section turned against the ribs thus gets its whole bounding extent on
    // each axis.
    const CVector sum = a + b, difference = a - b;
    m1 = std::max({m1, std::fabs(sum.Dot(u1)), std::fabs(difference.Dot(u1))});
    m2 = std::max({m2, std::fabs(sum.Dot(u2)), std::fabs(difference.Dot(u2))});
  }
  return 1;
}

// Returns 0 without cells or pillars. Otherwise earlier automatic panels are appended to removed
// and the new ones replace the content of created; the list of contained entities is not altered
// here, so exchanging them is left to the caller.
int CSurface::GenerateAutomaticAbaci(CEntsGroup& removed, CEntsGroup& created) {
  if (!HasCells()) return 0;
  CollectSupports();
  const int pillars = m_pillarPoints.GetCount();
  if (pillars == 0) return 0;
  std::vector<CSurfaceContainedAbacus*> userPanels;
  for (CEntity* entity : m_aContained)
    if (auto* panel = dynamic_cast<CSurfaceContainedAbacus*>(entity)) {
      // Pillar links are indices into the supports just collected, so old ones are dropped; panels
      // that are not automatic get theirs again below.
      panel->ClearPillarPoints();
      if (panel->IsAutomatic()) removed.Add(panel);
      else userPanels.push_back(panel);
    }
  const CVector axis1 = GetAxisDirection(), axis2 = GetAxisNormal();
  const double s = m_dSpacing1, w = s - m_cells.cofferZoneSize;
  const double n = double(std::max(m_cells.cofferCountA, m_cells.cofferCountB));
  const double h = std::fabs(m_dLevel2 - m_dLevel1);
  // Positions are measured from the axis origin, because SnapAbacusEdge takes the ribs to lie at
  // multiples of the spacing.
  const CVector origin(m_ptAxisOrigin.x, m_ptAxisOrigin.y, 0);
  std::vector<CSurfaceContainedAbacus*> made;
  for (int e = 0; e < pillars; ++e) {
    const CSurfacePillarPoint& pillar = m_pillarPoints.GetAt(e);
    const CVector at(pillar.x, pillar.y, 0);
    const double d1 = (at - origin).Dot(axis1), d2 = (at - origin).Dot(axis2);
    // A panel reaches at least one rib spacing to each side of its pillar.
    double m1 = std::max(s, m_reticular.dLadoMedD), m2 = std::max(s, m_reticular.dLadoMedP);
    EnlargeAbacusForPillar(pillar, axis1, axis2, m_reticular.dVal, h, m_reticular.bUsrArmPunz != 0, m1, m2);
    double pos1 = 0, neg1 = 0, pos2 = 0, neg2 = 0;
    GetPolygonChord2D(at.x, at.y, axis1.x, axis1.y, m_pPoints.get(), m_nPoints, pos1, neg1);
    GetPolygonChord2D(at.x, at.y, axis2.x, axis2.y, m_pPoints.get(), m_nPoints, pos2, neg2);
    CSide f1{kEdgeShare * pos1, kEdgeShare * pos1}, b1{kEdgeShare * neg1, kEdgeShare * neg1};
    CSide f2{kEdgeShare * pos2, kEdgeShare * pos2}, b2{kEdgeShare * neg2, kEdgeShare * neg2};
    // A pillar inside or on the contour of a user panel gets no automatic one; if several hold it,
    // the last wins.
    CSurfaceContainedAbacus* holder = nullptr;
    for (CSurfaceContainedAbacus* panel : userPanels)
      if (panel->IsPointInside(at.x, at.y) || panel->IsOnContour2D(at.x, at.y, 0.001)) holder = panel;
    // Grouping looks at direct neighbours of this pillar. Longer chains come together in
    // MergeAbaci, because their panels then share pillar indices.
    std::vector<int> group{e};
    for (int j = 0; j < pillars; ++j) {
      if (j == e) continue;
      const CSurfacePillarPoint& other = m_pillarPoints.GetAt(j);
      const CVector v(other.x - at.x, other.y - at.y, 0);
      const bool close = v.Length() <= kGroupingDistance + kEpsilon ||
                         (std::fabs(v.Dot(axis1)) < 2 * m_reticular.dLadoMedD - kEpsilon &&
                          std::fabs(v.Dot(axis2)) < 2 * m_reticular.dLadoMedP - kEpsilon);
      if (close) {
        group.push_back(j);
        continue;
      }
      LimitSide(kEdgeShare * v.Dot(axis1), AngleDegrees(axis1, v), f1, b1);
      LimitSide(kEdgeShare * v.Dot(axis2), AngleDegrees(axis2, v), f2, b2);
    }
    // A neighbour near the axis decides the side even if a diagonal one is closer. With the edge
    // at 10 the side starts at 1.5, and a neighbour 6 away on the axis lowers it to 0.9.
    const auto limit = [](const CSide& side) { return side.limited ? side.near : side.diagonal; };
    double r1 = SnapAbacusEdge(d1, pos1, m1, limit(f1), s, n, w);
    double r2 = SnapAbacusEdge(d1, neg1, m1, limit(b1), s, n, w);
    double r3 = SnapAbacusEdge(d2, pos2, m2, limit(f2), s, n, w);
    double r4 = SnapAbacusEdge(d2, neg2, m2, limit(b2), s, n, w);
    if (holder) {
      holder->AddPillarPoint(e);
      continue;
    }
    // Symmetric panels take the larger reach on both sides: 1.5 and -2 become 2 and -2.
    if (m_reticular.bSimAbaco) {
      r1 = std::max(r1, std::fabs(r2));
      r2 = -r1;
      r3 = std::max(r3, std::fabs(r4));
      r4 = -r3;
    }
    // Snapping may have returned the distance to the outline, which can be shorter than the
    // minimum. With the edge 0.3 away and m1 = 1 the side goes back to 1, so a panel can overhang
    // the slab.
    r1 = std::max(r1, m1);
    r2 = std::min(r2, -m1);
    r3 = std::max(r3, m2);
    r4 = std::min(r4, -m2);
    auto* panel = new CSurfaceContainedAbacus(m_vNormal, m_dPlaneD, {});
    panel->SetAutomatic(1);
    panel->SetFlags(DWORD(kPanelFlag), true);
    panel->SetRectangle(at.x, at.y, axis1.x, axis1.y, axis2.x, axis2.y, r1, r2, r3, r4);
    for (const int index : group) panel->AddPillarPoint(index);
    made.push_back(panel);
  }
  // Merging takes over the panels in made and may delete some, so that vector must not be used
  // after this call.
  std::vector<CSurfaceContainedAbacus*> panels = MergeAbaci(made);
  for (int cut = 0; cut < kMaximumCuts && ClipAbaciToOutline(panels, m_pPoints.get(), m_nPoints); ++cut) {
  }
  for (const auto& shaft : m_aShafts)
    for (int cut = 0; cut < kMaximumCuts && ClipAbaciToOutline(panels, shaft->GetPoints(), shaft->GetCount()); ++cut) {
    }
  created.RemoveAll();
  for (CSurfaceContainedAbacus* panel : panels) created.Add(panel);
  return 1;
}

// Takes ownership of the given panels: those that are merged get deleted, and the rest are
// returned together with the new ones.
std::vector<CSurfaceContainedAbacus*> CSurface::MergeAbaci(const std::vector<CSurfaceContainedAbacus*>& made) const {
  std::vector<CSurfaceContainedAbacus*> final;
  std::set<const CSurfaceContainedAbacus*> visited;
  std::vector<CSurfaceContainedAbacus*> doomed;
  for (CSurfaceContainedAbacus* a : made) {
    if (!visited.insert(a).second) continue;
    // The cluster is also the work list: panels found are appended and examined in turn, by index
    // because push_back may move the storage. The overlap test sits inside the pillar loop, so it
    // relies on each panel having at least its own pillar.
    std::vector<CSurfaceContainedAbacus*> cluster{a};
    // Depth first over the panels that share a pillar with, or overlap, one already in the cluster.
    for (std::size_t next = 0; next < cluster.size(); ++next)
      for (int i = 0; i < cluster[next]->GetPillarPointCount(); ++i)
        for (CSurfaceContainedAbacus* r : made)
          if (!visited.count(r) && (r->HasPillarPoint(cluster[next]->GetPillarPoint(i)) || r->Overlaps(*cluster[next]))) {
            visited.insert(r);
            cluster.push_back(r);
          }
    if (cluster.size() == 1) {
      final.push_back(a);
      continue;
    }
    C2DPolygonUnion merged;
    CPlane plane;
    plane.a = m_vNormal.x, plane.b = m_vNormal.y, plane.c = m_vNormal.z, plane.d = -m_dPlaneD;
    for (const CSurfaceContainedAbacus* member : cluster)
      merged.AddContour(member->GetContour2D().data(), member->GetVertexCount(), plane);
    const int outlines = merged.Compute();
    // If the union yields nothing, the members are kept as separate panels rather than lost.
    if (outlines < 1) {
      final.insert(final.end(), cluster.begin(), cluster.end());
      continue;
    }
    for (int i = 0; i < outlines; ++i) {
      const int size = merged.GetContourSize(i);
      std::vector<double> points(std::size_t(2 * size));
      merged.GetContour(i, points.data(), size);
      // Each outline becomes a clone of the first member with a new contour and the pillars of the
      // whole cluster, without duplicates.
      auto* piece = static_cast<CSurfaceContainedAbacus*>(a->Clone());
      piece->SetContour(points.data(), size);
      for (const CSurfaceContainedAbacus* member : cluster)
        for (int k = 0; k < member->GetPillarPointCount(); ++k)
          if (!piece->HasPillarPoint(member->GetPillarPoint(k))) piece->AddPillarPoint(member->GetPillarPoint(k));
      final.push_back(piece);
    }
    doomed.insert(doomed.end(), cluster.begin(), cluster.end());
  }
  // Deletion waits until here because members are read while the pieces are built, and made is
  // walked to the end.
  for (CSurfaceContainedAbacus* panel : doomed) delete panel;
  return final;
}

// Returns true when at least one panel was split, which tells the caller to run another round on
// the pieces.
bool CSurface::ClipAbaciToOutline(std::vector<CSurfaceContainedAbacus*>& panels, const double* points, int count) const {
  bool split = false;
  std::vector<CSurfaceContainedAbacus*> kept;
  for (CSurfaceContainedAbacus* panel : panels) {
    std::vector<CSurfaceContained*> pieces;
    panel->ClipInto(points, count, 1, pieces);
    // With fewer than two pieces the original panel stays unchanged and the clipped copy is
    // discarded.
    if (pieces.size() < 2) {
      for (CSurfaceContained* piece : pieces) delete piece;
      kept.push_back(panel);
      continue;
    }
    split = true;
    for (CSurfaceContained* piece : pieces) {
      auto* cut = dynamic_cast<CSurfaceContainedAbacus*>(piece);
      // Pieces that do not matter to this slab are dropped, so a split panel may leave one piece
      // or none. The original is deleted either way.
      if (cut && cut->IsRelevantInSurface(*this)) kept.push_back(cut);
      else delete piece;
    }
    delete panel;
  }
  panels = std::move(kept);
  return split;
}
