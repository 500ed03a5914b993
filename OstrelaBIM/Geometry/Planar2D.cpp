/*
 * Answers planar questions on x and y values, leaving any z out. The three point-in-polygon
 * entries differ only in how they read a vertex and share one even-odd routine. Nearness to a
 * segment becomes a point-in-polygon test on a rectangle built around it, which the polyline tests
 * repeat per edge. Intersections go through GetLinesIntersection2D, whose determinant test decides
 * what counts as parallel.
 */
#include "OstrelaBIM/Geometry/Planar2D.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename PointAt>
int EvenOdd(double x, double y, int count, PointAt at) {
  if (count <= 0) return 0;
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const auto [xi, yi] = at(i);
    const auto [xj, yj] = at(j);
    // The half-open y ranges count a vertex shared by two edges once and skip horizontal edges, so
    // yj - yi is not 0 in the division. In the unit square, (0, 0.5) passes only the right edge's
    // test and is inside, while (1, 0.5) passes neither.
    if (((y >= yi && y < yj) || (y >= yj && y < yi)) && x < (y - yi) * (xj - xi) / (yj - yi) + xi) inside = !inside;
  }
  return inside ? 1 : 0;
}

struct XY {
  double x, y;
};

}  // namespace

int IsPointInPolygon2D(double x, double y, const double* points, int count) {
  return EvenOdd(x, y, count, [points](int i) { return XY{points[2 * i], points[2 * i + 1]}; });
}

int IsPointInPolygon2DVec(double x, double y, const CVector* points, int count) {
  return EvenOdd(x, y, count, [points](int i) { return XY{points[i].x, points[i].y}; });
}

int IsPointInPolygon2DArray(double x, double y, const CVectorPtrArray& points) {
  return EvenOdd(x, y, int(points.GetSize()), [&points](int i) { return XY{points[i]->x, points[i]->y}; });
}

void GetSegmentBand2D(double x1, double y1, double x2, double y2, double t, double corners[8]) {
  double dx = x2 - x1, dy = y2 - y1;
  // Tiny differences are flattened so that a nearly axis-parallel segment gets an axis-parallel
  // band. For (0,0)-(10,0) and t = 1 the corners are (-1,1), (-1,-1), (11,-1), (11,1).
  if (IsNearZero(dx)) dx = 0.0;
  if (IsNearZero(dy)) dy = 0.0;
  const double theta = std::atan2(dy, dx);
  const double g = t * SinExact(theta), f = t * CosExact(theta);
  const double band[8] = {x1 - f - g, y1 - g + f, x1 - f + g, y1 - g - f,
                          x2 + f + g, y2 + g - f, x2 + f - g, y2 + g + f};
  for (int i = 0; i < 8; ++i) corners[i] = band[i];
}

int IsPointNearSegment2D(double x, double y, double x1, double y1, double x2, double y2, double t) {
  // The band lies within t * sqrt(2) of the segment's box: a point farther out is not near.
  const double reach = 2 * std::fabs(t);
  if (x < std::min(x1, x2) - reach || x > std::max(x1, x2) + reach || y < std::min(y1, y2) - reach ||
      y > std::max(y1, y2) + reach)
    return 0;
  double band[8];
  GetSegmentBand2D(x1, y1, x2, y2, t, band);
  return IsPointInPolygon2D(x, y, band, 4);
}

int IsPointNearPolyline2D(double x, double y, const double* points, int count, bool closed, double t) {
  if (count < 2) return 0;
  // Closing adds the edge from the last point back to the first, reached through the modulo below.
  const int edges = closed ? count : count - 1;
  for (int i = 0; i < edges; ++i) {
    const int j = (i + 1) % count;
    if (IsPointNearSegment2D(x, y, points[2 * i], points[2 * i + 1], points[2 * j], points[2 * j + 1], t)) return 1;
  }
  return 0;
}

int IsPointNearPolyline2DArray(double x, double y, const CVectorPtrArray& points, bool closed, double t) {
  const int count = int(points.GetSize());
  if (count < 2) return 0;
  const int edges = closed ? count : count - 1;
  for (int i = 0; i < edges; ++i) {
    const CVector& a = *points[i];
    const CVector& b = *points[(i + 1) % count];
    if (IsPointNearSegment2D(x, y, a.x, a.y, b.x, b.y, t)) return 1;
  }
  return 0;
}

int IsSegmentNearSegment2D(double x1, double y1, double x2, double y2, double t, double ax, double ay, double bx,
                           double by) {
  double band[8];
  GetSegmentBand2D(x1, y1, x2, y2, t, band);
  // The band is convex, so with both ends inside, the whole segment lies inside.
  return IsPointInPolygon2D(ax, ay, band, 4) && IsPointInPolygon2D(bx, by, band, 4) ? 1 : 0;
}

int IsPointOnSegment2D(double px, double py, double x1, double y1, double x2, double y2, double t) {
  // cross is the distance from the line times the segment's length, so the same t is stricter on
  // long segments: 0.0005 off a segment of length 10 gives 0.005.
  const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  return IsWithin(cross, 0.0, t) && IsWithinRange(px, std::min(x1, x2), std::max(x1, x2), t) &&
                 IsWithinRange(py, std::min(y1, y2), std::max(y1, y2), t)
             ? 1
             : 0;
}

bool GetLinesIntersection2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            double& outX, double& outY, bool segmentsOnly, double t) {
  const double den = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
  if (IsWithin(den, 0.0, t)) return false;
  // ua is the crossing's position along the first line: (0,0)-(10,0) against (4,-1)-(4,1) gives
  // den = 20, ua = 8 / 20 = 0.4 and x = 4.
  const double ua = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / den;
  if (segmentsOnly) {
    const double ub = ((y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1)) / den;
    if (!IsWithinRange(ua, 0.0, 1.0, kEpsilon) || !IsWithinRange(ub, 0.0, 1.0, kEpsilon)) return false;
  }
  outX = x1 + ua * (x2 - x1);
  outY = y1 + ua * (y2 - y1);
  return true;
}

bool SegmentsIntersect2D(const CVector& a, const CVector& b, const CVector& c, const CVector& d, CVector& out,
                         bool segmentsOnly, double t) {
  double x = 0, y = 0;
  if (!GetLinesIntersection2D(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x, y, segmentsOnly, t)) return false;
  out = CVector(x, y, 0);
  return true;
}
