/*
 * Plane geometry on plain coordinates and packed arrays, with no drawing entities needed by the
 * caller. The line routines solve for a parameter along the first line and write the result only
 * once it is known to exist, while the polygon measures walk the edges with a wrapping index. The
 * polygon offset is the exception: it builds a temporary CLinea, lets that compute the parallel
 * and copies the vertices back.
 */
#include "OstrelaCAD/Entities/GeometriaPlana.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "OstrelaCAD/Entities/Linea.h"

namespace cad {

namespace {

constexpr double kNormalizacion = 1e-6;  // a direction shorter than this stays unnormalised

}  // namespace

bool Interseccion(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  bool soloSegmentos, double& x, double& y) {
  const double den = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
  // Written as a negated comparison so that a NaN determinant is refused as well.
  if (!(std::fabs(den) >= kEpsilonMaquina)) return false;
  const double ua = ((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / den;
  if (soloSegmentos) {
    const double ub = ((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / den;
    if (ua < 0 || ua > 1 || ub < 0 || ub > 1) return false;
  }
  x = x1 + ua * (x2 - x1);
  y = y1 + ua * (y2 - y1);
  return true;
}

bool PiePerpendicular(double px, double py, double x1, double y1, double x2, double y2, double& x, double& y) {
  const double dx = x2 - x1, dy = y2 - y1, longitud = std::sqrt(dx * dx + dy * dy);
  if (!(longitud >= kEpsilonMaquina)) return false;
  // u is not limited to 0..1: the foot may lie outside the two given points.
  const double u = ((px - x1) * dx + (py - y1) * dy) / (longitud * longitud);
  x = x1 + u * dx;
  y = y1 + u * dy;
  return true;
}

double AnguloGiro(double x1, double y1, double x2, double y2, double x3, double y3) {
  constexpr double pi = std::numbers::pi;
  // The difference of two directions can leave the range -pi to pi, hence the single wrap below.
  // Going (0, 0), (1, 0), (1, 1) gives 0 - pi/2, a left turn.
  double a = std::atan2(y2 - y1, x2 - x1) - std::atan2(y3 - y2, x3 - x2);
  if (a > pi) a -= 2 * pi;
  else if (a < -pi) a += 2 * pi;
  return a;
}

double AreaConSigno(const double* p, int n) {
  if (!p || n < 3) return 0;
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    // Trapezoid between the edge and the x axis. For the unit square (0, 0), (1, 0), (1, 1), (0,
    // 1) only the top edge contributes, giving -1.
    area += (p[2 * j] - p[2 * i]) * (p[2 * i + 1] + p[2 * j + 1]) * 0.5;
  }
  return area;
}

double Perimetro(const double* p, int n, bool cerrado) {
  if (!p || n < 2) return 0;
  double longitud = 0;
  const int lados = cerrado ? n : n - 1;
  for (int i = 0; i < lados; ++i) {
    const int j = (i + 1) % n;
    longitud += std::hypot(p[2 * j] - p[2 * i], p[2 * j + 1] - p[2 * i + 1]);
  }
  return longitud;
}

void PuntoADistancia(double x1, double y1, double x2, double y2, double distancia, double& x, double& y) {
  const double d = std::fabs(distancia), sx = x1 > x2 ? -1 : 1, sy = y1 > y2 ? -1 : 1;
  if (std::fabs(y2 - y1) < kEpsilonMaquina) {
    x = x1 + sx * d, y = y1;
  } else if (std::fabs(x2 - x1) < kEpsilonMaquina) {
    x = x1, y = y1 + sy * d;
  } else {
    // m is the squared ratio of dx to dy, and the signs put back the direction that squaring
    // loses. From (0, 0) towards (3, 4) at distance 10, m is 0.5625 and the point is (6, 8). The
    // branches above keep m and 1 / m finite.
    const double m = std::pow((x2 - x1) / (y2 - y1), 2);
    x = x1 + sx * d / std::sqrt(1 / m + 1);
    y = y1 + sy * d / std::sqrt(m + 1);
  }
}

void GiraFilas(double* filas, int n, double cx, double cy, double grados) {
  if (!filas || n <= 0) return;
  const double a = grados * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  for (int i = 0; i < n; ++i) {
    double* fila = filas + 3 * i;
    const double x = fila[0] - cx, y = fila[1] - cy;
    fila[0] = c * x + cx - s * y;
    fila[1] = s * x + cy + c * y;
  }
}

int ParalelaPoligono(double* puntos, int n, bool cerrado, double distancia) {
  if (!puntos || n < 3) return 0;
  const CLinea poligono(CLinea::Puntos2D{puntos, n}, cerrado ? kEFlagCerrada : 0);
  double ux = puntos[2] - puntos[0], uy = puntos[3] - puntos[1];
  const double longitud = std::hypot(ux, uy);
  if (longitud > kNormalizacion) ux /= longitud, uy /= longitud;
  // A point to the right of the first edge's midpoint tells Paralela which side to take.
  const PuntoMundo lado{(puntos[0] + puntos[2]) / 2 + uy, (puntos[1] + puntos[3]) / 2 - ux, 0, 1};
  const std::unique_ptr<CEntidad> paralela = poligono.Paralela(distancia, lado);
  const auto* linea = dynamic_cast<const CLinea*>(paralela.get());
  if (!linea) return 0;
  // The caller's array holds n points, so a parallel with more vertices is cut to n.
  const int escritos = std::min(linea->DameNumeroPuntos(), n);
  for (int i = 0; i < escritos; ++i) {
    puntos[2 * i] = linea->Vertices()[std::size_t(i)].x;
    puntos[2 * i + 1] = linea->Vertices()[std::size_t(i)].y;
  }
  return escritos;
}

}  // namespace cad
