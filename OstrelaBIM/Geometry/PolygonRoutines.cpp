/*
 * Works on outlines held as flat arrays, keeping no state between calls, so every routine can be
 * called alone and in any order. The chord, overlap and crossing tests all go through one
 * edge-against-edge solution, CrossEdges wrapped by EdgesMeet, which yields parameters along the
 * two edges, from which the caller works out the crossing point. Cleaning and reversing routines
 * write into the caller's array and return a new count or a status, whereas densifying may free
 * that array and put a larger one in its place. The spline sampler builds its knots first and then
 * sums recursive basis weights. Return codes differ: the two defect searches give 0 when they find
 * something, the overlap tests give 1.
 */
#include "OstrelaBIM/Geometry/PolygonRoutines.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Planar2D.h"

namespace {

// Must stay exactly two doubles in the order x, y, because several routines below lay it over the
// caller's flat coordinate array with a cast.
struct Point2D {
  double x, y;
};

// The index wraps, so asking for i + 1 at the last point gives the first and closes the outline.
// The count must be above 0, as it is the divisor.
Point2D At(const double* points, int count, int i) {
  const int k = i % count;
  return {points[2 * k], points[2 * k + 1]};
}

// The slack applies to the parameter, not to a distance, so in length it grows with the edge.
bool IsInUnitRange(double t) { return IsWithinRange(t, 0.0, 1.0, kEpsilon); }

// Parameters s along A -> B and t along C -> D of the crossing of the two lines; false when the
// cross determinant lies within the tolerance of 0 (parallel).
bool CrossEdges(Point2D a, Point2D b, Point2D c, Point2D d, double tolerance, double& s, double& t) {
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double fx = d.x - c.x, fy = d.y - c.y;
  // The determinant is the product of both lengths and the sine of the angle between them, so
  // short edges reach the tolerance sooner than long ones. Example: (0,0) to (4,0) against (1,-1)
  // to (1,1) gives det 8, s = 2 / 8 = 0.25 and t = 4 / 8 = 0.5, which is the point (1,0).
  const double det = ex * fy - ey * fx;
  if (IsWithin(det, 0.0, tolerance)) return false;
  const double gx = c.x - a.x, gy = c.y - a.y;
  s = (gx * fy - gy * fx) / det;
  t = (gx * ey - gy * ex) / det;
  return true;
}

// Both edges meet within their ends.
bool EdgesMeet(Point2D a, Point2D b, Point2D c, Point2D d, double tolerance, double& s) {
  double t = 0;
  return CrossEdges(a, b, c, d, tolerance, s, t) && IsInUnitRange(s) && IsInUnitRange(t);
}

// Compares x and y separately, so the neighbourhood is a square and not a circle.
bool IsNear(Point2D p, Point2D q, double tolerance) {
  return IsWithin(p.x, q.x, tolerance) && IsWithin(p.y, q.y, tolerance);
}

// Inside by the even-odd rule and farther than the tolerance from the boundary.
bool IsStrictlyInside(Point2D p, const double* polygon, int count, double tolerance) {
  return IsPointInPolygon2D(p.x, p.y, polygon, count) &&
         !IsPointNearPolyline2D(p.x, p.y, polygon, count, true, tolerance);
}

}  // namespace

double GetPolygon3DSignedArea(const CVectorPtrArray& points) {
  const int count = int(points.GetSize());
  if (count < 3) return 0.0;
  CVector normal = GetPolygonPlaneNormal(points);
  // Fixing the side from which the polygon is seen lets the sign tell the direction of its points.
  // A normal that turned round with the points would give both directions the same sign.
  if (normal.z < -kEpsilon || (IsNearZero(normal.z) && normal.y < -kEpsilon)) normal = normal.Negated();
  CMat4x4 toLocal;
  toLocal.SetWorldToOCS(CVector::Origin, normal);
  std::vector<Point2D> local(count);
  for (int i = 0; i < count; ++i) {
    CVector p = *points[i];
    p.TransformPoint(toLocal);
    // The local z can go: points of one plane share it, and the plane's distance from the origin
    // does not change the area.
    local[i] = {p.x, p.y};
  }
  double area = 0.0;
  for (int i = 0; i < count; ++i) {
    const Point2D& p = local[i];
    const Point2D& q = local[(i + 1) % count];
    area += (q.x - p.x) * (q.y + p.y) / 2.0;
  }
  return area;
}

