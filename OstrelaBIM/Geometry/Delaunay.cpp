#include "OstrelaBIM/Geometry/Delaunay.h"

#include <algorithm>
#include <cmath>
#include <compare>

#include "OstrelaBIM/Geometry/DelaunayPredicates.h"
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

// The centre where the perpendicular bisectors of two sides meet, with a bound on its rounding error
// (to first order, doubled): the in-circle test trusts the centre only where that bound is small.
void DelaunayTriangle::SetCircumcircle() {
  constexpr double u = 2 * kDelaunayUnitRoundoff;
  const double x1 = p1->x, y1 = p1->y, x2 = p2->x, y2 = p2->y, x3 = p3->x, y3 = p3->y;
  // Sides within the tolerance of horizontal, or within as much of their length for short ones.
  const auto horizontal = [](double xa, double ya, double xb, double yb) {
    return Same(ya, yb) && IsWithin(ya, yb, kTolerance * std::min(1.0, std::fabs(xb - xa)));
  };
  const bool horizontal12 = horizontal(x1, y1, x2, y2), horizontal23 = horizontal(x2, y2, x3, y3);
  const double mx12 = (x1 + x2) / 2, my12 = (y1 + y2) / 2, mx23 = (x2 + x3) / 2, my23 = (y2 + y3) / 2;
  // A side taken as horizontal gives an exact bisector only when it is.
  double errorX = INFINITY, errorY = INFINITY;
  // The error of cy = (cx - mx) * s + my from those of cx and of the slope s (3u relative).
  const auto cyError = [&](double mx, double s, double my) {
    return std::fabs(s) * (errorX + u * (std::fabs(mx) + 5 * std::fabs(cx - mx))) + u * (std::fabs(my) + std::fabs(cy));
  };
  if (!horizontal12) {
    const double s12 = -(x2 - x1) / (y2 - y1);
    if (horizontal23) {
      cx = mx23;
      if (y2 == y3) errorX = u * std::fabs(cx);
    } else {
      const double s23 = -(x3 - x2) / (y3 - y2);
      const double t12 = mx12 * s12, t23 = mx23 * s23, denominator = s12 - s23;
      cx = (t12 - t23 + my23 - my12) / denominator;
      const double slopes = std::fabs(s12) + std::fabs(s23);
      if (slopes < 1e-6 / u * std::fabs(denominator))
        errorX = (8 * u * (std::fabs(t12) + std::fabs(t23) + std::fabs(my23) + std::fabs(my12)) +
                  4 * u * slopes * std::fabs(cx)) / std::fabs(denominator) + u * std::fabs(cx);
    }
    cy = (cx - mx12) * s12 + my12;
    errorY = cyError(mx12, s12, my12);
  } else if (!horizontal23) {
    const double s23 = -(x3 - x2) / (y3 - y2);
    cx = mx12;
    cy = (mx12 - mx23) * s23 + my23;
    if (y1 == y2) errorX = u * std::fabs(cx);
    errorY = cyError(mx23, s23, my23);
  } else {
    cy = y1;
    cx = (x2 <= x1 || Same(x2, x1)) ? (x2 + std::min(x1, x3)) / 2 : (x1 + std::max(x2, x3)) / 2;
  }
  radiusSquared = (x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy);
  radius = std::sqrt(radiusSquared);
  // For a point d from the centre the test's error is below 2 error (d + r) plus its own rounding:
  // within 8 error r + 64 u r^2 when d <= 3r, and below d^2 - r^2 beyond (kept as a float rounded
  // well up).
  const double error = 2 * (errorX + errorY);
  centreBand = error <= radius / 16 ? float((8 * error / radius + 64 * u) * 1.001) : INFINITY;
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
