// Where a point or a segment lies against the surface: the tests in the plane's own (x, y), the
// world tests on them, the segment tests of the analytical model, the inward vector at a border
// point and the slope test.
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// Answers where points and segments lie against the surface by turning them into the plane's own
// axes with ToLocal. There z is the distance along the normal, compared with m_dPlaneD and not
// with zero, while x and y are tested against the outline and the shafts. The 2D tests ignore
// height, so the world tests check the plane separately. Border tests usually come beside or
// before the inside test, because a point on an edge needs a tolerance to be recognised.
constexpr double kBand = 0.001;
// How far from a vertex or an edge's middle the inward probe looks.
constexpr double kProbe = 0.01;

const double* PointAt(const double* points, int i) { return points + 2 * i; }

// The modulo makes the last point join the first, so the outline needs no repeated closing point.
int IsNearEdge(double x, double y, const double* points, int i, int count, double t) {
  const double* a = PointAt(points, i);
  const double* b = PointAt(points, (i + 1) % count);
  return IsPointNearSegment2D(x, y, a[0], a[1], b[0], b[1], t);
}

CVector Unit(CVector v) {
  v.Normalize();
  return v;
}

}  // namespace

// A point in a shaft is not inside. Otherwise the polygon routine's own nonzero value is passed
// on, so test for nonzero.
int CSurface::IsInside2D(double x, double y) const {
  const int inside = IsPointInPolygon2D(x, y, m_pPoints.get(), m_nPoints);
  if (!inside) return 0;
  for (const auto& shaft : m_aShafts)
    if (shaft->IsPointInside(x, y)) return 0;
  return inside;
}

int CSurface::IsOnContour2D(double x, double y, double tolerance) const {
  return IsPointNearPolyline2D(x, y, m_pPoints.get(), m_nPoints, true, tolerance);
}

int CSurface::IsOnHoleBorder2D(double x, double y, double tolerance) const {
  for (const auto& shaft : m_aShafts)
    if (shaft->IsOnOutline(x, y, tolerance)) return 1;
  return 0;
}

int CSurface::IsOnBorder2D(double x, double y, double tolerance) const {
  return IsOnContour2D(x, y, tolerance) || IsOnHoleBorder2D(x, y, tolerance) ? 1 : 0;
}

int CSurface::IsOnAttachedElement2D(double x, double y) const {
  for (CEntity* element : m_supports.Entities()) {
    CVector a, b;
    if (!element || !AsLinearElement(*element) || !element->GetVertex(0, a) || !element->GetVertex(1, b)) continue;
    // Only x and y of the projected ends are used, so an element above or below the plane counts
    // where its projection passes the point.
    const CVector la = ToLocal(a), lb = ToLocal(b);
    if (IsPointNearSegment2D(x, y, la.x, la.y, lb.x, lb.y, kBand)) return 1;
  }
  return 0;
}

int CSurface::IsPointOnBorder(const CVector& p) const {
  if (!IsWithin(m_vNormal.Dot(p), m_dPlaneD, kBand)) return 0;
  const CVector local = ToLocal(p);
  return IsOnBorder2D(local.x, local.y, kBand);
}

int CSurface::IsPointOnSurface(const CVector& p) const {
  if (!IsWithin(m_vNormal.Dot(p), m_dPlaneD, kBand)) return 0;
  const CVector local = ToLocal(p);
  // The border test includes the shafts' outlines, so the rim of a hole belongs to the surface
  // although its interior does not.
  return IsOnBorder2D(local.x, local.y, kBand) || IsInside2D(local.x, local.y) ? 1 : 0;
}

// Shafts are left out here: a point in the middle of a hole is still in the contour.
int CSurface::IsPointInContour(const CVector& p) const {
  if (!IsWithin(m_vNormal.Dot(p), m_dPlaneD, kBand)) return 0;
  const CVector local = ToLocal(p);
  return IsPointInPolygon2D(local.x, local.y, m_pPoints.get(), m_nPoints) ||
                 IsOnContour2D(local.x, local.y, kBand)
             ? 1
             : 0;
}

bool CSurface::IsDegenerate() const { return m_nPoints < 3 || m_vNormal.IsNull() || IsNearZero(GetArea()); }

int CSurface::ClassifyPoint(const CVector& p) const {
  const CVector local = ToLocal(p);
  if (!IsWithin(local.z, m_dPlaneD, kBand)) return kOutside;
  // The outline is tested before the shafts, so a point on both is reported as kOnContour.
  if (IsOnContour2D(local.x, local.y, kBand)) return kOnContour;
  if (IsOnHoleBorder2D(local.x, local.y, kBand)) return kOnShaft;
  return IsInside2D(local.x, local.y) ? kInside : kOutside;
}

