/*
 * Answers angles near 0, pi/2 and pi before calling the library; elsewhere tiny results are
 * flushed, so the cosine of 3 * pi / 2 is 0 too.
 */
#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {
double FlushTiny(double r) { return (r > -kEpsilon && r < kEpsilon) ? 0.0 : r; }
}  // namespace

double SinExact(double angle) {
  if (IsNearZero(angle)) return 0.0;
  if (IsWithin(angle, kHalfPi, kEpsilon)) return 1.0;
  if (IsWithin(angle, kPi, kEpsilon)) return 0.0;
  return FlushTiny(std::sin(angle));
}

double CosExact(double angle) {
  if (IsNearZero(angle)) return 1.0;
  if (IsWithin(angle, kHalfPi, kEpsilon)) return 0.0;
  if (IsWithin(angle, kPi, kEpsilon)) return -1.0;
  return FlushTiny(std::cos(angle));
}
