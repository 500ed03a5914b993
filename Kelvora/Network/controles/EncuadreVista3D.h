#pragma once
// The 3D page's first look at a new build: the view's flags and background, centred on the model,
// from above its fourth quadrant, zoomed to all of it.
#include "Platform/Core/Types.h"

class COstrelaBIM;

// Values of the control's automation interface.
inline constexpr SHORT kPanelActivo = 3;  // IG_ACTIVE_PANE
inline constexpr LONG kZoomPrevio = 0, kZoomTodo = 2;
inline constexpr LONG kMarcoVista = 0x10000000;  // the pane's frame and marks, left out of a capture

void EncuadrarVista3D(COstrelaBIM& bim);
