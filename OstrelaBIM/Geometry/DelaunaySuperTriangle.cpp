#include "OstrelaBIM/Geometry/DelaunaySuperTriangle.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/DelaunayPredicates.h"
#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {
constexpr double kTolerance = 1e-8;
constexpr double kFirstDirection = 1.9;  // radians; any angle off the axes and their diagonals

int Sign(double v) { return (v > 0) - (v < 0); }
// The side of the direction e from the direction d: the directions are 120 degrees apart.
int CrossSign(const DelaunayPoint& d, const DelaunayPoint& e) { return Sign(d.x * e.y - d.y * e.x); }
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
  if (Touches(t)) {
    t.cx = t.cy = t.radius = t.radiusSquared = INFINITY;
    t.centreBand = INFINITY;
  }
  return t;
}

int DelaunaySuperTriangle::SuperIndex(const DelaunayPoint* p) const {
  return IsSuper(p) ? int(p - m_vertices) : -1;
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
      const double dx = p.x - t.cx, dy = p.y - t.cy, beyond = dx * dx + dy * dy - t.radiusSquared;
      const double band = t.centreBand * t.radiusSquared;
      if (beyond < -band) return true;
      if (beyond > band) return false;
      const int turn = OrientationSign(*t.p1, *t.p2, *t.p3);
      return turn != 0 && turn * InCircleSign(*t.p1, *t.p2, *t.p3, p) >= 0;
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
  const DelaunayPoint& direction = m_directions[super];
  int superSide = OffsetDotSign(a, b, direction.y, -direction.x);
  if (superSide == 0) superSide = OrientationSign(a, b, m_centre);
  const int side = OrientationSign(a, b, p);
  if (side != 0) return side == superSide;
  // On the line: inside the chord when strictly between a and b along either axis.
  const auto between = [](double u, double v, double w) { return (u < w && w < v) || (v < w && w < u); };
  return between(a.x, b.x, p.x) || (a.x == b.x && between(a.y, b.y, p.y));
}

// The circle through a and two vertices at infinity has its centre at infinity opposite the third
// direction, so near a it becomes the half-plane turned away from that direction.
bool DelaunaySuperTriangle::BeyondVertex(const DelaunayPoint& a, int third, const DelaunayPoint& p) const {
  return OffsetDotSign(a, p, m_directions[third].x, m_directions[third].y) < 0;
}

int DelaunaySuperTriangle::SideAtInfinity(const DelaunayPoint* a, const DelaunayPoint* b, const DelaunayPoint* q) const {
  const int sa = SuperIndex(a), sb = SuperIndex(b), sq = SuperIndex(q);
  if (sa >= 0 && sb >= 0) return CrossSign(m_directions[sa], m_directions[sb]);
  if (sa >= 0) return -Side(b, a, q);
  if (sb < 0) {
    if (sq < 0) return OrientationSign(*a, *b, *q);
    return OffsetDotSign(*a, *b, m_directions[sq].y, -m_directions[sq].x);
  }
  // a finite, b at infinity along d: the line through a along d.
  const DelaunayPoint& d = m_directions[sb];
  if (sq >= 0) return CrossSign(d, m_directions[sq]);
  return -OffsetDotSign(*a, *q, d.y, -d.x);
}
