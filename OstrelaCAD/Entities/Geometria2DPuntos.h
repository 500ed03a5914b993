#pragma once
// Single points carried by the entities' transforms: a shift, a turn in plan about a centre, a
// scale from a base point, and a row vector through a 4x4 matrix.
#include <cmath>

#include "OstrelaCAD/Entities/Geometria2D.h"

namespace cad {

// p shifted by the x, y and z of d.
inline void DesplazaPunto(PuntoMundo& p, const double* d) {
  p.x += d[0];
  p.y += d[1];
  p.z += d[2];
}

// p turned by the angle about the centre in plan; z kept.
inline PuntoMundo GiraPunto(const PuntoMundo& p, const PuntoMundo& centro, double angulo) {
  const double cs = std::cos(angulo), sn = std::sin(angulo), x = p.x - centro.x, y = p.y - centro.y;
  return {x * cs - y * sn + centro.x, x * sn + y * cs + centro.y, p.z, 1};
}

// p scaled from the base point by the x, y and z factors.
inline PuntoMundo EscalaPunto(const PuntoMundo& p, const double* base, const double* factores) {
  return {(p.x - base[0]) * factores[0] + base[0], (p.y - base[1]) * factores[1] + base[1],
          (p.z - base[2]) * factores[2] + base[2], 1};
}

// Row vector (x, y, z, 1) times a 4x4 matrix with the translation in the last row.
inline PuntoMundo PorMatriz(const PuntoMundo& p, const double* m) {
  return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
          p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14], 1};
}

}  // namespace cad
