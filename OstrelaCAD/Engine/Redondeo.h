#pragma once
// Rounding of the view mapping: halves away from zero, then toward zero.

namespace cad {

inline int Redondea(double value) { return int(value >= 0 ? value + 0.5 : value - 0.5); }

}  // namespace cad
