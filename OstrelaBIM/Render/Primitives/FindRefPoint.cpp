/*
 * Finds the snap point closest to the cursor. The Test functions turn points, polylines and
 * extrusions into candidates, and TestPoint measures each one and keeps the best. Distance is
 * squared pixels in a perspective pane, otherwise the squared distance to the pick ray. For
 * geometry inside a block, a second search is built from the outer one in block coordinates, run
 * there, and its result handed back through TakeResultFrom with the same matrix.
 */
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"

namespace {

constexpr DWORD kPanePerspective = 0x400;
constexpr WORD kBlockHiddenFlags = 0x8 | 0x10;  // insertion and connection points
constexpr WORD kEdgeFlags = 0xFF80;             // perpendicular, tangent and above
constexpr double kIntersectionTolerance = 0.001;

// Three points make two segments open and three closed. Two points count as one segment even when
// closed, so it is not visited twice.
int SegmentCount(int count, bool closed) {
  if (count < 2) return 0;
  return closed && count >= 3 ? count : count - 1;
}

// Base segments, top segments, then the verticals from every base point to its top point.
template <class Visit>
void ForEachEdge(const CVector* base, const CVector* top, int count, bool closed, Visit&& visit) {
  const int segments = SegmentCount(count, closed);
  for (const CVector* ring : {base, top})
    if (ring)
      for (int i = 0; i < segments; ++i) visit(ring[i], ring[(i + 1) % count]);
  if (top)
    for (int i = 0; i < count; ++i) visit(base[i], top[i]);
}

// The window pixel of a point; false when it cannot be projected.
bool ProjectedPixel(const CVector& p, POINT& pixel) {
  double x = 0, y = 0, z = 0;
  if (!ProjectToWindowExact(p.x, p.y, p.z, x, y, z) || !std::isfinite(x) || !std::isfinite(y)) return false;
  // A point close to the eye plane can project very far out; clamping first keeps the rounded
  // value within a 32-bit LONG.
  constexpr double kLimit = 1e9;
  pixel.x = LONG(std::lround(std::fmax(-kLimit, std::fmin(kLimit, x))));
  pixel.y = LONG(std::lround(std::fmax(-kLimit, std::fmin(kLimit, y))));
  return true;
}

// A plane a x + b y + c z + d = 0 of the outer frame in the frame whose points m takes there.
void PlaneThrough(const CMat4x4& m, const double outer[4], double inner[4]) {
  for (int row = 0; row < 4; ++row) {
    inner[row] = 0;
    // Inner points are row vectors multiplied by m, so the plane is multiplied from the other
    // side. With m lifting by 5 in z, the outer plane z - 7 = 0 becomes z - 2 = 0 inside.
    for (int k = 0; k < 4; ++k) inner[row] += m.m[row][k] * outer[k];
  }
}

}  // namespace

// The best distance starts at DBL_MAX, so the first candidate that can be measured is accepted.
CFindRefPoint::CFindRefPoint(WORD snapFlags, POINT cursor, int tolerance, const CVector& reference, int modeBits,
                             DWORD paneFlags)
    : m_snapFlags(snapFlags),
      m_cursor(cursor),
      m_reference(reference),
      m_bestDistance(DBL_MAX),
      m_modeBits(modeBits),
      m_paneFlags(paneFlags),
      m_tolerance(tolerance) {
  m_rayEnd = GetPickRay(m_rayStart, cursor.x, cursor.y);
}