double Compute3DPointsSignedArea(const double* xyz, int count) {
  std::vector<CVector> vectors;
  vectors.reserve(std::max(count, 0));
  for (int i = 0; i < count; ++i) vectors.emplace_back(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
  CVectorPtrArray pointers;
  // Addresses are taken only once the vector is full, since a later growth would move its
  // elements.
  for (CVector& v : vectors) pointers.Add(&v);
  return GetPolygon3DSignedArea(pointers);
}

double SignedArea2D(const double* points, int count) {
  if (count < 3) return 0.0;
  double area = 0.0;
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    // Twice the trapezoid under each edge; the halving comes at the end. The unit square (0,0),
    // (1,0), (1,1), (0,1) adds 0, 0, -2 and 0, so its area is -1.
    area += (points[2 * j] - points[2 * i]) * (points[2 * j + 1] + points[2 * i + 1]);
  }
  return area / 2;
}

int InsertSortedUnique(std::vector<double>& values, double value) {
  // A line through a corner meets both edges there at the same distance. Merging these hits lets
  // GetPolygonChord2D take the second entry as a different point of the boundary.
  const auto near = std::find_if(values.begin(), values.end(), [&](double v) { return IsWithin(v, value, kEpsilon); });
  if (near != values.end()) return 1;
  values.insert(std::upper_bound(values.begin(), values.end(), value), value);
  return 1;
}

int GetPolygonChord2D(double px, double py, double dx, double dy, const double* polygon, int count, double& forward,
                      double& backward) {
  if (count < 1) return 0;
  constexpr double kReach = 1e6;
  constexpr double kParallel = DBL_EPSILON;  // 2^-52
  const Point2D p{px, py};
  // The line is tested as two segments starting at P, one each way, so distances are never
  // negative and a boundary farther than 1e6 is not found.
  const Point2D ahead{px + kReach * dx, py + kReach * dy};
  const Point2D behind{px - kReach * dx, py - kReach * dy};
  std::vector<double> forwardHits, backwardHits;
  for (int i = 0; i < count; ++i) {
    const Point2D a = At(polygon, count, i), b = At(polygon, count, i + 1);
    for (const auto& [end, hits] : {std::pair{ahead, &forwardHits}, std::pair{behind, &backwardHits}}) {
      double s = 0;
      if (!EdgesMeet(a, b, p, end, kParallel, s)) continue;
      const double x = a.x + s * (b.x - a.x), y = a.y + s * (b.y - a.y);
      InsertSortedUnique(*hits, std::hypot(x - px, y - py));
    }
  }
  // Leaves forward and backward unwritten.
  if (forwardHits.empty() || backwardHits.empty()) return 0;
  double f = forwardHits[0], b = backwardHits[0];
  if (IsNearZero(f) && IsWithin(f, b, kEpsilon)) {
    // P lies on the boundary: take the side of the polygon the line enters.
    const bool severalForward = forwardHits.size() > 1, severalBackward = backwardHits.size() > 1;
    if (!severalForward && severalBackward) {
      f = 0;
      b = backwardHits[1];
    } else if (!severalForward) {
      f = b = 0;
    } else if (!severalBackward) {
      // Example: P = (0,2) on the left side of a square 4 wide, direction (1,0). The hits are 0
      // and 4 ahead and only 0 behind, so the chord runs from 0 to 4.
      f = forwardHits[1];
      b = 0;
    } else {
      // The boundary is met again on both sides, so the middle of each first stretch is tested for
      // lying inside. The stretch behind wins when both do; when neither does, both distances stay
      // near 0.
      const double b2 = backwardHits[1], f2 = forwardHits[1];
      const double bx = px - dx * (b2 - b) / 2, by = py - dy * (b2 - b) / 2;
      const double fx = px + dx * (f2 - f) / 2, fy = py + dy * (f2 - f) / 2;
      if (IsPointInPolygon2D(bx, by, polygon, count)) {
        f = 0;
        b = b2;
      } else if (IsPointInPolygon2D(fx, fy, polygon, count)) {
        f = f2;
        b = 0;
      }
    }
  }
  forward = f;
  backward = -b;
  return 1;
}

int Test2DPolygonsOverlap(const double* a, int countA, const double* b, int countB, double& x, double& y) {
  constexpr double kTolerance = 0.001;
  const auto witness = [&](Point2D p) {
    x = p.x;
    y = p.y;
    return 1;
  };
  for (int i = 0; i < countA; ++i) {
    const Point2D a0 = At(a, countA, i), a1 = At(a, countA, i + 1);
    // A corner resting on the other outline is within the tolerance of it and so is no witness. x
    // and y are written only together with a result of 1.
    if (IsStrictlyInside(a0, b, countB, kTolerance)) return witness(a0);
    for (int j = 0; j < countB; ++j) {
      const Point2D b0 = At(b, countB, j), b1 = At(b, countB, j + 1);
      if (IsStrictlyInside(b0, a, countA, kTolerance)) return witness(b0);
      double s = 0;
      if (!EdgesMeet(a0, a1, b0, b1, kTolerance, s)) continue;
      const Point2D cross{a0.x + s * (a1.x - a0.x), a0.y + s * (a1.y - a0.y)};
      // A crossing at the end of an edge may be a mere touch, so it proves no shared interior and
      // the search goes on.
      if (IsNear(cross, a0, kTolerance) || IsNear(cross, a1, kTolerance) || IsNear(cross, b0, kTolerance) ||
          IsNear(cross, b1, kTolerance))
        continue;
      return witness(cross);
    }
  }
  return 0;
}

