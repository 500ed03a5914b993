#pragma once
// What the solids between a base ring and a top ring (the prism, the pyramid) hand the hidden-line
// projection and the 2D drawing: both rings run counter-clockwise seen along the solid's normal.
class CDC;
class CEntity;
class CVector;
class IHiddenLineProjector;

namespace ring_solid {
// The base polygon facing down; with height the top one facing up and a quad per side (n - 1 sides
// when open), all in the solid's resolved colour. 0 below 3 points, else 1.
int AddToProjection(const CEntity& solid, const CVector* base, const CVector* top, int n, bool closed,
                    bool withHeight, IHiddenLineProjector& projector);
// With height both rings and the verticals; flat the base ring, closed.
void DrawToDC(CDC& dc, const CVector* base, const CVector* top, int n, bool closed, bool withHeight);
}  // namespace ring_solid
