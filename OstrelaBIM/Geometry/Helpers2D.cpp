/*
 * Provides independent 2D helpers without shared state: a turn test for polygons,
 * aspect-preserving sizing, copying of point arrays and the unsigned angle between vectors.
 */
#include "OstrelaBIM/Geometry/Helpers2D.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"

bool IsConcavePolygon(const double* points, int count) {
  if (count <= 3) return false;
  bool previousPositive = false;
  for (int i = 0; i < count; ++i) {
    const double* p = points + 2 * i;
    const double* q = points + 2 * ((i + 1) % count);
    const double* r = points + 2 * ((i + 2) % count);
    const double cross = (q[0] - p[0]) * (r[1] - q[1]) - (q[1] - p[1]) * (r[0] - q[0]);
    const bool positive = cross > 0;
    // The last turn need not be compared with the first: a sign that changes going round must
    // change at least twice, so this scan meets one of the changes.
    if (i > 0 && positive != previousPositive) return true;
    previousPositive = positive;
  }
  return false;
}

CSize FitSizeKeepingAspect(const CSize& size, int side) {
  if (size.cx <= 0 || size.cy <= 0) return CSize(0, 0);  // no aspect to keep
  const double ratio = double(size.cx) / double(size.cy);
  // The longer side gets the full length: 200 x 100 into 50 gives 50 x 25.
  if (IsWithin(ratio, 1.0, kEpsilon) || ratio < 1.0) return CSize(int(side * ratio), side);
  return CSize(side, int(side / ratio));
}

void AssignPoint2DArray(std::unique_ptr<double[]>& destination, int& destinationCount, const double* source,
                        int sourceCount) {
  if (destination && destinationCount == sourceCount) {
    if (source) std::copy(source, source + 2 * std::size_t(sourceCount), destination.get());
    return;
  }
  // The old block is freed before source is read, so source must not point into it.
  destination.reset();
  destinationCount = sourceCount;
  if (sourceCount <= 0 || !source) return;
  destination = std::make_unique<double[]>(2 * std::size_t(sourceCount));
  std::copy(source, source + 2 * std::size_t(sourceCount), destination.get());
}

double AngleBetweenVectors2D(double ux, double uy, double vx, double vy) {
  const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  if (IsNearZero(lengths)) return 0.0;
  const double c = (ux * vx + uy * vy) / lengths;
  // Rounding can push c just past 1 or -1, where acos would return NaN.
  if (c > 1.0) return 0.0;
  if (c < -1.0) return kPi;
  return std::acos(c);
}
