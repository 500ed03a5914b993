#pragma once
// Sections swept along a straight direction: two rings of world points (rung i from base[i] to
// top[i]), drawn as tessellated caps and a band of side faces with one normal per face. The side
// face that ends at rung i has the normal (base[i] - base[i-1]) x (top[i] - base[i]).
#include "OstrelaBIM/Geometry/Vector.h"

class GLUtesselator;

// Caps through the 3D cap tessellator, then the closed band; inner band draws it again facing in.
void DrawSweptSection(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n, int innerBand);
void DrawSweptSectionFaces(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n,
                           const CVector& capNormal, int innerBand);
// The closed section as one run of separate triangles: both caps through the collecting
// tessellator, then two a side face, each vertex with its face's normal. A display list of it is
// a single draw; fewer than 3 rungs: as DrawSweptSection.
void DrawSweptSectionTriangles(const CVector* base, const CVector* top, int n);
// Textured: caps through the textured cap tessellator (vertex records x, y, z, s, t), then the
// textured band. Texture 0 or one rung: as DrawSweptSection.
void DrawSweptSectionTextured(GLUtesselator* tessellator, const CVector* base, const CVector* top, int n,
                              unsigned texture, int innerBand, double sScale, double tScale);
// s runs along the base ring in model units times sScale, t up the rungs times tScale.
void DrawClosedStripTextured(int n, unsigned texture, int innerBand, double sScale, double tScale,
                             const CVector* base, const CVector* top);
// An open band on both faces.
void DrawSideStrip(const CVector* base, const CVector* top, int n);
void DrawSideStripTextured(int n, unsigned texture, double sScale, double tScale, const CVector* base,
                           const CVector* top);
// second[i], first[i], closed back to rung 0; no normals.
void DrawQuadStripBetweenRings(const CVector* first, const CVector* second, int n);

// The closed band alone, walked forward (0 .. n-1 and back to 0), as one triangle strip.
void DrawClosedBand(const CVector* base, const CVector* top, int n);
