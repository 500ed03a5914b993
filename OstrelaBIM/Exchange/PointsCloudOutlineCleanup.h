#pragma once
// Cleaning a computed outline: its vertices snapped onto nearby polygons, points on straight runs
// and narrow spikes removed.
#include "OstrelaBIM/Exchange/PointsCloud.h"

namespace points_cloud {
// Each vertex onto the nearest polygon vertex within 1.5 t that keeps its old position inside the
// outline (or on its edges within 0.1 t), else onto the nearest edge foot within 1.41 t.
void SnapOutlineToPolygons(CPointsCloud::Polygon& outline, const std::vector<CPointsCloud::Polygon>& polygons, double t);
// The same against one footprint, without the inside test, with 1.5 t and 1.1 t.
void SnapOutlineToFootprint(CPointsCloud::Polygon& outline, const CPointsCloud::Polygon& footprint, double t);
void RemoveCollinearOutlinePoints(CPointsCloud::Polygon& outline);
void RemoveOutlineSpikes(CPointsCloud::Polygon& outline, double r);
}  // namespace points_cloud
