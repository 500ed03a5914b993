#include "OstrelaBIM/Geometry/Helpers2D.h"

bool IsConcavePolygon(const double* points, int count) {
  if (count <= 3) return false;
  bool previousPositive = false;
  for (int i = 0; i < count; ++i) {
    const double* p = points + 2 * i;
    const double* q = points + 2 * ((i + 1) % count);
    const double* r = points + 2 * ((i + 2) % count);
    const double cross = (q[0] - p[0]) * (r[1] - q[1]) - (q[1] - p[1]) * (r[0] - q[0]);
    const bool positive = cross > 0;
    if (i > 0 && positive != previousPositive) return true;
    previousPositive = positive;
  }
  return false;
}
