#pragma once
// Where the property bar goes back to from its stored placement: the stored top-left corner with
// the bar's present size, and only where the bar stays reachable.
#include "Platform/Core/Geometry.h"

namespace cad {

// The rectangle at the stored corner with the given size when the stored top is below 0, more than
// half of the width and at least half of the height lie inside the area; false otherwise.
bool PosicionBarraAdmitida(const CRect& guardada, CSize tamano, const CRect& area, CRect& rect);

}  // namespace cad
