#pragma once
// The directions the linear element's code measures along: unit vectors that leave a vector too
// short to point anywhere as it is.
#include "OstrelaBIM/Geometry/Vector.h"

inline CVector UnitOrAsIs(CVector v) {
  if (!IsNearZero(v.Length())) v.Normalize();
  return v;
}

// From the first vertex of the start ring to the first of the end ring, as a direction (w 0).
inline CVector RingAxisDirection(const CVector* start, const CVector* end) {
  CVector d = UnitOrAsIs(end[0] - start[0]);
  d.w = 0;
  return d;
}
