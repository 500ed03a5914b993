#pragma once
// The 32 x 32 polygon stipple patterns of the control's bitmap resources: the hatch of the
// clipping box's cut faces and the dots of selected faces.
#include "Platform/Core/Types.h"

inline constexpr int kStippleBytes = 128;
inline constexpr UINT kCutFacesStipple = 422;
inline constexpr UINT kSelectionStipple = 423;

// The pattern's bits, rows from the picture's top, a bit set for each light pixel; every bit set
// when the resource is missing.
void LoadStipplePattern(UINT resource, BYTE pattern[kStippleBytes]);
