#pragma once
// What the drawing primitives share: the working normal, the face normal rule, the circle
// resolution and the holder of the shared GLU tessellators. The working matrix is
// CMat4x4::ArcPlacement, which GetArcDivisionPoint reads. All of it is single, so no two
// drawings may run at once (the UI thread only).
#include "OstrelaBIM/Geometry/Mat4x4.h"

class GLUtesselator;

// Segments of a full turn in every divided arc and circle; entity classes read it too.
inline constexpr int kCircleSegments = 25;

// The face normal the last primitive computed; the address of its x is handed to the
// tessellators as polygon data, so their begin callback emits it.
CVector& WorkingNormal();

// The factor and units of the polygon offset shaded solids are drawn with, so that their edges
// and the lines on their faces stay in front (0.5 at start; 0 draws them without offset).
float& SolidPolygonOffset();

// (b - a) x (c - b), unit; a degenerate cross product keeps x and y and takes z = 1.
CVector FaceNormal(const CVector& a, const CVector& b, const CVector& c);

// The shared tessellators, filled by whoever owns their callbacks (the drawing of the entities,
// or a test with plain GLU ones). A face routine called while one it needs is null draws nothing.
struct CPrimitiveTessellators {
  // Begin with polygon data (glBegin, then glNormal3dv of the data), glVertex3dv, glEnd.
  GLUtesselator* cap3D = nullptr;
  // glBegin, glVertex2dv, glEnd; tolerance 0.1.
  GLUtesselator* cap2D = nullptr;
  // Vertices of five doubles x, y, z, s, t; through the texture-mapping matrix; two-colour; and
  // the collecting one that hands out separate triangles (SharedTessellators.h).
  GLUtesselator* textured = nullptr;
  GLUtesselator* textureMatrix = nullptr;
  GLUtesselator* gradient = nullptr;
  GLUtesselator* collect = nullptr;
};
CPrimitiveTessellators& PrimitiveTessellators();

// x, y and z of a CVector record, as GL reads them through a vertex array or glVertex3dv.
inline const double* Coords(const CVector& v) { return &v.x; }
