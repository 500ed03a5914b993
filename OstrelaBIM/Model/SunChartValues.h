#pragma once
// What a sun-path chart, on screen or in a drawing, hands each obstacle that puts its silhouette
// into it.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

struct SunChartValues {
  std::vector<CVector> points;  // the observation points the obstacles are seen from
  CVector direction;            // only what lies less than 89 degrees off this facing is seen
  double maximumLength = 0;     // outlines are divided to this length; 0 leaves them
  double minimumDistance = 0;   // an obstacle with a point this near is not seen
  double latitude = 0;          // degrees; south of the equator the chart is centred on north
  double northAngle = 0;        // degrees
  int options = 0;              // the caller's option value
};
