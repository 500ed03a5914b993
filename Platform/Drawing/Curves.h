#pragma once
// Curves of the exchange formats as the polylines the engines take: arcs, bulged segments,
// ellipses and splines, and the object coordinate system of an extrusion direction.
#include <vector>

#include "Platform/Drawing/Drawing.h"

namespace kv::drawing {

// Segments a whole circle is divided into; an arc takes its share, at least one.
inline constexpr int kSegmentsPerTurn = 64;

// The arc about the centre from one angle to the other (radians, counter-clockwise), both ends
// included.
void AppendArc(std::vector<Point>& points, const Point& centre, double radius, double start, double end);
// The segment from a to b bulged (tangent of a quarter of its included angle, positive
// counter-clockwise): the points after a, b included. The ends are copies: a is often the last
// point of the vector that grows.
void AppendBulge(std::vector<Point>& points, Point a, Point b, double bulge);
// An ellipse about the centre with the major axis (from the centre) and ratio of minor to major,
// in the plane of the normal, from one parameter to the other (radians).
void AppendEllipse(std::vector<Point>& points, const Point& centre, const Point& major, double ratio, double start,
                   double end, const Point& normal);
// A B-spline of the degree through its control points (weights, when as many, make it rational),
// its knots replaced by clamped uniform ones when they do not fit; through its fit points
// (AppendFitSpline) when it has no control points.
void AppendSpline(std::vector<Point>& points, int degree, const std::vector<Point>& control,
                  const std::vector<double>& weights, std::vector<double> knots, const std::vector<Point>& fit,
                  const Point& startTangent = {}, const Point& endTangent = {});
// The cubic through the fit points, as the format defines a spline given by them alone: global
// interpolation over chord-length parameters with the end tangents as first derivatives (their
// length the polygon's); tangents of no length are estimated from five points at each end.
void AppendFitSpline(std::vector<Point>& points, const std::vector<Point>& fit, Point startTangent, Point endTangent);

// The world point of a point given in the object coordinate system of the extrusion direction.
Point ObjectToWorld(const Point& p, const Point& extrusion);

}  // namespace kv::drawing
