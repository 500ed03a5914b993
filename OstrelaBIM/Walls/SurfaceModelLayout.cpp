#include "OstrelaBIM/Walls/SurfaceModelLayout.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Walls/Wall.h"

namespace {

// Rows are counted up to this height of the wall.
constexpr double kRowSpan = 0.6;

}  // namespace

void SplitPanelWidth(const CWall& wall, double span, double& column, double& edge) {
  double rowHeight = 0, maximum = 0;
  wall.GetSurfaceModelModule(rowHeight, maximum);
  const double w = wall.GetSurfaceModelEdgeWidth();
  edge = 0;
  if (span <= 2 * w + kEpsilon) {
    column = span / 2;
  } else if (span <= 3 * w + kEpsilon) {
    column = span / 3;
  } else if (span <= 4 * w + kEpsilon) {
    column = span / 4;
  } else {
    edge = w;
    const double inner = span - 2 * w;
    column = inner / 2;
    // The count of columns rounds up; within 1e-8 of a whole number it is that number.
    if (column > maximum + kEpsilon) column = inner / std::max(1.0, std::ceil(inner / maximum - kEpsilon));
  }
  column = std::max(column, edge);
}

double GetSurfaceModelRowModule(const CWall& wall) {
  double rowHeight = 0, maximum = 0;
  wall.GetSurfaceModelModule(rowHeight, maximum);
  const double rows = std::floor(std::min(wall.GetHeight(), kRowSpan) / rowHeight + kEpsilon);
  return rowHeight * std::max(1.0, rows);
}
