#pragma once
// A world rectangle: xmin, ymax, xmax, ymin, the order of entity extents.
#include <cmath>

struct RectanguloMundo {
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;

  static RectanguloMundo De(const double r[4]) { return {r[0], r[1], r[2], r[3]}; }
  void Copia(double r[4]) const {
    r[0] = xmin;
    r[1] = ymax;
    r[2] = xmax;
    r[3] = ymin;
  }
  double Ancho() const { return xmax - xmin; }
  double Alto() const { return ymax - ymin; }
  double CentroX() const { return (xmin + xmax) / 2; }
  double CentroY() const { return (ymin + ymax) / 2; }
  // Both sides within 1e-6 of zero.
  bool EsDegenerado() const { return std::fabs(Ancho()) <= 1e-6 && std::fabs(Alto()) <= 1e-6; }
  // Grows the shorter side symmetrically so that width : height = cx : cy.
  void AjustaAspecto(double cx, double cy);
  friend bool operator==(const RectanguloMundo&, const RectanguloMundo&) = default;
};
