#pragma once
// The line spacing of texts placed next to a text: the library's own, neither saved with a drawing
// nor reset by a new one. Below a text the gap is factor x height + offset, above it the step is
// (1 + factor) x height + offset, the height being the placed text's.
#include "OstrelaCAD/Entities/Texto.h"

namespace cad {

struct Interlineado {
  double factor = kFactorInterlineado;
  double suma = kDesplazamientoInterlineado;
};
Interlineado& InterlineadoTextos();

}  // namespace cad
