#include "OstrelaBIM/Geometry/Delaunay.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {
constexpr double kTolerance = 1e-8;
constexpr double kSuperTriangleMargin = 1e4;
bool Same(double a, double b) { return IsWithin(a, b, kTolerance); }
}  // namespace

const DelaunayPoint& DelaunayPointSet::Insert(double x, double y) {
  // Candidates that coincide lie within the tolerance in x, so one range of the exact order holds them.
  for (auto it = m_points.lower_bound({x - kTolerance, -INFINITY}); it != m_points.end() && it->x <= x + kTolerance; ++it)
    if (Same(it->y, y)) return *it;
  return *m_points.insert({x, y}).first;
}

void DelaunayTriangle::SetCircumcircle() {
  const double x1 = p1->x, y1 = p1->y, x2 = p2->x, y2 = p2->y, x3 = p3->x, y3 = p3->y;
  const bool horizontal12 = Same(y1, y2), horizontal23 = Same(y2, y3);
  const double mx12 = (x1 + x2) / 2, my12 = (y1 + y2) / 2, mx23 = (x2 + x3) / 2, my23 = (y2 + y3) / 2;
  if (!horizontal12) {
    const double s12 = -(x2 - x1) / (y2 - y1);
    if (horizontal23) {
      cx = mx23;
    } else {
      const double s23 = -(x3 - x2) / (y3 - y2);
      cx = (mx12 * s12 - mx23 * s23 + my23 - my12) / (s12 - s23);
    }
    cy = (cx - mx12) * s12 + my12;
  } else if (!horizontal23) {
    const double s23 = -(x3 - x2) / (y3 - y2);
    cx = mx12;
    cy = (mx12 - mx23) * s23 + my23;
  } else {
    cy = y1;
    cx = (x2 <= x1 || Same(x2, x1)) ? (x2 + std::min(x1, x3)) / 2 : (x1 + std::max(x2, x3)) / 2;
  }
  radiusSquared = (x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy);
  radius = std::sqrt(radiusSquared);
}

bool DelaunayTriangleLess::operator()(const DelaunayTriangle& a, const DelaunayTriangle& b) const {
  const auto byX = std::strong_order(a.cx, b.cx);
  if (byX != 0) return byX < 0;
  return std::strong_order(a.cy, b.cy) < 0;
}

bool DelaunayEdgeLess::operator()(const DelaunayEdge& e, const DelaunayEdge& f) const {
  const DelaunayPointLess less;
  if (e.a != f.a) {
    if (less(*e.a, *f.a)) return true;
    if (less(*f.a, *e.a)) return false;
  }
  return e.b != f.b && less(*e.b, *f.b);
}

void ToggleEdge(DelaunayEdgeSet& edges, const DelaunayPoint* a, const DelaunayPoint* b) {
  if (DelaunayPointLess()(*b, *a)) std::swap(a, b);
  const auto [it, inserted] = edges.insert({a, b});
  if (!inserted) edges.erase(it);
}

void TriangulatePointSet(const DelaunayPointSet& points, DelaunayTriangleSet& result) {
  if (points.size() < 3) return;
  const double xmin = points.begin()->x, xmax = std::prev(points.end())->x;
  double ymin = points.begin()->y, ymax = ymin;
  for (const DelaunayPoint& p : points) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  const double width = xmax - xmin, height = ymax - ymin;
  // A super triangle close to the points makes hull triangles whose circumcircles reach one of its
  // vertices disappear from the result; a margin of many times the extent keeps them.
  const double margin = std::max(width, height) * kSuperTriangleMargin;
  const double dx = margin, dy = margin;
  const double halfWidth = (height + 2 * dy) * std::sqrt(3.0) / 3;
  const DelaunayPoint super[3] = {{xmin - dx - halfWidth, ymin - dy},
                                  {xmax + dx + halfWidth, ymin - dy},
                                  {(xmin + xmax) / 2, ymax + dy + (width + 2 * dx) * std::sqrt(3.0) / 2}};
  auto hasSuperVertex = [&super](const DelaunayTriangle& t) {
    for (const DelaunayPoint* p : {t.p1, t.p2, t.p3})
      if (p >= super && p < super + 3) return true;
    return false;
  };

  DelaunayTriangleSet working;
  working.insert(DelaunayTriangle(&super[0], &super[1], &super[2]));
  DelaunayEdgeSet edges;
  for (const DelaunayPoint& p : points) {
    for (auto it = working.begin(); it != working.end();) {
      const DelaunayTriangle& t = *it;
      if (p.x - (t.cx + t.radius) > kTolerance) {
        if (!hasSuperVertex(t)) result.insert(t);
        it = working.erase(it);
        continue;
      }
      const double ddx = p.x - t.cx, ddy = p.y - t.cy;
      const double distanceSquared = ddx * ddx + ddy * ddy;
      if (distanceSquared <= t.radiusSquared || Same(distanceSquared, t.radiusSquared)) {
        ToggleEdge(edges, t.p1, t.p2);
        ToggleEdge(edges, t.p2, t.p3);
        ToggleEdge(edges, t.p3, t.p1);
        it = working.erase(it);
        continue;
      }
      ++it;
    }
    for (const DelaunayEdge& e : edges) working.insert(DelaunayTriangle(e.a, e.b, &p));
    edges.clear();
  }
  for (const DelaunayTriangle& t : working)
    if (!hasSuperVertex(t)) result.insert(t);
}
