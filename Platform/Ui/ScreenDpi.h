#pragma once
// The display's logical pixels per inch, as the screen's device context reports them on the
// original platform; 96 by 96 without a display.
#include "Platform/Core/Geometry.h"

namespace kv {
CSize ScreenPixelsPerInch();
}  // namespace kv
