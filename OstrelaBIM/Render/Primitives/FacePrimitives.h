#pragma once
// Planar faces drawn on both faces (the reversed face with the opposite normal), so the model
// looks right with back-face culling on and two-sided lighting off: triangles and quadrilaterals,
// planar polygons, caps through the shared tessellators, prisms of a 2D profile and textured
// quadrilaterals. 2D points are (x, y) pairs.
#include "OstrelaBIM/Geometry/Vector.h"

class GLUtesselator;

// At z = 0; fewer than three points draw nothing.
void Draw2DPolygonBothSides(const double* points, int count);
void DrawTriangleOrQuadBothSides(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                                 int quadrilateral);
// The triangles (c0, c1, c2) and (c0, c2, c3) each with their own normal.
void DrawFace3DBothSides(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                         const CVector& firstNormal, const CVector& secondNormal, int quadrilateral);
// Through the shared 3D cap tessellator; emitNormal hands it the working normal as polygon data.
void TessellatePolygonBothSides(const CVector* points, int count, const CVector& normal, int emitNormal);

// Between elevation and elevation + height, with the shared 2D cap tessellator for concave caps.
void DrawExtruded2DPolygon(const double* profile, int count, double elevation, double height, int caps);
void DrawExtruded2DPolygonSides(const double* profile, int count, int counterClockwise, double bottom, double top,
                                int caps);
void DrawExtruded2DPolygonCap(GLUtesselator* tessellator, const double* profile, int count, int counterClockwise,
                              int concave, double elevation, double normalZ);

// s along c0 -> c1 from 0 at c0, t across it in the face plane, each times its scale.
void DrawTexturedPolygonFan(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                            unsigned texture, double sScale, double tScale);
void DrawTexturedFace3D(const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                        const CVector& normal, int quadrilateral, unsigned texture, double sScale, double tScale);
