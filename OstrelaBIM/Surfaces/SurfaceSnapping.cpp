// The surface's snap candidates: its plane's outline (vertices, mid points, edges, and the points
// of its rib lines when asked) or, drawn solid, its slab's two faces as extrusions; shafts alike.
// Its intersections with other surfaces and with prisms.
#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr WORD kSnapEnds = 0x1, kSnapMids = 0x2, kSnapEdges = 0x80;
// Finder options: candidates on the plane even when drawn solid, and the rib lines' points.
constexpr int kOnPlane = 0x2, kElementPoints = 0x8;
constexpr double kCrossing = 0.001;
// The line where two planes meet stands in as a segment this long either way.
constexpr double kPlaneLineReach = 1000000;

// Each crossing of an edge of one closed outline with the segment, or with an edge of the other.
template <class Offer>
void CrossEdges(const std::vector<CVector>& outline, const CVector& a, const CVector& b, Offer offer) {
  // The modulo closes the outline: with four points, the last edge runs from point 3 back to point
  // 0. An empty outline offers nothing.
  for (std::size_t i = 0; i < outline.size(); ++i) {
    CVector crossing;
    if (GetSegmentsIntersection(crossing, outline[i], outline[(i + 1) % outline.size()], a, b, kCrossing))
      offer(crossing);
  }
}

// Where the segment meets the plane n . p = d, when that point lies on it.
bool CrossPlane(const CVector& a, const CVector& b, const CVector& n, double d, CVector& out) {
  // The change of n . p from a to b. For the plane z = 3 with a at z = 1 and b at z = 5 it is 4,
  // so the factor below is (3 - 1) / 4 = 0.5 and the crossing is the middle of the segment.
  const double along = n.Dot(b - a);
  // A segment parallel to the plane, even one lying in it, gives no crossing; this also keeps the
  // division below away from zero.
  if (IsNearZero(along)) return false;
  out = a + (b - a) * ((d - n.Dot(a)) / along);
  // The point is computed for the unbounded line, so it may lie beyond a or b. By now out has been
  // written even when the result is false.
  return IsPointOnSegmentEx(out, a, b, true, kCrossing);
}

}  // namespace

// xy holds count pairs of plan coordinates, x before y. level is an offset added to the plane's
// distance, so 0 gives the plane itself and SolidLevels gives the two faces of the slab.
std::vector<CVector> CSurface::WorldOutline(const double* xy, int count, double level) const {
  std::vector<CVector> points;
  for (int i = 0; i < count; ++i) points.push_back(ToWorld(xy[2 * i], xy[2 * i + 1], m_dPlaneD + level));
  return points;
}

int CSurface::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD wanted = finder.m_snapFlags;
  if (!(wanted & (kSnapEnds | kSnapMids | kSnapEdges))) return 0;
  // Decides between one ring on the plane and two rings joined as an extrusion; the same choice
  // then applies to the shafts.
  const bool flat = !IsDrawnSolid(finder.m_paneFlags) || (finder.m_modeBits & kOnPlane);
  const auto [low, high] = SolidLevels();
  // The surface's own outline and its shafts are gathered as borrowed pointers, so that one loop
  // treats them alike.
  std::vector<std::pair<const double*, int>> outlines{{m_pPoints.get(), m_nPoints}};
  for (const auto& shaft : m_aShafts) outlines.emplace_back(shaft->GetPoints(), shaft->GetCount());
  for (const auto& [xy, count] : outlines) {
    if (count < 1) continue;
    if (flat) {
      const std::vector<CVector> ring = WorldOutline(xy, count, 0);
      if (wanted & kSnapEnds) finder.TestPoints(ring.data(), count);
      if (wanted & kSnapMids) finder.TestPolylineMidPoints(ring.data(), count, true);
      if (wanted & kSnapEdges) finder.TestPolylineSegments(ring.data(), count, true);
      continue;
    }
    // Both rings come from the same plan points, so index i in base and in top are the two ends of
    // one upright edge.
    const std::vector<CVector> base = WorldOutline(xy, count, low), top = WorldOutline(xy, count, high);
    if (wanted & kSnapEnds) finder.TestPolylineEndPoints(base.data(), top.data(), count);
    if (wanted & kSnapMids) finder.TestExtrusionMidPoints(base.data(), top.data(), count, true);
    if (wanted & kSnapEdges) finder.TestExtrusionEdges(base.data(), top.data(), count, true);
  }
  // The rib points count as ends, so they need kSnapEnds as well as the finder's option, and they
  // are offered only on the plane.
  if (flat && (wanted & kSnapEnds) && (finder.m_modeBits & kElementPoints))
    for (const LineList list : {kRibLines1, kRibLines2})
      for (const CLineSurface* line : m_aLines[list])
        for (int i = 0; i < line->GetCount(); ++i) {
          const CVector p = ToWorld(line->GetPoint(i)->dX, line->GetPoint(i)->dY, m_dPlaneD);
          finder.TestPoints(&p, 1);
        }
  // Tells that the surface took part, not that a candidate was found; 0 is returned only when no
  // kind handled here was wanted.
  return 1;
}

