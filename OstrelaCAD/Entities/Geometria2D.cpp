/*
 * Plan geometry on points of the drawing, worked mainly in x and y. Several segment routines start
 * from the projection onto an infinite line, then test, shift or compare the foot it yields. The
 * picking tests share one even-odd crossing rule, for polygons and for the band about a segment.
 * Where a routine returns false, its output points are left as they were, so the result has to be
 * tested before they are read.
 */
#include "OstrelaCAD/Entities/Geometria2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Entities/Curvas.h"
#include "OstrelaCAD/res/Strings.h"

namespace cad {
namespace {

bool Cerca(double a, double b) { return std::fabs(a - b) <= kTolerancia; }

// An even-odd crossing of the horizontal through p with the edge a-b.
bool Cruza(double px, double py, double ax, double ay, double bx, double by) {
  // The half-open range counts a vertex where two edges carry on upwards or downwards once instead
  // of twice. It also rejects horizontal edges, whose minimum equals their maximum, before the
  // division by by - ay.
  if (!(py >= std::min(ay, by) && py < std::max(ay, by))) return false;
  const double x = ax + (py - ay) * (bx - ax) / (by - ay);
  return px < x;
}

}  // namespace

double Angulo2P(const PuntoMundo& a, const PuntoMundo& b) { return std::atan2(b.y - a.y, b.x - a.x); }

double Distancia2P(const PuntoMundo& a, const PuntoMundo& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Works on x, y and z; a vector no longer than 1e-6 is left as it is, which also keeps the
// division off zero.
void NormalizarVector(PuntoMundo& v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (std::fabs(length) <= kTolerancia) return;
  v.x /= length;
  v.y /= length;
  v.z /= length;
}

bool PuntoDispositivoCambiado(const int dispositivo[2], int x, int y) { return dispositivo[0] != x || dispositivo[1] != y; }

// Scales first, then rotates, then translates. With S = (2, 1), a quarter turn and T = (10, 0),
// the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
void TransformarPunto(PuntoMundo& p, const PuntoMundo& T, const double S[3], double a) {
  const double x = p.x, y = p.y;
  if (std::fabs(a) <= kTolerancia) {
    p.x = S[0] * x + T.x;
    p.y = S[1] * y + T.y;
  } else {
    const double c = CosenoExacto(a), s = SenoExacto(a);
    p.x = S[0] * c * x - S[1] * s * y + T.x;
    p.y = S[0] * s * x + S[1] * c * y + T.y;
  }
  p.z = S[2] * p.z + T.z;
}

// t is 0 at a and 1 at b and is not clamped, so the foot may fall beyond either end. Only x and y
// of q are written.
bool ProyectarPuntoSobreRecta(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b, PuntoMundo& q) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  if (std::sqrt(length2) < DBL_EPSILON) return false;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  q.x = a.x + t * dx;
  q.y = a.y + t * dy;
  return true;
}

bool PuntoEnRectanguloSegmento(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b) {
  return p.x >= std::min(a.x, b.x) - kTolerancia && p.x <= std::max(a.x, b.x) + kTolerancia &&
         p.y >= std::min(a.y, b.y) - kTolerancia && p.y <= std::max(a.y, b.y) + kTolerancia;
}

// The foot counts only when it falls between the ends; otherwise, and for a zero-length segment,
// the nearer end decides. For p = (5, 3) and the segment (0, 0)-(4, 0) the foot (5, 0) is outside,
// so the result is the distance to (4, 0), about 3.16.
double DistanciaPuntoSegmento(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b) {
  PuntoMundo foot;
  if (ProyectarPuntoSobreRecta(p, a, b, foot) && PuntoEnRectanguloSegmento(foot, a, b)) return Distancia2P(p, foot);
  return std::min(Distancia2P(p, a), Distancia2P(p, b));
}

bool PuntoEnBandaSegmento(const PuntoMundo& p, double w, const PuntoMundo& a, const PuntoMundo& b) {
  // The band's corners lie within w·√2 of the ends: a point outside the ends' box grown by 1.5·w is
  // out without building the band (picks test many segments per move).
  const double margen = 1.5 * std::fabs(w);
  if (p.x < std::min(a.x, b.x) - margen || p.x > std::max(a.x, b.x) + margen ||
      p.y < std::min(a.y, b.y) - margen || p.y > std::max(a.y, b.y) + margen)
    return false;
  const double ux = b.x - a.x, uy = b.y - a.y, largo = std::sqrt(ux * ux + uy * uy);
  // A zero-length segment's band is the square about it, lying along x.
  const double dx = largo > 0 ? ux / largo * w : w, dy = largo > 0 ? uy / largo * w : 0;  // w along the segment
  const double nx = -dy, ny = dx;                                    // w across it
  // Corners in order round the band: for (0, 0)-(10, 0) and w = 1 they are (-1, 1), (11, 1), (11,
  // -1) and (-1, -1).
  const double qx[4] = {a.x - dx + nx, b.x + dx + nx, b.x + dx - nx, a.x - dx - nx};
  const double qy[4] = {a.y - dy + ny, b.y + dy + ny, b.y + dy - ny, a.y - dy - ny};
  bool inside = false;
  for (int i = 0, j = 3; i < 4; j = i++)
    if (Cruza(p.x, p.y, qx[j], qy[j], qx[i], qy[i])) inside = !inside;
  return inside;
}

bool PuntoEnPoligono(const PuntoMundo& p, const PuntoMundo* P, int n) {
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++)
    if (Cruza(p.x, p.y, P[j].x, P[j].y, P[i].x, P[i].y)) inside = !inside;
  return inside;
}

