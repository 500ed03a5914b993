#pragma once
// Where the kinds of the model hand over their edges as two-point linear elements. The linear
// element's library makes them (AddUniqueTwoPointLine) and the model document sets it as the
// adder; without an adder no edge is added.
#include "Platform/Core/Array.h"

class CVector;

using EdgeLineAdder = int (*)(const CVector& first, const CVector& second, CObArray& lines);
EdgeLineAdder& TwoPointLineAdder();
// 1 when the adder appended the line first-second, 0 when an equal line was there or none is set.
int AddEdgeLine(const CVector& first, const CVector& second, CObArray& lines);