int Test2DPolygonsIntersect(const double* a, int countA, const double* b, int countB) {
  // Bounds the cross determinant, not a distance: pairs of nearly parallel edges are passed over
  // and left to the corner tests.
  constexpr double kParallel = 0.001;
  for (int i = 0; i < countA; ++i) {
    const Point2D a0 = At(a, countA, i), a1 = At(a, countA, i + 1);
    if (IsPointInPolygon2D(a0.x, a0.y, b, countB)) return 1;
    for (int j = 0; j < countB; ++j) {
      const Point2D b0 = At(b, countB, j), b1 = At(b, countB, j + 1);
      if (IsPointInPolygon2D(b0.x, b0.y, a, countA)) return 1;
      double s = 0;
      if (EdgesMeet(a0, a1, b0, b1, kParallel, s)) return 1;
    }
  }
  return 0;
}

int DensifyPolyline(CVector*& points, int count, bool closed, double maximum) {
  if (count < 2 || maximum <= kEpsilon) return count;
  const int segments = closed ? count : count - 1;
  // Each segment's length, 0 for one that is never divided (vertical, or of no finite length).
  std::vector<double> lengths(std::size_t(segments), 0.0);
  double total = 0;
  for (int i = 0; i < segments; ++i) {
    const CVector& p = points[i];
    const CVector& q = points[(i + 1) % count];
    if (IsWithin(p.x, q.x, kEpsilon) && IsWithin(p.y, q.y, kEpsilon)) continue;
    const double length = p.Distance(q);
    if (!std::isfinite(length)) continue;
    lengths[std::size_t(i)] = length;
    total += length;
  }
  // A polyline too long for kMostDensifiedParts parts of the maximum is divided more coarsely,
  // so that its points stay bounded (a total past every double divides none).
  maximum = std::max(maximum, total / kMostDensifiedParts);
  // One entry per point, not per segment: the last point of an open polyline starts no segment and
  // keeps its 1.
  std::vector<int> parts(count, 1);
  int newCount = count;
  for (int i = 0; i < segments; ++i) {
    const double length = lengths[std::size_t(i)];
    if (length <= 1.25 * maximum + kEpsilon) continue;
    // With a maximum of 10, a length of 12 stays whole (at most 12.5), while 25 gives ceil(2.5) =
    // 3 parts and two new points. As the parts less one never exceed length / maximum, at most
    // kMostDensifiedParts points are added in all.
    parts[i] = int(std::ceil(length / maximum));
    newCount += parts[i] - 1;
  }
  if (newCount == count) return count;
  CVector* grown = new CVector[newCount];
  int k = 0;
  for (int i = 0; i < count; ++i) {
    const CVector& p = points[i];
    grown[k++] = p;
    if (i >= segments) continue;
    const CVector& q = points[(i + 1) % count];
    // Stops before q, which its own turn of the loop writes, or which is the first point when the
    // polyline is closed.
    for (int step = 1; step < parts[i]; ++step) grown[k++] = (p + (q - p) * (double(step) / parts[i])).CopyAsPoint();
  }
  // Any other pointer into the old array is invalid from here on.
  delete[] points;
  points = grown;
  return newCount;
}

int ReverseVectorArray(CVector* points, int count) {
  for (int i = 0, j = count - 1; i < j; ++i, --j) {
    std::swap(points[i].x, points[j].x);
    std::swap(points[i].y, points[j].y);
    std::swap(points[i].z, points[j].z);
  }
  return 1;
}

int Reverse2DPoints(double* points, int count, bool keepFirst) {
  if (count < 1) return 0;
  auto* pairs = reinterpret_cast<Point2D*>(points);
  // With keepFirst, A B C D becomes A D C B: the same closed outline from the same start, run the
  // other way.
  std::reverse(pairs + (keepFirst ? 1 : 0), pairs + count);
  return 1;
}

