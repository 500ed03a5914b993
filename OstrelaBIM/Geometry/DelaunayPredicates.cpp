#include "OstrelaBIM/Geometry/DelaunayPredicates.h"

#include <gmpxx.h>

#include <cmath>
#include <limits>

namespace {
constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
// Bounds on the floating evaluations' errors, relative to the sums of their terms' magnitudes.
constexpr double kTwoTermBound = (3 + 16 * kUnitRoundoff) * kUnitRoundoff;
constexpr double kInCircleBound = (10 + 96 * kUnitRoundoff) * kUnitRoundoff;
// Below this the terms may have lost bits to underflow, so the bound no longer holds.
constexpr double kSmallestTrusted = 1e-280;

int Sign(const mpq_class& v) { return sgn(v); }

// The floating sign when the bound decides it, else 2.
int FilteredSign(double value, double magnitude, double bound) {
  const double error = bound * magnitude;
  if (!std::isfinite(error) || magnitude < kSmallestTrusted) return 2;
  if (value > error) return 1;
  if (-value > error) return -1;
  return magnitude == 0 ? 0 : 2;
}

bool IsFinite(const DelaunayPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

int OrientationSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c) {
  const double left = (a.x - c.x) * (b.y - c.y), right = (a.y - c.y) * (b.x - c.x);
  const int sign = FilteredSign(left - right, std::fabs(left) + std::fabs(right), kTwoTermBound);
  if (sign != 2) return sign;
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c)) return 0;
  const mpq_class ax(a.x), ay(a.y), bx(b.x), by(b.y), cx(c.x), cy(c.y);
  return Sign(mpq_class((ax - cx) * (by - cy) - (ay - cy) * (bx - cx)));
}

int OffsetDotSign(const DelaunayPoint& a, const DelaunayPoint& b, double s, double t) {
  const double first = (b.x - a.x) * s, second = (b.y - a.y) * t;
  const int sign = FilteredSign(first + second, std::fabs(first) + std::fabs(second), kTwoTermBound);
  if (sign != 2) return sign;
  if (!IsFinite(a) || !IsFinite(b) || !std::isfinite(s) || !std::isfinite(t)) return 0;
  const mpq_class ax(a.x), ay(a.y), bx(b.x), by(b.y);
  return Sign(mpq_class((bx - ax) * s + (by - ay) * t));
}

int InCircleSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c, const DelaunayPoint& d) {
  const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x, cdy = c.y - d.y;
  const double bc = bdx * cdy, cb = cdx * bdy, ca = cdx * ady, ac = adx * cdy, ab = adx * bdy, ba = bdx * ady;
  const double aLift = adx * adx + ady * ady, bLift = bdx * bdx + bdy * bdy, cLift = cdx * cdx + cdy * cdy;
  const double det = aLift * (bc - cb) + bLift * (ca - ac) + cLift * (ab - ba);
  const double permanent = (std::fabs(bc) + std::fabs(cb)) * aLift + (std::fabs(ca) + std::fabs(ac)) * bLift +
                           (std::fabs(ab) + std::fabs(ba)) * cLift;
  const int sign = FilteredSign(det, permanent, kInCircleBound);
  if (sign != 2) return sign;
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c) || !IsFinite(d)) return 0;
  const mpq_class dx(d.x), dy(d.y);
  const mpq_class ax = mpq_class(a.x) - dx, ay = mpq_class(a.y) - dy, bx = mpq_class(b.x) - dx, by = mpq_class(b.y) - dy,
                  cx = mpq_class(c.x) - dx, cy = mpq_class(c.y) - dy;
  const mpq_class exact = (ax * ax + ay * ay) * (bx * cy - cx * by) + (bx * bx + by * by) * (cx * ay - ax * cy) +
                          (cx * cx + cy * cy) * (ax * by - bx * ay);
  return Sign(exact);
}
