#pragma once
// Exact signs of the Delaunay sweep's determinants on points given in doubles: a floating
// evaluation decides where its error bound allows, exact rational arithmetic elsewhere. Decisions
// then hold at any scale and never contradict one another, which the cavities rely on.
#include "OstrelaBIM/Geometry/Delaunay.h"

// +1 when a, b, c turn counter-clockwise, -1 clockwise, 0 when collinear.
int OrientationSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c);
// The sign of (b - a) . (s, t), for s and t taken as exact.
int OffsetDotSign(const DelaunayPoint& a, const DelaunayPoint& b, double s, double t);
// +1 when d lies inside the circle through a, b, c (counter-clockwise), 0 on it, -1 outside.
int InCircleSign(const DelaunayPoint& a, const DelaunayPoint& b, const DelaunayPoint& c, const DelaunayPoint& d);
