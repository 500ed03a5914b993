#include "OstrelaCAD/Engine/Screen.h"

namespace cad {

// The window layer reports no display metrics yet, and a run without a display has no screen:
// the engine takes the size of a common 1920 x 1080 screen for its default view.
CSize TamanoPantalla() { return CSize(1920, 1080); }

}  // namespace cad
