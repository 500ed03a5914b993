#pragma once
// Tests on (x, y) coordinates: even-odd point in polygon, nearness to segments and polylines
// within a band of half-width t, point on segment, and line and segment intersections.
#include "OstrelaBIM/Geometry/Vector.h"

// Even-odd rule over n (x, y) pairs; the closing edge is implied. Exact comparisons: a point on a
// left edge is inside, on a right edge outside.
int IsPointInPolygon2D(double x, double y, const double* points, int count);
int IsPointInPolygon2DVec(double x, double y, const CVector* points, int count);
int IsPointInPolygon2DArray(double x, double y, const CVectorPtrArray& points);

// The four corners (x, y pairs) of the rectangle around a segment reaching t beyond each end and
// t to either side; a degenerate segment gives the square of half-side t around it.
void GetSegmentBand2D(double x1, double y1, double x2, double y2, double t, double corners[8]);

int IsPointNearSegment2D(double x, double y, double x1, double y1, double x2, double y2, double t);
int IsPointNearPolyline2D(double x, double y, const double* points, int count, bool closed, double t);
int IsPointNearPolyline2DArray(double x, double y, const CVectorPtrArray& points, bool closed, double t);
int IsSegmentNearSegment2D(double x1, double y1, double x2, double y2, double t, double ax, double ay, double bx,
                           double by);
int IsPointOnSegment2D(double px, double py, double x1, double y1, double x2, double y2, double t);
bool GetLinesIntersection2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                            double& outX, double& outY, bool segmentsOnly, double t);
// Whether the segments a-b and c-d cross (the lines, when segmentsOnly is false), the crossing on
// a-b in out (z = 0); false when the determinant lies within the tolerance.
bool SegmentsIntersect2D(const CVector& a, const CVector& b, const CVector& c, const CVector& d, CVector& out,
                         bool segmentsOnly, double t);
