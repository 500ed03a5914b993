#pragma once
#include "Platform/Core/Geometry.h"

namespace cad {
// The screen size in pixels, the engine's default total size of the view.
CSize TamanoPantalla();
}