// The search state moves into the block through the inverse of m. The best point goes along
// because ties compare its plane distance in this frame. The best kind is not copied, since
// TakeResultFrom reads kRefNone as nothing found.
CFindRefPoint::CFindRefPoint(const CFindRefPoint& outer, const CMat4x4& m)
    : m_snapFlags(WORD(outer.m_snapFlags & ~kBlockHiddenFlags)),
      m_cursor(outer.m_cursor),
      m_rayStart(outer.m_rayStart),
      m_rayEnd(outer.m_rayEnd),
      m_reference(outer.m_reference),
      m_bestDistance(outer.m_bestDistance),
      m_modeBits(outer.m_modeBits),
      m_paneFlags(outer.m_paneFlags),
      m_tolerance(outer.m_tolerance),
      m_bestPoint(outer.m_bestPoint),
      m_extra(outer.m_extra),
      m_entityHandle(outer.m_entityHandle) {
  CMat4x4 placement = m;
  // A placement whose last element was left at zero is given 1 before it is inverted.
  if (IsNearZero(placement.m[3][3])) placement.m[3][3] = 1;
  const CMat4x4 n = placement.GetInverse();
  for (CVector* p : {&m_rayStart, &m_rayEnd, &m_reference, &m_bestPoint}) p->TransformPoint(n);
  PlaneThrough(placement, outer.m_plane, m_plane);
  // Pixel distances do not change inside the block; a squared distance to the ray grows at most by
  // the squared size of the inverse, so the bound lets through every point that can win outside
  // (TakeResultFrom compares again).
  if (!IsScreenMode() && m_bestDistance < DBL_MAX) {
    // The sum of squared elements is an upper bound. If m halves sizes, the inverse doubles them
    // and the sum is 12, while a squared distance of 1 really grows to 4.
    double size = 0;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) size += n.m[row][col] * n.m[row][col];
    m_bestDistance *= size;
  }
  m_blockMatrix = m;
  // Inner matrix first, outer second: the product takes points of a nested block straight to the
  // outermost frame, where projection happens.
  if (outer.m_hasBlockMatrix) m_blockMatrix *= outer.m_blockMatrix;
  m_hasBlockMatrix = !m_blockMatrix.IsEqualTol(CMat4x4::Identity, kEpsilon);
}

bool CFindRefPoint::IsScreenMode() const { return (m_paneFlags & kPanePerspective) != 0; }

bool CFindRefPoint::Measure(const CVector& p, double& distance) const {
  if (IsScreenMode()) {
    CVector q = p;
    if (m_hasBlockMatrix) q.TransformPoint(m_blockMatrix);
    double x = 0, y = 0, z = 0;
    if (!ProjectToWindowExact(q.x, q.y, q.z, x, y, z)) return false;
    // A window depth of 1 or more lies at or beyond the far plane.
    if (z >= 1 || IsWithin(z, 1, kEpsilon)) return false;
    const double dx = x - m_cursor.x, dy = y - m_cursor.y;
    distance = dx * dx + dy * dy;
    return std::isfinite(distance);
  }
  const CVector ray = m_rayEnd - m_rayStart;
  const double length2 = ray.Dot(ray);
  // Without a usable ray all points measure 0, and the choice falls to the tie rules in TestPoint.
  if (IsNearZero(length2)) {
    distance = 0;
    return true;
  }
  const CVector cross = (p - m_rayStart).CrossProduct(ray);
  // The cross product gives the distance to the endless line through the ray. For a ray along
  // (0,0,10) and an offset of (3,4,7) it is (40,-30,0), so 2500 / 100 = 25, the square of 5.
  distance = cross.Dot(cross) / length2;
  return true;
}

// Squared, so both sides of the plane count alike. The normal may have any length: plane
// (0,0,2,-6) and z = 5 give 16 / 4 = 4. Without a plane the result is 0 and the kind decides the
// tie.
double CFindRefPoint::PlaneDistance(const CVector& p) const {
  const double n2 = m_plane[0] * m_plane[0] + m_plane[1] * m_plane[1] + m_plane[2] * m_plane[2];
  if (IsNearZero(n2)) return 0;
  const double s = m_plane[0] * p.x + m_plane[1] * p.y + m_plane[2] * p.z + m_plane[3];
  return s * s / n2;
}

void CFindRefPoint::Keep(const CVector& p, double distance, WORD kind, void* object, int extra) {
  m_bestDistance = distance;
  m_bestPoint = p;
  m_bestKind = kind;
  m_bestObject = object;
  m_extra = extra;
}

