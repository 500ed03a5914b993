#pragma once
// Exact signs of the Delaunay sweep's determinants on points given in doubles: a floating
// evaluation decides where its error bound allows, exact rational arithmetic elsewhere. Decisions
// then hold at any scale and never contradict one another, which the cavities rely on.
#include <cmath>

#include "OstrelaBIM/Geometry/Delaunay.h"

namespace delaunay_detail {
// Bounds on the floating evaluations' errors, relative to the sums of their terms' magnitudes.
inline constexpr double kTwoTermBound = (3 + 16 * kDelaunayUnitRoundoff) * kDelaunayUnitRoundoff;
inline constexpr double kInCircleBound = (10 + 96 * kDelaunayUnitRoundoff) * kDelaunayUnitRoundoff;
// Below this the terms may have lost bits to underflow, so the bounds no longer hold.
inline constexpr double kSmallestTrusted = 1e-280;
inline constexpr int kUndecided = 2;

// The floating sign when the bound decides it, else kUndecided.
inline int FilteredSign(double value, double magnitude, double bound) {
  const double error = bound * magnitude;
  if (!(magnitude >= kSmallestTrusted) || error == INFINITY) return kUndecided;
  if (value > error) return 1;
  if (-value > error) return -1;
  return kUndecided;
}

int ExactOrientationSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c);
int ExactOffsetDotSign(const DelaunayPoint& a, const DelaunayPoint& b, double s, double t);
int ExactInCircleSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c, const DelaunayPoint& d);
}  // namespace delaunay_detail

// +1 when a, b, c turn counter-clockwise, -1 clockwise, 0 when collinear.
inline int OrientationSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c) {
  using namespace delaunay_detail;
  const double left = (a.x - c.x) * (b.y - c.y), right = (a.y - c.y) * (b.x - c.x);
  const int sign = FilteredSign(left - right, std::fabs(left) + std::fabs(right), kTwoTermBound);
  return sign != kUndecided ? sign : ExactOrientationSign(a, b, c);
}

// The sign of (b - a) . (s, t), for s and t taken as exact.
inline int OffsetDotSign(const DelaunayPoint& a, const DelaunayPoint& b, double s, double t) {
  using namespace delaunay_detail;
  const double first = (b.x - a.x) * s, second = (b.y - a.y) * t;
  const int sign = FilteredSign(first + second, std::fabs(first) + std::fabs(second), kTwoTermBound);
  return sign != kUndecided ? sign : ExactOffsetDotSign(a, b, s, t);
}

// +1 when d lies inside the circle through a, b, c (counter-clockwise), 0 on it, -1 outside.
inline int InCircleSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c, const DelaunayPoint& d) {
  using namespace delaunay_detail;
  const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x, cdy = c.y - d.y;
  const double bc = bdx * cdy, cb = cdx * bdy, ca = cdx * ady, ac = adx * cdy, ab = adx * bdy, ba = bdx * ady;
  const double aLift = adx * adx + ady * ady, bLift = bdx * bdx + bdy * bdy, cLift = cdx * cdx + cdy * cdy;
  const double det = aLift * (bc - cb) + bLift * (ca - ac) + cLift * (ab - ba);
  const double permanent = (std::fabs(bc) + std::fabs(cb)) * aLift + (std::fabs(ca) + std::fabs(ac)) * bLift +
                           (std::fabs(ab) + std::fabs(ba)) * cLift;
  const int sign = FilteredSign(det, permanent, kInCircleBound);
  return sign != kUndecided ? sign : ExactInCircleSign(a, b, c, d);
}
