#pragma once
// Solids: the n-sided cylinder of a circle, tubes between two rings, eight-corner boxes, the
// strips of a point-grid mesh and the fixed shapes of the gizmos and overlays. Where a solid may
// be open its inner faces are drawn again with opposite normals.
#include "OstrelaBIM/Geometry/Vector.h"

// shadeModel GL_SMOOTH gives radial normals, GL_FLAT one normal per face.
void DrawCylinderSolid(const CVector& centre, double radius, double height, int n, int caps, int shadeModel);

struct CTubeRings {
  const CVector* ring0;
  const CVector* ring1;
  int n;
  int caps;
};
void DrawTubeBetweenRings(const CTubeRings& tube, const CVector& centre0, const CVector& centre1);
void DrawTubeSides(const CVector* ring0, const CVector* ring1, int n, int innerBand);
void DrawSmoothTubeSides(const CVector& axisPoint, const CVector* ring0, const CVector* ring1, int n, int innerBand);
void DrawTubeCaps(const CVector& centre0, const CVector& centre1, const CVector* ring0, const CVector* ring1, int n);

// Faces: bit 1 side b0 b3 t3 t0, 2 top, 4 side b2 b1 t1 t2, 8 bottom (four records each).
void DrawHexahedronFaces(const CVector* base, const CVector* top, char faces);
void DrawHexahedronSolid(const CVector& b0, const CVector& b1, const CVector& b2, const CVector& b3,
                         const CVector& t0, const CVector& t1, const CVector& t2, const CVector& t3, int sides,
                         int baseFace, int topFace);

// Point (i, j) at i + j * nI; a closed direction joins its last point to its first.
void DrawMeshStrips(const CVector* points, int nJ, int nI, char closeJ, char closeI);
void EmitMeshVertex(const CVector* points, int nJ, int nI, char closeJ, int i, int j, int i2, int j2, double sign);

void DrawTenSidedBand(const CVector* ring0, const CVector* ring1);
void DrawGizmoOctahedron(double halfDiagonal, const double firstColour[3], const double secondColour[3]);
// About Z, turning clockwise seen from +Z; 40 segments a full turn.
void DrawTorusArc(double tubeRadius, double ringRadius, double startAngle, double endAngle);
void DrawTabPolygon(float size);