// The closing edge and the interior count only for a closed polyline. A single point is hit only
// when closed, through the square band of its zero-length edge.
bool PuntoSobrePolilinea(const PuntoMundo& p, const PuntoMundo* P, int n, bool cerrado, bool relleno, double w) {
  for (int i = 0; i + 1 < n; ++i)
    if (PuntoEnBandaSegmento(p, w, P[i], P[i + 1])) return true;
  if (cerrado && n > 0 && PuntoEnBandaSegmento(p, w, P[0], P[n - 1])) return true;
  return cerrado && relleno && n > 0 && PuntoEnPoligono(p, P, n);
}

// d receives the distance even when q is rejected. A near tie keeps the earlier candidate: with
// best = 5, a distance of 4.9999999 is refused. found is set but not cleared here, so the caller
// initialises it along with best.
bool CompararDistanciaMinima(const PuntoMundo& p, const PuntoMundo& q, double& d, double& best, PuntoMundo& out,
                             int& found) {
  d = Distancia2P(p, q);
  if (Cerca(d, best) || d >= best) return false;
  best = d;
  out = q;
  found = 1;
  return true;
}

void ExtremoMasCercano(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b, PuntoMundo& out) {
  out = Distancia2P(a, p) < Distancia2P(b, p) ? a : b;
}

void PiesPerpendiculares(PuntoMundo& p, const PuntoMundo& base, const PuntoMundo& d1, const PuntoMundo& d2) {
  auto pie = [&](const PuntoMundo& d) {
    PuntoMundo foot{0, 0, 0, 1};
    if (std::hypot(d.x, d.y) < DBL_EPSILON) return foot;
    PuntoMundo end{base.x + d.x, base.y + d.y, 0, 1};
    ProyectarPuntoSobreRecta(p, base, end, foot);
    return foot;
  };
  // Both feet are taken from p before it is overwritten with the nearer one; on a tie the second
  // wins.
  const PuntoMundo f1 = pie(d1), f2 = pie(d2);
  PuntoMundo nearer = Distancia2P(p, f1) < Distancia2P(p, f2) ? f1 : f2;
  nearer.z = 0;
  nearer.w = 1;
  p = nearer;
}

// Shifts the segment by the vector from the foot to p, so that its line passes through p: (0,
// 0)-(4, 0) with p = (1, 3) gives (0, 3)-(4, 3).
bool SegmentoPorPunto(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b, PuntoMundo& a2, PuntoMundo& b2) {
  PuntoMundo foot;
  if (!ProyectarPuntoSobreRecta(p, a, b, foot)) return false;
  const double hx = p.x - foot.x, hy = p.y - foot.y;
  a2.x = a.x + hx;
  a2.y = a.y + hy;
  b2.x = b.x + hx;
  b2.y = b.y + hy;
  return true;
}

bool InterseccionSegmentos(const PuntoMundo& a1, const PuntoMundo& a2, const PuntoMundo& b1, const PuntoMundo& b2,
                           PuntoMundo& q) {
  const double rx = a2.x - a1.x, ry = a2.y - a1.y;
  const double sx = b2.x - b1.x, sy = b2.y - b1.y;
  const double d = rx * sy - ry * sx;
  // A determinant near zero means parallel or zero-length segments; overlapping collinear ones
  // therefore report no crossing either.
  if (std::fabs(d) < DBL_EPSILON) return false;
  const double t = ((b1.x - a1.x) * sy - (b1.y - a1.y) * sx) / d;
  const double u = ((b1.x - a1.x) * ry - (b1.y - a1.y) * rx) / d;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  q.x = a1.x + t * rx;
  q.y = a1.y + t * ry;
  return true;
}

// p, c and a tangent point form a right triangle with hypotenuse L and legs r and k; beta is its
// angle at p. For p = (0, 0), c = (5, 0) and r = 3, k is 4 and t1 is (3.2, 2.4). A point on or
// inside the circle gives false.
bool PuntosTangencia(const PuntoMundo& p, const PuntoMundo& c, double r, PuntoMundo& t1, PuntoMundo& t2) {
  const double L = Distancia2P(p, c);
  if (r >= L) return false;
  const double k = std::sqrt(L * L - r * r);
  const double beta = std::asin(r / L);
  const double phi = Angulo2P(p, c);
  t1.x = p.x + k * std::cos(phi + beta);
  t1.y = p.y + k * std::sin(phi + beta);
  t2.x = p.x + k * std::cos(phi - beta);
  t2.y = p.y + k * std::sin(phi - beta);
  return true;
}

// Runs from the lower end by plan distance: z from 0 to 10 over a span of 5 gives 4 at distance 2.
// The distance has no sign, so p is expected between the ends.
void InterpolarZ(PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b) {
  if (Cerca(a.z, b.z)) {
    p.z = a.z;
    return;
  }
  const PuntoMundo& low = a.z < b.z ? a : b;
  const PuntoMundo& high = a.z < b.z ? b : a;
  const double span = Distancia2P(low, high);
  // Ends above one another in plan give no proportion, so p.z is kept.
  if (std::fabs(span) <= kTolerancia) return;
  p.z = low.z + Distancia2P(p, low) * (high.z - low.z) / span;
}

HTREEITEM InsertarPuntoEnArbol(const PuntoMundo& p, const char* etiqueta, int imagen, CTreeCtrl& arbol,
                               HTREEITEM padre) {
  CString formato, texto;
  formato.LoadString(IDS_COORDENADAS_PUNTO);
  texto.Format(formato, etiqueta, TextoNumero(p.x, 6, 3).GetString(), TextoNumero(p.y, 6, 3).GetString(),
               TextoNumero(p.z, 6, 3).GetString());
  return arbol.InsertItem(texto, imagen, imagen, padre);
}

}  // namespace cad