// Insertion points beat all other kinds, and connection points all but insertion. Among the rest
// the smaller constant wins, so the numeric order of the kinds matters. An equal kind does not
// replace the one kept.
bool CFindRefPoint::IsPreferredKind(WORD k) const {
  const WORD b = m_bestKind;
  if (b == kRefInsertion || b == kRefConnection) return b == kRefConnection && k == kRefInsertion;
  return k == kRefInsertion || k == kRefConnection || k < b;
}

// Points behind one another along the ray measure the same distance, so ties are common there; the
// plane then picks the point nearest to it.
void CFindRefPoint::TestPoint(const CVector& p, WORD kind, void* object, int extra) {
  double d = 0;
  if (!Measure(p, d)) return;
  if (d < m_bestDistance - kEpsilon) {
    Keep(p, d, kind, object, extra);
    return;
  }
  // Ties in a perspective view keep the first candidate; along the ray the plane decides, then the kind.
  if (IsScreenMode() || !IsWithin(d, m_bestDistance, kEpsilon)) return;
  const double mine = PlaneDistance(p), best = PlaneDistance(m_bestPoint);
  if (mine < best - kEpsilon || (IsWithin(mine, best, kEpsilon) && IsPreferredKind(kind)))
    Keep(p, d, kind, object, extra);
}

void CFindRefPoint::TakeResultFrom(const CFindRefPoint& inner, const CMat4x4& m) {
  if (inner.m_bestKind == kRefNone) return;
  CVector p = inner.m_bestPoint;
  p.TransformPoint(m);
  double d = 0;
  // Measured again in this frame, because the distance inside may be scaled. Equal distances keep
  // the outer result, and the negated comparison turns away NaN as well.
  if (!Measure(p, d) || !(d < m_bestDistance - kEpsilon)) return;
  Keep(p, d, inner.m_bestKind, inner.m_bestObject, inner.m_extra);
}

void CFindRefPoint::TestPoints(const CVector* points, int count) {
  for (int i = 0; i < count; ++i) TestPoint(points[i], kRefEnd, nullptr);
}

void CFindRefPoint::TestSegment(const CVector& a, const CVector& b) {
  // The pixel test is a quick reject that needs outer coordinates, so it is skipped inside a
  // placed block, where a and b are in block coordinates.
  if (!m_hasBlockMatrix) {
    POINT pa{}, pb{};
    if (!ProjectedPixel(a, pa) || !ProjectedPixel(b, pb) || !HitTestScreenSegment(m_cursor, m_tolerance, pa, pb)) return;
  }
  CVector foot;
  if (GetPerpendicularFoot(m_reference, a, b, foot, !(m_modeBits & kRefFeetBeyondEdges)))
    TestPoint(foot, kRefPerpendicular, nullptr);
}

// Solves for the closest approach of two endless lines. The parameter s is not clamped, so the
// point may lie beyond a or b. For a = (0,0,0), b = (4,0,0) and a ray from (1,0,5) to (1,0,-5), s
// = 400 / 1600 = 0.25 and the point is (1,0,0).
void CFindRefPoint::TestSegmentClosestToRay(const CVector& a, const CVector& b) {
  if (a == b || m_rayStart == m_rayEnd) return;
  const CVector u = b - a, v = m_rayEnd - m_rayStart, w = a - m_rayStart;
  const double uu = u.Dot(u), uv = u.Dot(v), vv = v.Dot(v);
  const double det = uu * vv - uv * uv;
  // Zero for lines parallel to the ray, which have no single closest point.
  if (IsNearZero(det)) return;
  const double s = (uv * v.Dot(w) - vv * u.Dot(w)) / det;
  TestPoint(a + u * s, kRefNearest, nullptr);
}

void CFindRefPoint::TestPolylineMidPoints(const CVector* points, int count, bool closed) {
  const int segments = SegmentCount(count, closed);
  for (int i = 0; i < segments; ++i) TestPoint((points[i] + points[(i + 1) % count]) * 0.5, kRefMid, nullptr);
}

