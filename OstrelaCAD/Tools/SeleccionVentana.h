#pragma once
// The window selection of the pointer tools: a rubber band dragged from a click; right to left it
// also takes what it crosses.
#include "Platform/Core/Geometry.h"

class CDatosGraficos;

namespace cad {

// True when a window was dragged; what it found then toggled into the selection (alternar) or made
// the selection, and without anything found the selection cleared unless Shift is held.
bool SeleccionaPorVentana(CDatosGraficos& motor, CPoint punto, bool alternar, bool mayusculas);

}  // namespace cad
