#pragma once
// Rings of world points from the local descriptions of the entities: circles and arcs in the
// plane of a normal, sections swept between two points, prisms, pyramids and walls standing on
// a 2D profile. Nothing is drawn. Each routine sets the working matrix (CMat4x4::ArcPlacement)
// to its local-to-world transform; an extra matrix, where given, applies after it. Output rings
// hold the points asked for, with w = 1; 2D points are (x, y) pairs.
#include "OstrelaBIM/Geometry/Mat4x4.h"

// 1 when count <= 2 or the signed area rule says counter-clockwise (y up), else 0.
int Is2DPolygonCounterClockwise(const double* points, int count);
// In place; 0, with the array unchanged, when the copy cannot be allocated.
int Reverse2DPointArray(double* points, int count);

void ComputeCirclePoints3D(const CVector& normal, CVector* out, int n, CVector* outCentre, const CMat4x4* extra,
                           double cx, double cy, double cz, double radius);
void ComputeCirclePointsAroundCentre(const CVector& centre, const CVector& normal, CVector* out, int n,
                                     const CMat4x4* extra, double radius);
// Returns the number of points written, at most capacity; a zero sweep gives one point.
int ComputeArcPoints3D(const CVector& normal, CVector* out, int capacity, const CMat4x4* extra, double cx, double cy,
                       double cz, double radius, double startAngle, double endAngle);
void ComputeArcEndPoints3D(const CVector& localCentre, const CVector& normal, CVector* outCentre, CVector* outStart,
                           CVector* outEnd, double radius, double startAngle, double endAngle);

// Section plane: origin p1, local Z towards p2, turned by angle and shifted by (u, v).
void ComputeCylinderRings(const CVector& p1, const CVector& p2, double angle, double u, double v, double radius,
                          CVector* base, CVector* top, int n, CVector* baseCentre, CVector* topCentre,
                          const CMat4x4* extra);
void ComputeConeRings(const CVector& p1, const CVector& p2, double angle, double u, double v, double baseRadius,
                      CVector* base, double topRadius, CVector* top, int n, const CMat4x4* extra);
void ComputeSectionRings(const CVector& p1, const CVector& p2, const double* section, double angle, double u,
                         double v, CVector* base, CVector* top, int count, const CMat4x4* extra);
void ComputeTwoSectionRings(const CVector& p1, const CVector& p2, const double* baseSection, const double* topSection,
                            double angle, double u, double v, CVector* base, CVector* top, int count,
                            const CMat4x4* extra);

void ComputePrismPoints(const double* profile, int count, const CVector& normal, double elevation, double height,
                        int makeCounterClockwise, CVector* base, CVector* top, const CMat4x4* extra);
void ComputePyramidPoints(const double* profile, int count, const CVector& normal, const CVector& apex, CVector* base,
                          CVector* top, const CMat4x4* extra, double elevation, double topHeight);
// Rings of 2 * count points.
void ComputeWallPoints(const double* axis, int count, char closed, const CVector& normal, double elevation,
                       double height, double width, double offset, CVector* base, CVector* top, const CMat4x4* extra);
// The band from offset + width/2 right of the axis to width/2 - offset left of it: the right side
// forward, then the left side backward, 2 * count points; mitred at interior axis points.
void OffsetAxisToWallOutline(char closed, double* outline, double width, double offset, const double* axis,
                             int count);

void GetFourPointsExtentsInFrame(const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3,
                                 const CVector& normal, double& minX, double& maxX, double& minY, double& maxY);
void GetPointsExtentsInFrame(const CVector* points, int count, const CVector& normal, double& minX, double& maxX,
                             double& minY, double& maxY);
