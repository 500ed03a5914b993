#pragma once
// Text placed in the model with the outline font: at a point with an alignment, along a segment in
// a plane, and the length label of a segment with its dimension lines.
#include "OstrelaBIM/Geometry/Vector.h"

// Alignment flags of DrawTextAt: horizontal centre or right (else left), vertical middle or
// baseline (else top).
inline constexpr int kTextCentre = 0x1;
inline constexpr int kTextRight = 0x2;
inline constexpr int kTextMiddle = 0x4;
inline constexpr int kTextBaseline = 0x8;

// At (x, y, 0) in the XY plane, scaled and turned by degrees about Z.
void DrawTextAt(const char* text, double x, double y, double scale, double degrees, int alignment);
// Centred on the segment from a to b in the plane of the normal, reading towards +X, height high.
void DrawText3D(const CVector& a, const CVector& b, const CVector& normal, double height, const char* text);
// The length of p1 p2 with two decimals, offset along the direction; its dimension lines only when
// the text is shorter than the segment.
void DrawLengthLabel(const CVector& p1, const CVector& p2, const CVector& direction, double offset, double scale);
