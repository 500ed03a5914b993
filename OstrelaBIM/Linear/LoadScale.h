#pragma once
// What loads on elements and on surfaces share: the display length of a value, unit vectors and
// the extents of the points they draw.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Geometry/Vector.h"

namespace load_scale {

// 0.25 to 1.5 units over the magnitudes from lo to hi.
inline double DisplayLength(double m, double lo, double hi) {
  return std::clamp(0.25 + 1.25 * (m - lo) / (hi - lo), 0.25, 1.5);
}

// The vector scaled to length 1; a null one stays null.
inline CVector Unit(const CVector& v) {
  CVector u(v.x, v.y, v.z);
  if (!IsNearZero(u.Length())) u.Normalize();
  return u;
}

// x min, x max, y min, y max, z min, z max of the points; untouched without points.
inline void Extents(const std::vector<CVector>& points, double extents[6]) {
  if (points.empty()) return;
  extents[0] = extents[2] = extents[4] = 1e300;
  extents[1] = extents[3] = extents[5] = -1e300;
  for (const CVector& p : points) {
    extents[0] = std::min(extents[0], p.x), extents[1] = std::max(extents[1], p.x);
    extents[2] = std::min(extents[2], p.y), extents[3] = std::max(extents[3], p.y);
    extents[4] = std::min(extents[4], p.z), extents[5] = std::max(extents[5], p.z);
  }
}

}  // namespace load_scale
