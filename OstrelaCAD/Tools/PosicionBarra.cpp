/*
 * Rebuilds the bar's rectangle from its stored corner and writes it to rect only when it is
 * accepted.
 */
#include "OstrelaCAD/Tools/PosicionBarra.h"

#include <algorithm>

namespace cad {

bool PosicionBarraAdmitida(const CRect& guardada, CSize tamano, const CRect& area, CRect& rect) {
  const CRect propuesta(guardada.left, guardada.top, guardada.left + tamano.cx, guardada.top + tamano.cy);
  if (propuesta.top <= 0) return false;
  const int anchoVisible = std::min(propuesta.right, area.right) - std::max(propuesta.left, area.left);
  const int altoVisible = std::min(propuesta.bottom, area.bottom) - std::max(propuesta.top, area.top);
  // Doubling avoids fractions: a width of 101 needs 51 visible. A bar outside the area gives a
  // negative overlap and is refused.
  if (2 * anchoVisible <= tamano.cx || 2 * altoVisible < tamano.cy) return false;
  rect = propuesta;
  return true;
}

}  // namespace cad
