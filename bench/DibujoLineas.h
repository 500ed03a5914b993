#pragma once
// The drawing the view benchmarks share: short lines (pipe runs) at random over a square, half on a
// current layer "0" and half on a calculation layer, the same every run.
#include <random>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"

inline void LlenaConLineas(CDatosGraficos& motor, int entidades, double lado) {
  CCapa* capas[2] = {motor.NuevaCapa("0", 0x39), motor.NuevaCapa("Tuberias", 0x8)};
  std::mt19937 azar(7);
  std::uniform_real_distribution<double> posicion(0, lado), paso(-5, 5);
  const tagLOGDRAWPROP props{7, 0, 7, 0};
  for (int i = 0; i < entidades; ++i) {
    const double x = posicion(azar), y = posicion(azar);
    motor.AnadeEntidad(new CLinea(x, y, x + paso(azar), y + paso(azar), &props), capas[i % 2]);
  }
}