std::vector<CVector> CSurface::WorldContour() const { return WorldOutline(m_pPoints.get(), m_nPoints, 0); }

int CSurface::CollectPairReferencePoints(void* context, const CEntity& other) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  auto* self = const_cast<CSurface*>(this);
  const auto offer = [&](const CVector& p) { finder.TestPoint(p, kRefIntersection, self); };
  const std::vector<CVector> contour = WorldContour();
  if (const auto* surface = dynamic_cast<const CSurface*>(&other)) {
    const std::vector<CVector> others = surface->WorldContour();
    const CVector n1 = m_vNormal, n2 = surface->m_vNormal;
    const CVector direction = n1.CrossProduct(n2);
    // The point shared by both planes is sought as a combination of the two normals. Keeping n11
    // and n22 in the formula lets it hold for normals that are not of unit length; det goes to
    // zero as the planes become parallel.
    const double n11 = n1.Dot(n1), n22 = n2.Dot(n2), n12 = n1.Dot(n2), det = n11 * n22 - n12 * n12;
    if (!IsNearZero(direction.Length()) && !IsNearZero(det)) {
      const double d1 = m_dPlaneD, d2 = surface->m_dPlaneD;
      // With n1 = (0, 0, 1), d1 = 3, n2 = (1, 0, 0) and d2 = 5, n12 is 0 and det is 1, so p = 3 *
      // n1 + 5 * n2 = (5, 0, 3), which lies on both planes.
      const CVector p = n1 * ((d1 * n22 - d2 * n12) / det) + n2 * ((d2 * n11 - d1 * n12) / det);
      CVector unit = direction;
      unit.Normalize();
      const CVector a = p - unit * kPlaneLineReach, b = p + unit * kPlaneLineReach;
      // Each outline is crossed with the common line on its own, so a candidate on the edge of one
      // surface need not lie within the other.
      CrossEdges(contour, a, b, offer);
      CrossEdges(others, a, b, offer);
    } else if (n1.IsEqual(n2, kCrossing)) {
      // With equal normals there is no common line to use, so each edge of one outline is tried
      // against each edge of the other.
      for (std::size_t j = 0; j < others.size(); ++j) CrossEdges(contour, others[j], others[(j + 1) % others.size()], offer);
    }
    return 1;
  }
  if (auto* prism = const_cast<CPrism*>(dynamic_cast<const CPrism*>(&other))) {
    // The returned count bounds both outlines, so it is taken before the pointers are read and
    // checked with them below.
    const int count = prism->BuildRenderPoints(nullptr);
    const CVector* base = prism->GetBaseOutline();
    const CVector* top = prism->GetTopOutline();
    if (count < 1 || !base || !top) return 1;
    CVector crossing;
    // The edges joining base to top, one for each outline point.
    for (int i = 0; i < count; ++i)
      if (CrossPlane(base[i], top[i], m_vNormal, m_dPlaneD, crossing)) offer(crossing);
    // An open outline of four points has three edges, a closed one four. Two points give a single
    // edge even when closed, because the closing edge would repeat it.
    const int edges = prism->IsClosed() && count >= 3 ? count : count - 1;
    for (const CVector* ring : {base, top})
      for (int i = 0; i < edges; ++i)
        if (CrossPlane(ring[i], ring[(i + 1) % count], m_vNormal, m_dPlaneD, crossing)) offer(crossing);
    return 1;
  }
  // A straight line works out the crossing itself, with this surface as the other party; the
  // finder is handed on unchanged.
  if (const auto* element = dynamic_cast<const CLine*>(&other); element && element->IsLine())
    return element->CollectPairReferencePoints(context, *this);
  return 1;
}
