#pragma once
// Rounding of the view mapping: halves away from zero, then toward zero. A coordinate beyond
// kLimiteDispositivo maps to that limit (far off any view, with room left for the rectangles
// grown around it) and NaN to 0, instead of an undefined value; truncation keeps the same limits.
#include <algorithm>

namespace cad {

inline constexpr int kLimiteDispositivo = 1 << 30;

inline int Redondea(double value) {
  constexpr double kMinimo = -kLimiteDispositivo, kMaximo = kLimiteDispositivo;
  const double redondeado = value >= 0 ? value + 0.5 : value - 0.5;
  if (redondeado != redondeado) return 0;
  return int(std::clamp(redondeado, kMinimo, kMaximo));
}

inline int Trunca(double value) {
  constexpr double kMinimo = -kLimiteDispositivo, kMaximo = kLimiteDispositivo;
  if (value != value) return 0;
  return int(std::clamp(value, kMinimo, kMaximo));
}

}  // namespace cad
