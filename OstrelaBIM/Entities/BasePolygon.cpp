/*
 * Measures a polygon by walking its edges with wrapping indices, so the first point need not be
 * repeated at the end.
 */
#include "OstrelaBIM/Entities/BasePolygon.h"

#include <cmath>
#include <cstddef>

namespace base_polygon {

double Area(const std::vector<double>& p) {
  const size_t n = p.size() / 2;
  if (n < 3) return 0;
  double twice = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    twice += p[2 * i] * p[2 * j + 1] - p[2 * j] * p[2 * i + 1];
  }
  // The sum's sign follows the winding, hence the absolute value. The square (0,0), (2,0), (2,2),
  // (0,2) sums to 8, giving 4.
  return std::abs(twice) / 2;
}

double Perimeter(const std::vector<double>& p, bool closed) {
  const size_t n = p.size() / 2;
  if (n == 0) return 0;
  double length = 0;
  // The exit for n == 0 keeps the unsigned n - 1 from wrapping.
  const size_t edges = closed ? n : n - 1;
  for (size_t a = 0; a < edges; ++a) {
    const size_t b = (a + 1) % n;
    length += std::hypot(p[2 * b] - p[2 * a], p[2 * b + 1] - p[2 * a + 1]);
  }
  return length;
}

}  // namespace base_polygon
