#pragma once
// The version picture of the About and General pages: picture 307 with the program's version and
// the maker's notice written at its bottom right, in a font that grows with the screen's DPI.
#include "Platform/Core/Geometry.h"

class CBitmap;
class CDC;
class CStatic;

// The version font's height in pixels for a DPI factor in percent: 12 at 96 dpi, never smaller.
int AltoFuenteVersion(double factorDpi);

// Draws the picture into bitmap (loaded afresh) and shows it in control, moved to destino.
void DibujarVersionEnImagen(CDC* dc, const CRect& destino, CBitmap& bitmap, CStatic& control);
