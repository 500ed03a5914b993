#pragma once
// The node symbols the points and nodes of the model show (spheres, supports, hinges, pins,
// markers), shared lists +9 to +29 built at the point size.
#include "Platform/Core/Types.h"

class CVector;

inline constexpr int kLastSymbolList = 29;

// The symbols' size factor, 1 at start ("SetPointSize" and the document's settings change it).
double& PointSize();
// What the symbol list at the offset from the view lists' base holds, drawn at the point size.
void BuildSymbol(int list);
// Records the symbol lists again at the current point size.
void CreateGizmoDisplayLists();
// The list of a symbol code; the default cube's for an unknown code.
UINT GetSymbolList(WORD code);
// The symbol of the code where GL stands (CallFixedViewList).
void CallSymbol(WORD code);
// The symbol moved to the point and, beyond a thousandth of a radian, turned by the angle about Z.
void DrawSymbolListAt(WORD code, const CVector& point, double angle);
