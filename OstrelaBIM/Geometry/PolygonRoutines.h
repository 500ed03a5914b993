#pragma once
// Free routines on the outlines of the entity kinds: areas, chords, overlap and self-intersection
// tests, densifying, reversing and cleaning point lists, an interior point, a B-spline sampler, a
// quadratic solver and the arc of a polyline bulge. 2D points are (x, y) pairs of doubles; a 2D
// polygon closes from its last point to its first.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

// Signed area in the plane of the points, seen from the side its upward normal points to:
// negative counter-clockwise, positive clockwise; 0 below three points.
double GetPolygon3DSignedArea(const CVectorPtrArray& points);
// The same over a flat x, y, z array.
double Compute3DPointsSignedArea(const double* xyz, int count);

// Half the sum of (x2 - x1)(y2 + y1) over the closed polygon's edges: negative counter-clockwise
// (y up), positive clockwise; 0 below three points.
double SignedArea2D(const double* points, int count);

// Keeps values ascending; a value within 1e-8 of one held is not added. Returns 1.
int InsertSortedUnique(std::vector<double>& values, double value);

// Extent of the polygon along the line through (px, py) with unit direction (dx, dy): the
// distance to the boundary ahead (forward >= 0) and behind (backward <= 0). 0 when the line
// misses the polygon on either side.
int GetPolygonChord2D(double px, double py, double dx, double dy, const double* polygon, int count, double& forward,
                      double& backward);

// 1 and a witness point when the polygons share interior (a contact along their boundaries does
// not count, within 0.001); else 0.
int Test2DPolygonsOverlap(const double* a, int countA, const double* b, int countB, double& x, double& y);
// 1 when a vertex of one lies inside the other or two edges meet (touching counts).
int Test2DPolygonsIntersect(const double* a, int countA, const double* b, int countB);

// Divides the segments longer than 1.25 maximum into ceil(L / maximum) equal parts (a vertical
// segment, or one of no finite length, never). A polyline longer than kMostDensifiedParts times
// the maximum is divided to its length over kMostDensifiedParts instead, so that no far point
// asks for more points than memory holds. Replaces the caller's array (allocated with new[]) when
// it grows; returns the new count. A maximum of 1e-8 or less changes nothing.
constexpr int kMostDensifiedParts = 1 << 16;
int DensifyPolyline(CVector*& points, int count, bool closed, double maximum);

// Reverses x, y and z in place; each w stays at its index. Returns 1.
int ReverseVectorArray(CVector* points, int count);
// Reverses in place; keepFirst leaves the first point first. 0 when count < 1.
int Reverse2DPoints(double* points, int count, bool keepFirst);
// Drops each point within the tolerance (in x and y) of the last one kept; returns the count.
int RemoveRepeatedPoints2D(double* points, int count, double tolerance);
// Keeps the vertices where the polygon turns by more than 2 degrees; returns their count.
int SimplifyPolygon2D(double* polygon, int count);
// 0 (and point i in x, y) when two points lie within the tolerance of each other; else 1.
int FindRepeatedPoint2D(const double* points, int count, double tolerance, double& x, double& y);
// 0 (and the crossing in x, y) when two edges sharing no vertex cross; else 1.
int FindSelfIntersection2D(const double* polygon, int count, double tolerance, double& x, double& y);
// A point inside the polygon: the box centre, else the middle of its longest inner diagonal. 0 when
// count < 3; 1 otherwise, also when no inner point was found (x, y is then the box centre).
int GetPolygonInteriorPoint2D(const double* polygon, int count, double& x, double& y);

int FloorToInt(double value);
int CeilToInt(double value);

// Open uniform B-spline of order k over n + 1 control points (Cox-de Boor).
void MakeOpenUniformKnots(int* knots, int n, int order);
double BSplineBasis(int i, int order, double t, const int* knots);
void BSplinePoint(int order, const CVector* controls, CVector& out, double t, const int* knots, int n);
// m points along the curve, the last one the last control point. 0 when order >= n + 2.
int EvaluateBSpline(int n, int order, const CVector* controls, CVector* out, int m);

// Real roots of a x^2 + b x + c, ascending when there are two; a = 0 solves b x + c = 0 (no root
// when b is 0 too). Returns their number.
int SolveQuadratic(double roots[2], double a, double b, double c);

// The arc of a polyline segment P1 -> P2 with a bulge (tan of a quarter of its angle, positive
// counter-clockwise): centre, radius, included angle and the direction of its middle point. 0 for
// a bulge of 0, which is a straight segment and has no arc.
int GetBulgeArc(const CVector& p1, const CVector& p2, double bulge, CVector& centre, double& radius,
                double& includedAngle, double& middleAngle);
