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
// An open band on both faces.
void DrawSideStrip(const CVector* base, const CVector* top, int n);
// second[i], first[i], closed back to rung 0; no normals.
void DrawQuadStripBetweenRings(const CVector* first, const CVector* second, int n);

// The closed band alone, walked forward (0 .. n-1 and back to 0), as one triangle strip.
void DrawClosedBand(const CVector* base, const CVector* top, int n);
// glNormal of the face from rung `from` to rung `to`, then top[to] and base[to].
void EmitBandRung(const CVector* base, const CVector* top, int from, int to);
