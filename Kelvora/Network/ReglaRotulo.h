#pragma once
// Where a symbol element's label goes: by the quadrant of the symbol's rotation, a default position
// among the eight around its extents, and the positions whose anchor moves 1.1 text heights clear
// of the symbol.
#include <numbers>

struct ReglaRotulo {
  struct Cuadrante {
    int defecto;
    double dx, dy;       // direction of the shift
    int desplazadas[3];  // positions around the extents that shift
  };
  Cuadrante cuadrantes[4];
  double inicios[3];         // where the second, third and fourth quadrants start, radians
  bool desplazaMayoresDe8;   // whether positions past the eight around the extents shift too
};

namespace rotulo_detalle {
inline constexpr double kMargen = 1e-6;
inline constexpr double kPi = std::numbers::pi;
}  // namespace rotulo_detalle

// Components: name labels; a rotation at 3π/2 already counts as the fourth quadrant.
inline constexpr ReglaRotulo kRotuloComponente{
    {{2, 0, 1, {1, 2, 3}}, {8, -1, 0, {1, 7, 8}}, {6, 0, -1, {5, 6, 7}}, {4, 1, 0, {3, 4, 5}}},
    {rotulo_detalle::kPi / 2 - rotulo_detalle::kMargen, rotulo_detalle::kPi - rotulo_detalle::kMargen,
     3 * rotulo_detalle::kPi / 2 - rotulo_detalle::kMargen},
    false};

// Fittings and valves: reference labels; a rotation at 3π/2 still counts as the third quadrant.
inline constexpr ReglaRotulo kRotuloAccesorio{
    {{2, 0, 1, {1, 2, 3}}, {8, -1, 0, {1, 7, 8}}, {4, 1, 0, {3, 4, 5}}, {6, 0, -1, {5, 6, 7}}},
    {rotulo_detalle::kPi / 2 - rotulo_detalle::kMargen, rotulo_detalle::kPi - rotulo_detalle::kMargen,
     3 * rotulo_detalle::kPi / 2 + rotulo_detalle::kMargen},
    true};
