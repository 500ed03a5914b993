#include "OstrelaBIM/Geometry/EulerAngles.h"

#include <algorithm>
#include <cmath>

void GetEulerAngles(const CMat4x4& m, double angles[3]) {
  angles[0] = std::atan2(-m.m[2][1], m.m[2][2]);
  // A rotation composed of several products can hold a sine a rounding step past 1.
  angles[1] = std::asin(std::clamp(m.m[2][0], -1.0, 1.0));
  angles[2] = std::atan2(-m.m[1][0], m.m[0][0]);
}
