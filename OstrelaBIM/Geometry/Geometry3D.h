#pragma once
// Routines on points, lines, segments and planar polygons in space, with the tolerance kEpsilon.
// A plane given as numbers is double[4] (a, b, c, d) of a*x + b*y + c*z + d = 0.
#include "OstrelaBIM/Geometry/Mat4x4.h"

// a, b, c are collinear when each component of (b - a) x (c - a) is zero. Not divided by any
// length, so the test is stricter for long segments.
bool AreCollinear(const CVector& a, const CVector& b, const CVector& c);

// Newell normal, unit; fewer than 3 points give +Z.
CVector GetPolygonNormal(const CVectorPtrArray& points);
CVector GetVectorArrayNormal(const CVector* points, int count);
// The normal of the first non-collinear triple starting with the first two points.
CVector GetPolygonPlaneNormal(const CVectorPtrArray& points);
CVector GetPointsNormal(const CVector* points, int count);

// The slope of the plane of the normal against the horizontal, 0 to pi/2 (the normal turned
// upwards first); pi/2 when it cannot be told.
double PlaneSlopeAngle(const CVector& normal);

bool ArePointsCollinear(const CVectorPtrArray& points);
bool IsPointNearLine(const CVector& p, double distance, const CVector& p1, const CVector& p2);

bool IsPointOnSegment(const CVector& p, const CVector& a, const CVector& b, bool includeEnds);
bool IsPointOnSegmentEx(const CVector& p, const CVector& a, const CVector& b, bool includeEnds, double precision);
bool IsPointInsideSegmentBox(const CVector& p, const CVector& a, const CVector& b);

bool GetLinesClosestPoints(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4, CVector& pa,
                           CVector& pb);
bool GetSegmentsIntersection(CVector& out, const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4,
                             double t);
// True when the collinear segments P-Q and R-T share more than one point.
bool DoCollinearSegmentsOverlap(const CVector& p, const CVector& q, const CVector& r, const CVector& t);
// True when the segments share a point: they cross, or they lie on one line and overlap.
bool SegmentsIntersect3D(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4);
bool GetPerpendicularFoot(const CVector& p, const CVector& a, const CVector& b, CVector& foot, bool segmentOnly);
int ProjectPointOntoPlane(const CVector& p, const double plane[4], CVector& out);

bool IsQuadInsideQuad(const CVector* const a[4], const CVector* const b[4], double t);

// Inserts the caller's pointer before the first element that lies ahead of it along d.
int InsertPointAlongDirection(CVector* p, CVectorPtrArray& points, const CVector& d);
// Point of the middle of step i of a divided arc, through CMat4x4::ArcPlacement.
void GetArcDivisionPoint(CVector& out, double cx, double cy, double z, double r, int i, double step);