int CSurface::ClassifySegment(const CVector& p1, const CVector& p2) const {
  // The midpoint tells a segment along the border from one that only starts and ends there. In a
  // square of side 4, the diagonal from (0, 0) to (4, 4) has both ends on the contour, but its
  // midpoint (2, 2) is not, so it is classed by that midpoint as kInside if no shaft covers it.
  const CVector a = ToLocal(p1), b = ToLocal(p2), m = ToLocal((p1 + p2) * 0.5);
  if (!IsWithin(a.z, m_dPlaneD, kBand) || !IsWithin(b.z, m_dPlaneD, kBand)) return kOutside;
  const CVector* three[] = {&a, &m, &b};
  const auto all = [&three](auto test) {
    for (const CVector* p : three)
      if (!test(*p)) return false;
    return true;
  };
  if (all([this](const CVector& p) { return IsOnContour2D(p.x, p.y, kBand) != 0; })) return kOnContour;
  if (all([this](const CVector& p) { return IsOnHoleBorder2D(p.x, p.y, kBand) != 0; })) return kOnShaft;
  return IsInside2D(m.x, m.y) ? kInside : kOutside;
}

int CSurface::IsPointInVolume(const CVector& p) const {
  const CVector local = ToLocal(p);
  // The levels are offsets from the plane and may come in either order. With the plane at 3 and
  // levels 0 and -0.3, the volume runs from 2.7 to 3.
  const double low = m_dPlaneD + std::min(m_dLevel1, m_dLevel2);
  const double high = low + std::fabs(m_dLevel2 - m_dLevel1);
  if (local.z < low - kEpsilon || local.z > high + kEpsilon) return 0;
  return IsOnBorder2D(local.x, local.y, kBand) || IsInside2D(local.x, local.y) ? 1 : 0;
}

bool CSurface::ContainsPoint(const CVector& p, double tolerance) const {
  if (!IsOnPlane(p)) return false;
  const CVector local = ToLocal(p);
  return IsInside2D(local.x, local.y) || IsOnBorder2D(local.x, local.y, tolerance);
}

