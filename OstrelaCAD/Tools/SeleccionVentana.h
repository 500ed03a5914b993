#pragma once
// The window selection of the pointer tools: a rubber band dragged from a click; right to left it
// also takes what it crosses.
#include <vector>

#include "Platform/Core/Geometry.h"

class CDatosGraficos;
class CEntidad;

namespace cad {

// True when a window was dragged; what it found then toggled into the selection (alternar) or made
// the selection, and without anything found the selection cleared unless Shift is held. What the
// window found goes to `encontradas` when given.
bool SeleccionaPorVentana(CDatosGraficos& motor, CPoint punto, bool alternar, bool mayusculas,
                          std::vector<CEntidad*>* encontradas = nullptr);

}  // namespace cad