int RemoveRepeatedPoints2D(double* points, int count, double tolerance) {
  if (count < 1) return count;
  auto* pairs = reinterpret_cast<Point2D*>(points);
  int kept = 1;
  for (int i = 1; i < count; ++i)
    if (!IsNear(pairs[i], pairs[kept - 1], tolerance)) pairs[kept++] = pairs[i];
  return kept;
}

int SimplifyPolygon2D(double* polygon, int count) {
  if (count < 1) return count;
  auto* pairs = reinterpret_cast<Point2D*>(polygon);
  // Collected apart from the input, because each turn is measured between the original neighbours;
  // writing in place would alter the corners still to be judged.
  std::vector<Point2D> kept;
  for (int i = 0; i < count; ++i) {
    const Point2D p = pairs[(i + count - 1) % count], v = pairs[i], q = pairs[(i + 1) % count];
    const double ux = q.x - v.x, uy = q.y - v.y, wx = v.x - p.x, wy = v.y - p.y;
    const double lengths = std::hypot(ux, uy) * std::hypot(wx, wy);
    double turn = 0;
    if (!IsNearZero(lengths)) {
      const double c = (ux * wx + uy * wy) / lengths;
      // Rounding can push the cosine just past 1 or -1, where acos gives NaN. The comparison below
      // would then fail and drop even a full reversal of 180 degrees.
      turn = c > 1 ? 0 : c < -1 ? 180 : std::acos(c) * 180 / kPi;
    }
    if (turn > 2) kept.push_back(v);
  }
  if (int(kept.size()) < count) std::copy(kept.begin(), kept.end(), pairs);
  return int(kept.size());
}

int FindRepeatedPoint2D(const double* points, int count, double tolerance, double& x, double& y) {
  for (int i = 0; i < count; ++i) {
    const Point2D p = At(points, count, i);
    // Starting at i + 1 compares each pair once. A last point that repeats the first counts as a
    // repeat too.
    for (int j = i + 1; j < count; ++j) {
      if (!IsNear(p, At(points, count, j), tolerance)) continue;
      x = p.x;
      y = p.y;
      return 0;
    }
  }
  return 1;
}

int FindSelfIntersection2D(const double* polygon, int count, double tolerance, double& x, double& y) {
  for (int c = 0; c < count; ++c) {
    const Point2D c0 = At(polygon, count, c), c1 = At(polygon, count, c + 1);
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count, cNext = (c + 1) % count;
      // Neighbouring edges always meet at their common corner, so they are skipped by index. In a
      // quadrilateral, edge 0 is tested against edge 2 only, and a triangle has no pair to test.
      if (i == c || i == cNext || next == c || next == cNext) continue;
      double s = 0;
      if (!EdgesMeet(c0, c1, At(polygon, count, i), At(polygon, count, i + 1), tolerance, s)) continue;
      x = c0.x + s * (c1.x - c0.x);
      y = c0.y + s * (c1.y - c0.y);
      return 0;
    }
  }
  return 1;
}

int GetPolygonInteriorPoint2D(const double* polygon, int count, double& x, double& y) {
  if (count < 3) return 0;
  double minX = polygon[0], maxX = polygon[0], minY = polygon[1], maxY = polygon[1];
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, polygon[2 * i]);
    maxX = std::max(maxX, polygon[2 * i]);
    minY = std::min(minY, polygon[2 * i + 1]);
    maxY = std::max(maxY, polygon[2 * i + 1]);
  }
  x = (minX + maxX) / 2;
  y = (minY + maxY) / 2;
  if (IsPointInPolygon2D(x, y, polygon, count)) return 1;
  double best = -1;
  for (int i = 0; i < count; ++i) {
    const Point2D a = At(polygon, count, i);
    // Offsets from 2 to count - 2 leave out the outline's own edges.
    for (int offset = 2; offset <= count - 2; ++offset) {
      const Point2D b = At(polygon, count, i + offset);
      const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
      const double squared = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
      // Only the diagonal's middle is tested, and on equal lengths the first one stays. For the L
      // shape (0,0), (4,0), (4,1), (1,1), (1,4), (0,4) the box centre (2,2) is outside, as are the
      // middles of the longer diagonals; (0,0) to (4,1) then gives (2, 0.5).
      if (squared <= best + kEpsilon || !IsPointInPolygon2D(mx, my, polygon, count)) continue;
      best = squared;
      x = mx;
      y = my;
    }
  }
  return 1;
}

// Rounds down for negative values too: -2.5 gives -3, where a plain cast gives -2. The result must
// fit an int.
int FloorToInt(double value) { return int(std::floor(value)); }
int CeilToInt(double value) { return int(std::ceil(value)); }