// Returns 1 for a match at a vertex, 2 on an edge and 0 for neither; `out` is written only on a
// match. Points are in plane coordinates. The side is found by probing IsInside2D on the whole
// surface, so the vector points into the material for the outer contour and for shafts alike.
short CSurface::ComputeInwardVectorOnOutline(const CVector& p, const double* points, int count, CVector& out,
                                             const CMat4x4& planeToWorld) const {
  // Both points are transformed and then subtracted, which cancels any translation and leaves a
  // unit direction in world space.
  const auto place = [&](const CVector& at, const CVector& step) {
    const CVector a = (CVector(at.x, at.y, m_dPlaneD) * planeToWorld).CopyAsPoint();
    const CVector b = (CVector(at.x + step.x, at.y + step.y, m_dPlaneD) * planeToWorld).CopyAsPoint();
    out = Unit(b - a);
  };
  // Vertices go first because a corner also lies on its two edges and would otherwise get the
  // direction of just one of them.
  for (int j = 0; j < count; ++j) {
    const CVector v(points[2 * j], points[2 * j + 1], 0);
    if (!IsWithin(p.x, v.x, kBand) || !IsWithin(p.y, v.y, kBand)) continue;
    const double* prev = PointAt(points, (j + count - 1) % count);
    const double* next = PointAt(points, (j + 1) % count);
    // Each side is made unit length so that the longer one does not pull the bisector. At corner
    // (0, 0) with neighbours (0, 4) and (4, 0) it is about (0.707, 0.707).
    CVector bisector = Unit(Unit(CVector(prev[0] - v.x, prev[1] - v.y, 0)) + Unit(CVector(next[0] - v.x, next[1] - v.y, 0)));
    const CVector probe = v + bisector * kProbe;
    // At a reflex corner, or a convex corner of a shaft, the bisector leads away from the material
    // and is turned round.
    if (!IsInside2D(probe.x, probe.y)) bisector = bisector.Negated();
    place(v, bisector);
    return 1;
  }
  for (int j = 0; j < count; ++j) {
    const double* a = PointAt(points, j);
    const double* b = PointAt(points, (j + 1) % count);
    if (!IsPointOnSegment2D(p.x, p.y, a[0], a[1], b[0], b[1], kBand)) continue;
    // The cross product with z gives (dy, -dx). For the edge (0, 0) to (4, 0) that is (0, -4); if
    // the probe at (2, -0.04) is outside, it becomes (0, 4), and `place` makes it (0, 1).
    CVector across = CVector(b[0] - a[0], b[1] - a[1], 0).CrossProduct(CVector(0, 0, 1));
    const CVector middle((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 0);
    const CVector probe = middle + across * kProbe;
    if (!IsInside2D(probe.x, probe.y)) across = across.Negated();
    place(CVector(a[0], a[1], 0), across);
    return 2;
  }
  return 0;
}

short CSurface::ComputeVectorFromBorderToInside(const CVector& p, CVector& out) const {
  const CVector local = ToLocal(p);
  const CMat4x4 w = PlaneToWorld();
  // The outer contour wins: shafts are searched only when the point matches neither a vertex nor
  // an edge of it.
  if (const short code = ComputeInwardVectorOnOutline(local, m_pPoints.get(), m_nPoints, out, w)) return code;
  for (const auto& shaft : m_aShafts) {
    const short code = ComputeInwardVectorOnOutline(local, shaft->GetPoints(), shaft->GetCount(), out, w);
    if (code == 2) return kOnShaft;
    if (code == 1) return kOnContour;
  }
  return 0;
}

bool CSurface::SegmentTouchesSurface(const CVector& p1, const CVector& p2, double t) const {
  // Both ends must lie in the plane within t; a segment that pierces the surface is refused here.
  if (!IsWithin(m_vNormal.Dot(p1) - m_dPlaneD, 0.0, t) || !IsWithin(m_vNormal.Dot(p2) - m_dPlaneD, 0.0, t))
    return false;
  const CVector a = ToLocal(p1), b = ToLocal(p2);
  for (const CVector* end : {&a, &b})
    if (IsOnBorder2D(end->x, end->y, t) || IsInside2D(end->x, end->y)) return true;
  CVector crossing;
  // Reached with both ends off the material, so a segment passing right across the surface is
  // caught by the outline it crosses.
  for (int i = 0; i < m_nPoints; ++i) {
    const double* c = PointAt(m_pPoints.get(), i);
    const double* d = PointAt(m_pPoints.get(), (i + 1) % m_nPoints);
    if (SegmentsIntersect2D(a, b, CVector(c[0], c[1], 0), CVector(d[0], d[1], 0), crossing, true, kBand)) return true;
  }
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Catches what the outline loop cannot, such as a segment running from one shaft to another.
  for (const auto& shaft : m_aShafts) {
    const double* points = shaft->GetPoints();
    const int n = shaft->GetCount();
    for (int k = 0; k < n; ++k) {
      const double* e = PointAt(points, k);
      const double* f = PointAt(points, (k + 1) % n);
      // Solves a + s (b - a) = e + r (f - e). For a = (0, 0), b = (4, 0), e = (1, -1), f = (1, 1)
      // the determinant is -8, s = 0.25 and r = 0.5, so they meet at (1, 0).
      const double det = dy * (f[0] - e[0]) - dx * (f[1] - e[1]);
      // Parallel lines give a zero determinant, so they are skipped before the division.
      if (std::fabs(det) <= kBand) continue;
      const double s = ((e[1] - a.y) * (f[0] - e[0]) - (e[0] - a.x) * (f[1] - e[1])) / det;
      const double r = ((e[1] - a.y) * dx - (e[0] - a.x) * dy) / det;
      if (IsWithinRange(s, 0, 1, kEpsilon) && IsWithinRange(r, 0, 1, kEpsilon)) return true;
    }
  }
  return false;
}

int CSurface::IsSegmentOnBorder(const CVector& p1, const CVector& p2, double t) const {
  const CVector a = ToLocal(p1), b = ToLocal(p2);
  if (!IsWithin(a.z, m_dPlaneD, t) || !IsWithin(b.z, m_dPlaneD, t)) return 0;
  const auto alongOutline = [&](const double* points, int count) {
    for (int i = 0; i < count; ++i)
      if (IsNearEdge(a.x, a.y, points, i, count, t) && IsNearEdge(b.x, b.y, points, i, count, t)) return true;
    return false;
  };
  if (alongOutline(m_pPoints.get(), m_nPoints)) return 1;
  for (const auto& shaft : m_aShafts)
    if (alongOutline(shaft->GetPoints(), shaft->GetCount())) return 1;
  return 0;
}

// The limit is an angle in radians, measured between the normal and the vertical. The normal is
// first turned upwards, so (0, 0, -1) counts as 0 and not as pi. A null normal also counts as 0.
int CSurface::IsSlopeWithin(double limit) const {
  CVector n = m_vNormal;
  if (n.z < -kEpsilon) n = n.Negated();
  const double lengths = n.Length();
  double angle = 0;
  if (!IsNearZero(lengths)) {
    const double c = n.z / lengths;
    // Rounding can take the cosine just past 1, where acos would return NaN.
    angle = c > 1 ? 0 : c < -1 ? kPi : std::acos(c);
  }
  return angle <= limit + kEpsilon ? 1 : 0;
}

int CSurface::SegmentCrossesSurface(const CVector& p1, const CVector& p2) const {
  const CVector a = ToLocal(p1), b = ToLocal(p2);
  // A segment parallel to the plane has no end that alone reaches it.
  if (IsWithin(a.z, b.z, kBand)) return 0;
  const auto touches = [this](const CVector& p) {
    return IsInsideOrOnBorder(p.x, p.y) && IsWithin(p.z, m_dPlaneD, kBand);
  };
  // Exactly one end must rest on the surface, so a segment with both ends off it gives 0.
  return touches(a) != touches(b) ? 1 : 0;
}

bool CSurface::SegmentRisesFromSurface(const CVector& p1, const CVector& p2) const {
  const CVector a = ToLocal(p1), b = ToLocal(p2);
  const auto rises = [this](const CVector& foot, const CVector& head) {
    return IsInsideOrOnBorder(foot.x, foot.y) && IsWithin(foot.z, m_dPlaneD, kBand) && head.z > m_dPlaneD + kEpsilon;
  };
  // The ends may come in either order; the foot rests on the surface and the head lies beyond it
  // on the normal's side.
  return rises(a, b) || rises(b, a);
}