void CFindRefPoint::TestPolylineSegments(const CVector* points, int count, bool closed) {
  const int segments = SegmentCount(count, closed);
  for (int i = 0; i < segments; ++i) TestSegment(points[i], points[(i + 1) % count]);
  CVector foot;
  // A closed outline also offers the foot on its face, without the cursor test that its edges go
  // through.
  if (closed && m_reference.IsInPolygon3D(points, count, foot)) TestPoint(foot, kRefPerpendicular, nullptr);
}

// Bit 0x1 asks for end points, 0x2 for midpoints; one bit of kEdgeFlags is enough for the
// perpendicular feet.
void CFindRefPoint::TestPolyline(const CVector* points, int count, bool closed) {
  if (m_snapFlags & 0x1) TestPoints(points, count);
  if (m_snapFlags & 0x2) TestPolylineMidPoints(points, count, closed);
  if (m_snapFlags & kEdgeFlags) TestPolylineSegments(points, count, closed);
}

void CFindRefPoint::TestPolylineEndPoints(const CVector* base, const CVector* top, int count) {
  for (int i = 0; i < count; ++i) {
    TestPoint(base[i], kRefEnd, nullptr);
    if (top) TestPoint(top[i], kRefEnd, nullptr);
  }
}

void CFindRefPoint::TestExtrusionMidPoints(const CVector* base, const CVector* top, int count, bool closed) {
  const int segments = SegmentCount(count, closed);
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % count;
    TestPoint((base[i] + base[j]) * 0.5, kRefMid, nullptr);
    if (!top) continue;
    TestPoint((top[i] + top[j]) * 0.5, kRefMid, nullptr);
    TestPoint((base[i] + top[i]) * 0.5, kRefMid, nullptr);
  }
}

void CFindRefPoint::TestExtrusionEdges(const CVector* base, const CVector* top, int count, bool closed) {
  TestPolylineSegments(base, count, closed);
  if (!top) return;
  TestPolylineSegments(top, count, closed);
  for (int i = 0; i < count; ++i) TestSegment(base[i], top[i]);
  const int segments = SegmentCount(count, closed);
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % count;
    CVector foot;
    // The corners go round the side face, up one vertical and down the other; base, base, top, top
    // in index order would cross over.
    if (m_reference.IsInQuad3D(base[i], base[j], top[j], top[i], foot)) TestPoint(foot, kRefPerpendicular, nullptr);
  }
}

void CFindRefPoint::TestExtrusion(const CVector* base, const CVector* top, int count, bool closed) {
  if (m_snapFlags & 0x1) TestPolylineEndPoints(base, top, count);
  if (m_snapFlags & 0x2) TestExtrusionMidPoints(base, top, count, closed);
  if (m_snapFlags & kEdgeFlags) TestExtrusionEdges(base, top, count, closed);
}

// Does not look at m_snapFlags, so the caller decides whether intersections are wanted.
void CFindRefPoint::TestSegmentIntersections(const CVector& a, const CVector& b, const CVector* base,
                                             const CVector* top, int count, bool closed) {
  ForEachEdge(base, top, count, closed, [&](const CVector& c, const CVector& d) {
    CVector crossing;
    if (GetSegmentsIntersection(crossing, a, b, c, d, kIntersectionTolerance))
      TestPoint(crossing, kRefIntersection, nullptr);
  });
}

// Tests each edge of one shape against each of the other: two closed extrusions of four points
// have 12 edges each, which makes 144 tests.
void CFindRefPoint::TestPolylinePairSegments(const CVector* base1, const CVector* top1, int count1, bool closed1,
                                             const CVector* base2, const CVector* top2, int count2, bool closed2) {
  ForEachEdge(base1, top1, count1, closed1, [&](const CVector& a, const CVector& b) {
    TestSegmentIntersections(a, b, base2, top2, count2, closed2);
  });
}
