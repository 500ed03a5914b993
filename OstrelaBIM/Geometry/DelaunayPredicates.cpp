/*
 * Settles the signs that the floating filter leaves undecided by redoing each determinant in GMP
 * rationals, where a finite double converts exactly and no sum or product rounds.
 */
#include "OstrelaBIM/Geometry/DelaunayPredicates.h"

#include <gmpxx.h>

namespace delaunay_detail {
namespace {
bool IsFinite(const DelaunayPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

int ExactOrientationSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c) {
  // Infinity and NaN have no rational value, so such input yields 0, the same answer as collinear
  // points.
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c)) return 0;
  const mpq_class ax(a.x), ay(a.y), bx(b.x), by(b.y), cx(c.x), cy(c.y);
  return sgn(mpq_class((ax - cx) * (by - cy) - (ay - cy) * (bx - cx)));
}

int ExactOffsetDotSign(const DelaunayPoint& a, const DelaunayPoint& b, double s, double t) {
  if (!IsFinite(a) || !IsFinite(b) || !std::isfinite(s) || !std::isfinite(t)) return 0;
  const mpq_class ax(a.x), ay(a.y), bx(b.x), by(b.y);
  return sgn(mpq_class((bx - ax) * mpq_class(s) + (by - ay) * mpq_class(t)));
}

int ExactInCircleSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c, const DelaunayPoint& d) {
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c) || !IsFinite(d)) return 0;
  const mpq_class dx(d.x), dy(d.y);
  const mpq_class ax = mpq_class(a.x) - dx, ay = mpq_class(a.y) - dy, bx = mpq_class(b.x) - dx,
                  by = mpq_class(b.y) - dy, cx = mpq_class(c.x) - dx, cy = mpq_class(c.y) - dy;
  // With d as origin, a (1,0), b (0,1), c (-1,0) and d (0,0) give 1 + 0 + 1 = 2, so inside;
  // listing a, b, c clockwise flips the sign.
  const mpq_class exact = (ax * ax + ay * ay) * (bx * cy - cx * by) + (bx * bx + by * by) * (cx * ay - ax * cy) +
                          (cx * cx + cy * cy) * (ax * by - bx * ay);
  return sgn(exact);
}
}  // namespace delaunay_detail