void MakeOpenUniformKnots(int* knots, int n, int order) {
  // Fills n + order + 1 entries. For n = 4 and order 3 they are 0 0 0 1 2 3 3 3; the repeated ends
  // make the curve start and finish at the outer control points.
  for (int i = 0; i <= n + order; ++i) {
    if (i < order) knots[i] = 0;
    else if (i <= n) knots[i] = i - order + 1;
    else knots[i] = n - order + 2;
  }
}

double BSplineBasis(int i, int order, double t, const int* knots) {
  // The span is half open, so neighbouring spans never both count a knot. At the very last knot
  // every weight is therefore 0.
  if (order == 1) return (knots[i] <= t && t < knots[i + 1]) ? 1.0 : 0.0;
  double value = 0.0;
  // Repeated knots give a span of 0; leaving that term out counts it as 0 and avoids a division by
  // zero.
  if (const int span = knots[i + order - 1] - knots[i]; span != 0)
    value += (t - knots[i]) / span * BSplineBasis(i, order - 1, t, knots);
  if (const int span = knots[i + order] - knots[i + 1]; span != 0)
    value += (knots[i + order] - t) / span * BSplineBasis(i + 1, order - 1, t, knots);
  return value;
}

void BSplinePoint(int order, const CVector* controls, CVector& out, double t, const int* knots, int n) {
  // Cleared before the controls are read, so out must not be one of them.
  out = CVector();
  for (int i = 0; i <= n; ++i) {
    const double weight = BSplineBasis(i, order, t, knots);
    out.x += weight * controls[i].x;
    out.y += weight * controls[i].y;
    out.z += weight * controls[i].z;
  }
}

int EvaluateBSpline(int n, int order, const CVector* controls, CVector* out, int m) {
  if (order >= n + 2 || m < 1) return 0;
  std::vector<int> knots(n + order + 1);
  MakeOpenUniformKnots(knots.data(), n, order);
  const double range = n - order + 2;
  // The parameter runs evenly from 0: for n = 3, order 3 and m = 5 the range is 2 and t takes 0,
  // 0.5, 1 and 1.5. With m = 1 the loop is skipped, and with it the division by m - 1.
  for (int j = 0; j + 1 < m; ++j) BSplinePoint(order, controls, out[j], j * range / (m - 1), knots.data(), n);
  // Set directly, because all basis weights vanish at the end of the range and the sum would give
  // the origin.
  out[m - 1] = controls[n].CopyAsPoint();
  return 1;
}

int SolveQuadratic(double roots[2], double a, double b, double c) {
  if (a == 0) {
    if (b == 0) return 0;
    roots[0] = -c / b;
    return 1;
  }
  // The result tells how many entries of roots were written; the rest keep their old values. For
  // 1, -3, 2 the discriminant is 1 and the roots are 1 and 2.
  const double d = b * b - 4 * a * c;
  if (d < 0) return 0;
  if (d == 0) {
    roots[0] = -b / (2 * a);
    return 1;
  }
  roots[0] = (-b - std::sqrt(d)) / (2 * a);
  roots[1] = (-b + std::sqrt(d)) / (2 * a);
  return 2;
}

int GetBulgeArc(const CVector& p1, const CVector& p2, double bulge, CVector& centre, double& radius,
                double& includedAngle, double& middleAngle) {
  if (bulge == 0) return 0;
  includedAngle = 4 * std::atan(std::fabs(bulge));
  CVector u(p2.x - p1.x, p2.y - p1.y, 0);
  const double chord = u.Length();
  // A chord is 2 r sin(angle / 2) long. The early return for a bulge of 0 keeps this sine from
  // being 0.
  radius = (chord / 2) / std::sin(includedAngle / 2);
  if (!IsNearZero(chord)) u.Normalize();
  // Points from the chord to the arc's side: right of P1 to P2 for a positive bulge, left for a
  // negative one. From (0,0) to (2,0) with bulge 1 it is (0,-1), the radius is 1, the centre (1,0)
  // and the middle angle -pi/2.
  CVector towardsArc = u.CrossProduct(CVector(0, 0, bulge > 0 ? 1 : -1));
  towardsArc.Normalize();
  const double sagitta = (chord / 2) * std::fabs(bulge);
  // Beyond a half circle the sagitta exceeds the radius, and the negative difference moves the
  // centre to the arc's side. With chord 2 and bulge 2 the radius is 1.25 and the sagitta 2, so
  // the centre lies 0.75 from the chord towards the arc.
  centre = (p1 + u * (chord / 2) - towardsArc * (radius - sagitta)).CopyAsPoint();
  middleAngle = std::atan2(towardsArc.y, towardsArc.x);
  return 1;
}
