#pragma once
// The size the toolkit wants for a window's content (its widget's best size), which on screen can
// differ from the original platform's metrics; the fallback for a window without a widget. A tab
// control's is that of its row of tabs.
#include "Platform/Core/Geometry.h"

class CWnd;

namespace kv {
CSize NaturalSize(const CWnd& window, CSize fallback);
}  // namespace kv
