#pragma once
// What the solids between a base ring and a top ring (the prism, the pyramid) hand the hidden-line
// projection and the 2D drawing, and how the view picks their vertices through the current GL
// matrices. Both rings run counter-clockwise seen along the solid's normal.
#include "Platform/Core/Geometry.h"

class CDC;
class CEntity;
class CVector;
class IHiddenLineProjector;

namespace ring_solid {
// The base polygon facing down; with height the top one facing up and a quad per side (n - 1 sides
// when open), all in the solid's resolved colour. 0 below 3 points, else 1.
int AddToProjection(const CEntity& solid, const CVector* base, const CVector* top, int n, bool closed,
                    bool withHeight, IHiddenLineProjector& projector);
// A quad per side between the rings (n - 1 sides when open), in the solid's resolved colour.
void AddSidesToProjection(const CEntity& solid, const CVector* base, const CVector* top, int n, bool closed,
                          IHiddenLineProjector& projector);
// With height both rings and the verticals; flat the base ring, closed.
void DrawToDC(CDC& dc, const CVector* base, const CVector* top, int n, bool closed, bool withHeight);
// Every vertex of the base ring, and of the top ring when given, projects into the rectangle.
bool RingsInRect(const CVector* base, const CVector* top, int n, const RECT& rect);
// The first vertex in the rectangle, each base vertex before its top vertex, copied out: 1, else 0.
int FindVertexInRect(const CVector* base, const CVector* top, int n, CVector& point, const RECT& rect);
// The lit faces between the rings in the current colour: closed with both caps, open as its sides
// alone; textured by a texture id from 1 on, with its two scales.
void DrawFaces(const CVector* base, const CVector* top, int n, bool closed, int innerBand, unsigned texture = 0,
               double sScale = 1, double tScale = 1);
}  // namespace ring_solid
