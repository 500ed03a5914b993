#pragma once
// Line primitives: polylines and their extruded outlines, segments, stippled lines, markers, the
// outlines of circles, cylinders, arcs and spheres, face and box edges and mesh grid lines. They
// draw into the current GL context in the caller's colour and change no other state. A closed
// flag draws GL_LINE_LOOP, else GL_LINE_STRIP. 2D points are (x, y) pairs of doubles.
#include <cstdint>

#include "OstrelaBIM/Geometry/Vector.h"

void DrawPolylineVA(const CVector* points, int count, int closed);
void DrawExtrudedPolylineVA(const CVector* base, const CVector* top, int count, int closed, int verticals);
void Draw2DPolylineAtZ(const double* points, int count, double elevation, int closed);
void DrawExtruded2DPolyline(const double* points, int count, double elevation, double height, int closed);
void DrawPolylineFromArray(const CVectorPtrArray& points, char closed);
void DrawSegmentsBetween(const CVector* first, const CVector* second, int count);
void DrawStippledLine(const CVector& start, const CVector& end, uint16_t pattern, const uint8_t colour[3]);
// Outside any glBegin/glEnd pair.
void DrawBitmapAtPoints(const double* points, int count, double elevation, int width, int height, float originX,
                        float originY, const uint8_t* bitmap);

// Point i at the angle (i + 0.5) * 2pi / n, so the polygon's edges, not its corners, meet the axes.
void DrawCircleOutline(const CVector& centre, double radius, int n);
void DrawCylinderOutline(const CVector& centre, double radius, double height, int n, int verticals);
void DrawArcOutline(const CVector& centre, double radius, double startAngle, double endAngle, double height);
void DrawSphereWireframe(const CVector& centre, double radius, int halfMeridianDivisions, int meridians);

// Hidden edges: bit 1 c0-c1, 2 c1-c2, 4 c2-c3 (c2-c0 of a triangle), 8 c3-c0.
void DrawFace3DEdges(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3, int quadrilateral,
                     char hiddenEdges);
void DrawHexahedronEdges(const CVector& b0, const CVector& b1, const CVector& b2, const CVector& b3,
                         const CVector& t0, const CVector& t1, const CVector& t2, const CVector& t3);
// Faces: bit 1 side b0 b3 t3 t0, 2 top, 4 side b2 b1 t1 t2, 8 bottom.
void DrawHexahedronFaceOutlines(const CVector* base, const CVector* top, char faces);
// Point (i, j) at i * columns + j.
void DrawMeshGridLines(const CVector* points, int rows, int columns, char closeColumns, char closeRows);

// The points of a divided arc in its own plane: 2D (x, y) pairs, the end point exact. A sweep
// within 1e-8 of 0 is a full turn; one beyond a turn is one turn, a non-finite one only its end. Shared by the outline here and the arcs of the ring routines.
struct CArcDivision {
  double sweep;
  double step;
  int capacity;  // ceil(sweep / step) + 1
};
CArcDivision DivideArc(double sweep);
