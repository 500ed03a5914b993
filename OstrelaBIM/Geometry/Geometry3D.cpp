/*
 * Answers questions about points, lines, segments and planar polygons in space: normals,
 * collinearity, crossings, projections and containment. AreCollinear and InBox carry the exact
 * segment tests, and ClosestPoints is the core of the line and segment crossings. Containment in a
 * polygon or quad is decided in 2D: a CMat4x4 built on the polygon's plane flattens the points,
 * and the planar routines do the rest. The polygon normal routines fall back to +Z below three
 * points. Arc division points also depend on the shared CMat4x4::ArcPlacement, which must be set
 * before they are asked for.
 */
#include "OstrelaBIM/Geometry/Geometry3D.h"

#include <cmath>
#include <new>
#include <vector>

#include "OstrelaBIM/Geometry/Planar2D.h"

namespace {

bool IsNullCross(const CVector& v) { return IsNearZero(v.x) && IsNearZero(v.y) && IsNearZero(v.z); }

bool InBox(const CVector& p, const CVector& a, const CVector& b, double t) {
  return IsWithinRange(p.x, std::min(a.x, b.x), std::max(a.x, b.x), t) &&
         IsWithinRange(p.y, std::min(a.y, b.y), std::max(a.y, b.y), t) &&
         IsWithinRange(p.z, std::min(a.z, b.z), std::max(a.z, b.z), t);
}

// Sums over the edges, including the closing one from the last point to the first, so concave
// outlines and collinear corners need no special case. The sum is twice the enclosed area along
// the normal: the unit square (0,0), (1,0), (1,1), (0,1) gets n.z = 2 from its third edge alone,
// hence +Z for counter-clockwise order and -Z for the reverse.
template <typename PointAt>
CVector NewellNormal(int count, PointAt at) {
  CVector n(0, 0, 0);
  for (int i = 0; i < count; ++i) {
    const CVector& a = at(i);
    const CVector& b = at(i + 1 == count ? 0 : i + 1);
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  n.Normalize();
  return n;
}

// End test shared by the point-on-segment routines when the ends are excluded.
bool IsNotAnEnd(const CVector& p, const CVector& a, const CVector& b) { return !(p == a) && p != b; }

}  // namespace

bool AreCollinear(const CVector& a, const CVector& b, const CVector& c) {
  return IsNullCross((b - a).CrossProduct(c - a));
}

CVector GetPolygonNormal(const CVectorPtrArray& points) {
  if (points.GetSize() < 3) return CVector::AxisZ;
  return NewellNormal(int(points.GetSize()), [&points](int i) -> const CVector& { return *points[i]; });
}

CVector GetVectorArrayNormal(const CVector* points, int count) {
  if (count < 3) return CVector(0, 0, 1);
  return NewellNormal(count, [points](int i) -> const CVector& { return points[i]; });
}

// The direction comes from a single triple, so at a reflex corner it can be opposite to the Newell
// normal. If the first two points coincide, no triple qualifies and the result is +Z.
CVector GetPolygonPlaneNormal(const CVectorPtrArray& points) {
  if (points.GetSize() < 3) return CVector(0, 0, 1);
  const CVector& p0 = *points[0];
  const CVector& p1 = *points[1];
  for (INT_PTR i = 2; i < points.GetSize(); ++i)
    if (!AreCollinear(p0, p1, *points[i])) return p0.GetNormal(p1, *points[i]);
  return CVector(0, 0, 1);
}

CVector GetPointsNormal(const CVector* points, int count) {
  if (count <= 2) return CVector(0, 0, 1);
  const CVector& p0 = points[0];
  // Moves past copies of the first point, since a zero-length first edge would make every triple
  // look collinear.
  int second = 1;
  while (second < count && points[second] == p0) ++second;
  if (second >= count) return CVector(0, 0, 1);
  for (int i = second + 1; i < count; ++i)
    if (!AreCollinear(p0, points[second], points[i])) return p0.GetNormal(points[second], points[i]);
  return CVector(0, 0, 1);
}

void CVector::SetPlaneNormal(const CVector& p1, const CVector& p2, const CVector& p3) {
  *this = (p2 - p1).CrossProduct(p3 - p2);
  w = 0.0;
  // For collinear points x and y are already near zero, so setting z alone is enough to give +Z.
  if (IsNullCross(*this)) z = 1.0;
  else Normalize();
}

void CVector::SetPolygonNormal(const CVectorPtrArray& points) {
  if (points.GetSize() >= 3) {
    const CVector& p0 = *points[0];
    const CVector& p1 = *points[1];
    for (INT_PTR i = 2; i < points.GetSize(); ++i) {
      if (!AreCollinear(p0, p1, *points[i])) {
        SetPlaneNormal(p0, p1, *points[i]);
        return;
      }
    }
  }
  x = 0.0;
  y = 0.0;
  z = 1.0;
  w = 0.0;
}

int CVector::GetPlaneEquation(const CVector& p2, const CVector& p3, double out[4]) const {
  CVector n = (p2 - *this).CrossProduct(p3 - p2);
  n.Normalize();
  out[0] = n.x;
  out[1] = n.y;
  out[2] = n.z;
  // Makes this point satisfy the equation: (0,0,5), (1,0,5), (0,1,5) give the normal (0,0,1) and a
  // last term of -5.
  out[3] = -n.Dot(*this);
  return 1;
}

double PlaneSlopeAngle(const CVector& normal) {
  CVector n = normal;
  n.Normalize();
  if (n.z < -kEpsilon) n = n.Negated();
  if (n.IsEqual(CVector(0, 0, 1), kEpsilon)) return 0.0;
  const double horizontal = std::hypot(n.x, n.y), length = n.Length();
  if (IsNearZero(horizontal * length)) return kHalfPi;
  // This is the sine of the slope, so kHalfPi - acos(c) is the slope itself. A normal (1,0,1)
  // gives c = 0.707 and pi/4; a horizontal normal gives c = 1 and pi/2.
  const double c = horizontal / length;
  if (c > 1.0) return kHalfPi;
  if (c < -1.0) return -kHalfPi;
  return kHalfPi - std::acos(c);
}

bool ArePointsCollinear(const CVectorPtrArray& points) {
  const INT_PTR count = points.GetSize();
  if (count <= 2) return true;
  const CVector& p0 = *points[0];
  // The line needs a second point that differs from p0; when all points are equal there is none,
  // and they count as collinear.
  INT_PTR q = 1;
  while (q < count && *points[q] == p0) ++q;
  if (q >= count) return true;
  for (INT_PTR i = q; i < count; ++i)
    if (!AreCollinear(p0, *points[q], *points[i])) return false;
  return true;
}

bool CVector::IsCollinear(const CVector& p1, const CVector& p2) const { return AreCollinear(p1, p2, *this); }

bool IsPointNearLine(const CVector& p, double distance, const CVector& p1, const CVector& p2) {
  const double d = p.DistanceToLine(p1, p2);
  // A distance equal to the limit counts as near, even when rounding puts it slightly above.
  return IsWithin(d, distance, kEpsilon) || d < distance;
}

bool CVector::IsStraightWithin(const CVector& p2, const CVector& p3, double angleTolerance) const {
  const double angle = (p2 - *this).GetAngle(p3 - p2);
  return angle >= -angleTolerance && angle <= angleTolerance;
}

bool CVector::IsOnPositiveSide(const CVector& base, const CVector& normal) const {
  // The receiver is taken as an offset from base, not as a position: the point compared is *this +
  // base. A point on the plane within the tolerance is not on the positive side.
  const double side = (*this + base).Dot(normal) - base.Dot(normal);
  return !IsNearZero(side) && side > 0.0;
}

// Both tests are needed. For a = (0,0,0) and b = (2,2,0) the point (2,0,0) lies in the box but is
// not collinear, while (3,3,0) is collinear but outside the box. If a equals b, the collinearity
// test passes for any p and the box alone decides.
bool IsPointOnSegment(const CVector& p, const CVector& a, const CVector& b, bool includeEnds) {
  if (!AreCollinear(a, b, p)) return false;
  if (!InBox(p, a, b, kEpsilon)) return false;
  return includeEnds || IsNotAnEnd(p, a, b);
}

bool IsPointOnSegmentEx(const CVector& p, const CVector& a, const CVector& b, bool includeEnds, double precision) {
  if (!InBox(p, a, b, precision)) return false;
  if (!IsPointNearLine(p, precision, a, b)) return false;
  return includeEnds || IsNotAnEnd(p, a, b);
}

// Collinearity is not tested, so on a slanted segment the answer means "between the ends" only for
// a point already known to lie on the line.
bool IsPointInsideSegmentBox(const CVector& p, const CVector& a, const CVector& b) {
  return InBox(p, a, b, kEpsilon) && IsNotAnEnd(p, a, b);
}

bool CVector::SetLinePlaneIntersection(const CVector& p1, const CVector& p2, const double plane[4]) {
  const CVector n(plane[0], plane[1], plane[2]);
  const CVector d = p2 - p1;
  const double e = n.Dot(d);
  // Written as a negated comparison so that a NaN is rejected along with a line parallel to the
  // plane.
  if (!(std::fabs(e) > kEpsilon)) return false;
  // Solves n.(p1 + t*d) + plane[3] = 0. From (0,0,0) to (0,0,2) with the plane z = 3, e is 2 and t
  // = 1.5: t is not limited to 0..1, so the crossing may lie beyond p2.
  const double t = -(n.Dot(p1) + plane[3]) / e;
  x = p1.x + t * d.x;
  y = p1.y + t * d.y;
  z = p1.z + t * d.z;
  return true;
}

namespace {
// Closest points of the infinite lines p1-p2 and p3-p4; false when they are parallel.
bool ClosestPoints(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4, CVector& pa,
                   CVector& pb) {
  const CVector p21 = p2 - p1, p43 = p4 - p3, p13 = p1 - p3;
  const double d1343 = p13.Dot(p43), d4321 = p43.Dot(p21), d1321 = p13.Dot(p21);
  const double d4343 = p43.Dot(p43), d2121 = p21.Dot(p21);
  // Equals the squared length of p21 x p43, so it vanishes for parallel lines and also when either
  // pair of points coincides. A nonzero value therefore guarantees that d4343 can be divided by
  // below.
  const double denom = d2121 * d4343 - d4321 * d4321;
  if (IsNearZero(denom)) return false;
  // mua and mub are the positions along p1-p2 and p3-p4 at which pa - pb is perpendicular to both
  // lines. For (0,0,0)-(2,0,0) and (1,1,0)-(1,3,0) they are 0.5 and -0.5, and both points come out
  // as (1,0,0).
  const double mua = (d1343 * d4321 - d1321 * d4343) / denom;
  const double mub = (d1343 + mua * d4321) / d4343;
  pa = p1 + p21 * mua;
  pb = p3 + p43 * mub;
  return true;
}
}  // namespace

bool GetLinesClosestPoints(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4, CVector& pa,
                           CVector& pb) {
  if ((p4 - p3).IsNull() || (p2 - p1).IsNull()) return false;
  // Working in locals leaves pa and pb untouched on failure and lets them be the same objects as
  // input points.
  CVector a, b;
  if (!ClosestPoints(p1, p2, p3, p4, a, b)) return false;
  pa = a;
  pb = b;
  return true;
}

bool GetSegmentsIntersection(CVector& out, const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4,
                             double t) {
  if ((p4 - p3).IsEqual(CVector::Origin, t) || (p2 - p1).IsEqual(CVector::Origin, t)) return false;
  CVector pa, pb;
  if (!ClosestPoints(p1, p2, p3, p4, pa, pb)) return false;
  // The lines pass each other at a distance when their closest points differ by more than t.
  if (!pa.IsEqual(pb, t)) return false;
  // pa lies on the first line and practically on the second, so being inside both boxes places it
  // within both segments. The box tolerance stays kEpsilon whatever t is.
  if (!InBox(pa, p1, p2, kEpsilon) || !InBox(pa, p3, p4, kEpsilon)) return false;
  out.x = pa.x;
  out.y = pa.y;
  out.z = pa.z;
  return true;
}

// Works as GetSegmentsIntersection but without the box tests, so the crossing may lie outside the
// given points. The receiver changes only on success.
bool CVector::SetLinesIntersection(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4,
                                   double t) {
  if ((p4 - p3).IsEqual(CVector::Origin, t) || (p2 - p1).IsEqual(CVector::Origin, t)) return false;
  CVector pa, pb;
  if (!ClosestPoints(p1, p2, p3, p4, pa, pb)) return false;
  if (!pa.IsEqual(pb, t)) return false;
  x = pa.x;
  y = pa.y;
  z = pa.z;
  return true;
}

bool SegmentsIntersect3D(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4) {
  CVector crossing;
  // Segments on one line have to be handled first, because ClosestPoints rejects parallel lines.
  if (AreCollinear(p1, p2, p3) && AreCollinear(p1, p2, p4)) return DoCollinearSegmentsOverlap(p1, p2, p3, p4);
  return GetSegmentsIntersection(crossing, p1, p2, p3, p4, kEpsilon);
}

bool DoCollinearSegmentsOverlap(const CVector& p, const CVector& q, const CVector& r, const CVector& t) {
  if (!AreCollinear(r, t, q) || !AreCollinear(r, t, p)) return false;
  const double u = q.Distance(p), v = t.Distance(r);
  // The largest distance between ends of different segments stays below the sum of the lengths
  // only when they overlap. On one axis, 0-4 and 3-6 give 6 < 7, an overlap; 0-4 and 4-6 give 6 =
  // 6, which is mere contact and yields false.
  const double d = std::max({r.Distance(q), t.Distance(q), r.Distance(p), t.Distance(p)});
  return d < u + v && !IsWithin(d, u + v, kEpsilon);
}

bool GetPerpendicularFoot(const CVector& p, const CVector& a, const CVector& b, CVector& foot, bool segmentOnly) {
  const CVector ab = b - a;
  const double l2 = ab.Dot(ab);
  if (IsNearZero(l2) || !(l2 > 0.0)) return false;
  // Measured from b back towards a: 0 is b and 1 is a. For a = (0,0,0), b = (4,0,0), p = (1,5,0)
  // it is 12/16 = 0.75, so foot.x = 4 - 3 = 1.
  const double t = (b - p).Dot(ab) / l2;
  foot.x = b.x - t * ab.x;
  foot.y = b.y - t * ab.y;
  foot.z = b.z - t * ab.z;
  // The foot has been written even when this returns false for lying outside the segment.
  return !segmentOnly || InBox(foot, a, b, kEpsilon);
}

int ProjectPointOntoPlane(const CVector& p, const double plane[4], CVector& out) {
  const double a = plane[0], b = plane[1], c = plane[2], d = plane[3];
  if (IsNearZero(a * p.x + b * p.y + c * p.z + d)) {
    if (&out != &p) out = p;
    return 1;
  }
  // Any point of the plane can serve as origin; this takes the one on a coordinate axis whose
  // coefficient is not zero. For (0,0,2,-10) it is (0,0,5).
  CVector origin(0, 0, 0);
  if (!IsNearZero(c)) origin = CVector(0, 0, -d / c);
  else if (!IsNearZero(b)) origin = CVector(0, -d / b, 0);
  else if (!IsNearZero(a)) origin = CVector(-d / a, 0, 0);
  CVector n(a, b, c);
  n.Normalize();
  CMat4x4 m;
  m.SetWorldToOCS(origin, n);
  // Read completely before out is written, so p and out may be the same object.
  const CVector local = p * m;
  const double w = out.w;
  out = CVector(local.x, local.y, 0.0);
  out.w = w;
  m.Invert();
  out = out * m;
  return 1;
}

bool CVector::IsInPolygon3D(const CVector* vertices, int count, CVector& out) const {
  if (count <= 2) return false;
  CMat4x4 m;
  // With a vertex as origin, the polygon's plane becomes local z = 0 and dropping z loses nothing
  // of the polygon.
  m.SetWorldToOCS(vertices[0], GetVectorArrayNormal(vertices, count));
  std::vector<double> flat;
  try {
    flat.resize(std::size_t(count) * 2);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (int i = 0; i < count; ++i) vertices[i].Transform2D(m, &flat[std::size_t(i) * 2]);
  double local[2];
  Transform2D(m, local);
  if (!IsPointInPolygon2D(local[0], local[1], flat.data(), count)) return false;
  // The tested point's own height over the plane was dropped, so out is its projection onto the
  // plane. It is written only when the point is inside.
  out = CVector(local[0], local[1], 0.0) * m.GetInverse();
  out.w = 1.0;
  return true;
}

bool CVector::IsInQuad3D(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4,
                         CVector& out) const {
  const CVector corners[4] = {p1, p2, p3, p4};
  return IsInPolygon3D(corners, 4, out);
}

// Only the corners of a are tested, which is sufficient as long as b is convex. The plane comes
// from the first three corners of b.
bool IsQuadInsideQuad(const CVector* const a[4], const CVector* const b[4], double t) {
  CMat4x4 m;
  m.SetWorldToOCS(*b[0], b[0]->GetNormal(*b[1], *b[2]));
  double localA[8], localB[8];
  for (int i = 0; i < 4; ++i) {
    const CVector p = *a[i] * m;
    if (!IsWithin(p.z, 0.0, t)) return false;
    localA[2 * i] = p.x;
    localA[2 * i + 1] = p.y;
    const CVector q = *b[i] * m;
    localB[2 * i] = q.x;
    localB[2 * i + 1] = q.y;
  }
  for (int i = 0; i < 4; ++i) {
    const double x = localA[2 * i], y = localA[2 * i + 1];
    // The second test admits corners that lie on or just outside the border of b, up to t.
    if (!IsPointInPolygon2D(x, y, localB, 4) && !IsPointNearPolyline2D(x, y, localB, 4, true, t)) return false;
  }
  return true;
}

int InsertPointAlongDirection(CVector* p, CVectorPtrArray& points, const CVector& d) {
  // A point equal to p is already listed, so p is not stored.
  for (CVector* element : points)
    if (*element == *p) return 1;
  const double dLength = d.Length();
  for (INT_PTR j = 0; j < points.GetSize(); ++j) {
    const CVector v = *p - *points[j];
    const double lengths = v.Length() * dLength;
    if (IsNearZero(lengths)) continue;
    const double c = v.Dot(d) / lengths;
    if (c > 1.0) continue;
    // An angle above a right angle means points[j] lies ahead of p. With d = (1,0,0), elements at
    // x = 0 and 5 and p at x = 3, the first gives c = 1 and the second c = -1, so p goes in at
    // index 1. This relies on the list being ordered along d already.
    if (c < -1.0 || std::acos(c) > kHalfPi) {
      points.InsertAt(j, p);
      return 1;
    }
  }
  points.Add(p);
  return 1;
}

void GetArcDivisionPoint(CVector& out, double cx, double cy, double z, double r, int i, double step) {
  // Angles are counted from zero, so a start angle has to be part of ArcPlacement. With a step of
  // pi/2, i = 0 gives pi/4.
  const double theta = (i + 0.5) * step;
  double p[3] = {cx + r * CosExact(theta), cy + r * SinExact(theta), z};
  CMat4x4::ArcPlacement.TransformPoint3(p);
  out = CVector(p[0], p[1], p[2]);
}
