#include "OstrelaBIM/Geometry/Delaunay.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {
constexpr double kTolerance = 1e-8;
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
  // Sides within the tolerance of horizontal, or within as much of the triangle's size for a small one.
  const double tolerance = kTolerance * std::min({1.0, std::fabs(x2 - x1) + std::fabs(y2 - y1),
                                                  std::fabs(x3 - x2) + std::fabs(y3 - y2)});
  const bool horizontal12 = IsWithin(y1, y2, tolerance), horizontal23 = IsWithin(y2, y3, tolerance);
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
    cx = (x2 <= x1 || IsWithin(x2, x1, tolerance)) ? (x2 + std::min(x1, x3)) / 2 : (x1 + std::max(x2, x3)) / 2;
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
