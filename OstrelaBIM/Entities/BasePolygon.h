#pragma once
// Measures of the 2D base polygon (x, y pairs) that the prism and the pyramid stand on.
#include <vector>

namespace base_polygon {
// The enclosed area; 0 below 3 points.
double Area(const std::vector<double>& points);
// The sum of the edges, the closing one when closed.
double Perimeter(const std::vector<double>& points, bool closed);
}  // namespace base_polygon
