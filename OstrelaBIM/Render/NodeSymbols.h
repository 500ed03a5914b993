#pragma once
// The node symbols the points and nodes of the model show (spheres, supports, hinges, pins,
// markers), shared lists +9 to +29 built at the point size.
#include "Platform/Core/Types.h"

class CVector;

// The symbols' size factor, 1 at start ("SetPointSize" and the document's settings change it).
double& PointSize();
// Records the symbol lists again at the current point size.
void CreateGizmoDisplayLists();
// The list of a symbol code; the default cube for an unknown code.
UINT GetSymbolList(WORD code);
// The symbol moved to the point and, beyond a thousandth of a radian, turned by the angle about Z.
void DrawSymbolListAt(WORD code, const CVector& point, double angle);
