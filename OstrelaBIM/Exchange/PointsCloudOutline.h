#pragma once
// Building a cloud's outline polygon: vertices appended so that repeats and straight runs leave
// only their ends.
#include "OstrelaBIM/Exchange/PointsCloud.h"

namespace points_cloud {
// (x, y, 0) at the end of the polygon: nothing when it repeats the first or last vertex, the last
// vertex moved onto it when the last two and it are collinear. The new vertex, or null.
CVector* AppendOutlinePoint(double x, double y, CPointsCloud::Polygon& polygon);
// The polygon rebuilt through AppendOutlinePoint.
void RebuildOutline(CPointsCloud::Polygon& polygon);
}  // namespace points_cloud
