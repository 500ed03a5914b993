#pragma once
// Rounding of the view mapping: halves away from zero, then toward zero. A coordinate beyond the
// int range maps to its nearest end (off any view) and NaN to 0, instead of an undefined value.
#include <algorithm>
#include <limits>

namespace cad {

inline int Redondea(double value) {
  constexpr double kMinimo = std::numeric_limits<int>::min(), kMaximo = std::numeric_limits<int>::max();
  const double redondeado = value >= 0 ? value + 0.5 : value - 0.5;
  if (redondeado != redondeado) return 0;
  return int(std::clamp(redondeado, kMinimo, kMaximo));
}

}  // namespace cad
