#include "OstrelaBIM/Geometry/DelaunaySuperTriangle.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {
constexpr double kTolerance = 1e-8;
constexpr double kFirstDirection = 1.9;  // radians; any angle off the axes and their diagonals

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }
int Sign(double v) { return (v > 0) - (v < 0); }
}  // namespace

bool IsDelaunayTriangleComplete(double rightEnd, const DelaunayPoint& p) { return p.x - rightEnd > kTolerance; }

DelaunaySuperTriangle::DelaunaySuperTriangle(const DelaunayPointSet& points) {
  const double xmin = points.begin()->x, xmax = std::prev(points.end())->x;
  double ymin = points.begin()->y, ymax = ymin;
  for (const DelaunayPoint& p : points) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  m_centre = {(xmin + xmax) / 2, (ymin + ymax) / 2};
  const double reach = 2 * std::max({xmax - xmin, ymax - ymin, 1.0});
  for (int k = 0; k < 3; ++k) {
    const double angle = kFirstDirection + k * 2 * kPi / 3;
    m_directions[k] = {std::cos(angle), std::sin(angle)};
    m_vertices[k] = {m_centre.x + reach * m_directions[k].x, m_centre.y + reach * m_directions[k].y};
  }
}

DelaunayTriangle DelaunaySuperTriangle::Make(const DelaunayPoint* a, const DelaunayPoint* b,
                                             const DelaunayPoint* c) const {
  DelaunayTriangle t(a, b, c);
  if (Touches(t)) t.cx = t.cy = t.radius = t.radiusSquared = INFINITY;
  return t;
}

int DelaunaySuperTriangle::SuperIndex(const DelaunayPoint* p) const {
  return p >= m_vertices && p < m_vertices + 3 ? int(p - m_vertices) : -1;
}

bool DelaunaySuperTriangle::Touches(const DelaunayTriangle& t) const {
  return SuperIndex(t.p1) >= 0 || SuperIndex(t.p2) >= 0 || SuperIndex(t.p3) >= 0;
}

bool DelaunaySuperTriangle::Encloses(const DelaunayTriangle& t, const DelaunayPoint& p) const {
  const DelaunayPoint* finite[3];
  int supers[3];
  int finiteCount = 0, superCount = 0;
  for (const DelaunayPoint* v : {t.p1, t.p2, t.p3}) {
    const int super = SuperIndex(v);
    if (super < 0) finite[finiteCount++] = v;
    else supers[superCount++] = super;
  }
  switch (superCount) {
    case 0: {
      const double dx = p.x - t.cx, dy = p.y - t.cy;
      const double distanceSquared = dx * dx + dy * dy;
      return distanceSquared <= t.radiusSquared || IsWithin(distanceSquared, t.radiusSquared, kTolerance);
    }
    case 1:
      return BeyondEdge(*finite[0], *finite[1], supers[0], p);
    case 2:
      return BeyondVertex(*finite[0], 3 - supers[0] - supers[1], p);
    default:
      return true;
  }
}

// The circle through a, b and a vertex running off to infinity becomes the half-plane of ab on
// that vertex's side; of the line itself only the inside of the chord stays in.
bool DelaunaySuperTriangle::BeyondEdge(const DelaunayPoint& a, const DelaunayPoint& b, int super,
                                       const DelaunayPoint& p) const {
  const double ex = b.x - a.x, ey = b.y - a.y;
  int superSide = Sign(Cross(ex, ey, m_directions[super].x, m_directions[super].y));
  if (superSide == 0) superSide = Sign(Cross(ex, ey, m_centre.x - a.x, m_centre.y - a.y));
  const int side = Sign(Cross(ex, ey, p.x - a.x, p.y - a.y));
  if (side != 0) return side == superSide;
  const double along = ex * (p.x - a.x) + ey * (p.y - a.y);
  return along > 0 && along < ex * ex + ey * ey;
}

// The circle through a and two vertices at infinity has its centre at infinity opposite the third
// direction, so near a it becomes the half-plane turned away from that direction.
bool DelaunaySuperTriangle::BeyondVertex(const DelaunayPoint& a, int third, const DelaunayPoint& p) const {
  return m_directions[third].x * (p.x - a.x) + m_directions[third].y * (p.y - a.y) < 0;
}
