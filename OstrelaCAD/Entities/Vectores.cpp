/*
 * Geometry helpers for the drawing: matrices and quaternions, point tests against lines and
 * polylines, and boxes stored as xmin, ymax, xmax, ymin. Nearly all comparisons go through one
 * absolute tolerance, so values close to 0 or 1 take exact shortcuts instead of gathering rounding
 * error. The box tests share one routine that transforms the corners, and the segment test builds
 * on the distance to the infinite line. The functions keep no state between calls.
 */
#include "OstrelaCAD/Entities/Vectores.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaCAD/Entities/Curvas.h"

namespace cad {
namespace {

constexpr double kE = kToleranciaVectores;

// Both limits are included, and a NaN gives false.
bool Cerca(double a, double b) { return a >= b - kE && a <= b + kE; }

// A vector of length near 0 is left alone to avoid dividing by it, and one near 1 to keep its
// components unchanged.
void NormalizaSalvoUnitario(CVector& v) {
  const double length = v.Length();
  if (Cerca(length, 0) || Cerca(length, 1)) return;
  v.x /= length;
  v.y /= length;
  v.z /= length;
}

// The four corners of ext scaled, rotated and moved, as the box around them (xmin, ymax, xmax, ymin).
void CajaTransformada(const double ext[4], const double t[2], double angulo, const double s[2], double caja[4]) {
  // Without a turn the sine and cosine are exactly 0 and 1, so an unrotated box is only scaled and
  // moved.
  const bool girar = !Cerca(angulo, 0);
  const double c = girar ? CosenoExacto(angulo) : 1, si = girar ? SenoExacto(angulo) : 0;
  const double esquinas[4][2] = {{ext[0], ext[1]}, {ext[2], ext[1]}, {ext[2], ext[3]}, {ext[0], ext[3]}};
  for (int i = 0; i < 4; ++i) {
    const double x = esquinas[i][0] * s[0], y = esquinas[i][1] * s[1];
    const double tx = x * c - y * si + t[0], ty = x * si + y * c + t[1];
    // The first corner seeds all four sides; the others widen them. The box 0, 1, 2, 0 turned by
    // pi/2 has corners (-1,0), (-1,2), (0,2), (0,0) and gives -1, 2, 0, 0. Taking minima and
    // maxima also keeps the order right under a negative scale.
    if (i == 0) {
      caja[0] = caja[2] = tx;
      caja[1] = caja[3] = ty;
      continue;
    }
    caja[0] = std::min(caja[0], tx);
    caja[2] = std::max(caja[2], tx);
    caja[3] = std::min(caja[3], ty);
    caja[1] = std::max(caja[1], ty);
  }
}

}  // namespace

void AsignarRotacion(CMat4x4& m, double angulo) {
  m.SetIdentity();
  const double c = CosenoExacto(angulo), s = SenoExacto(angulo);
  // With row vectors the first row is the image of the X axis: at pi/2, (1,0) goes to (0,1).
  m.m[0][0] = c;
  m.m[0][1] = s;
  m.m[1][0] = -s;
  m.m[1][1] = c;
}

void AsignarRotacionTraslacion(CMat4x4& m, double angulo, double tx, double ty, double tz) {
  if (Cerca(angulo, 0)) m.SetIdentity();
  else AsignarRotacion(m, angulo);
  // Written after the rotation, which resets the whole matrix.
  m.m[3][0] = tx;
  m.m[3][1] = ty;
  m.m[3][2] = tz;
  m.m[3][3] = 1;
}

void EjeArbitrario(double nx, double ny, double nz, double& ax, double& ay, double& az) {
  constexpr double kUmbral = 1.0 / 64.0;
  const CVector n(nx, ny, nz);
  // Near the Z axis the cross product with Z would almost vanish, so Y is used instead. The limit
  // of 1/64 applies to the components as given, so the normal should be of unit length. For
  // (0,0,1), a is (1,0,0) and the result (0,1,0); for (1,0,0), a is (0,1,0) and the result
  // (0,0,1).
  CVector a = (std::fabs(nx) < kUmbral && std::fabs(ny) < kUmbral) ? CVector::AxisY.CrossProduct(n)
                                                                     : CVector::AxisZ.CrossProduct(n);
  const double length = a.Length();
  if (length > 0) a = a / length;
  CVector r = n.CrossProduct(a);
  NormalizaSalvoUnitario(r);
  ax = r.x;
  ay = r.y;
  az = r.z;
}

void AsignarMundoASistemaObjeto(CMat4x4& m, const CVector& origen, const CVector& normal) {
  // A normal along -Z does not match and takes the general path below.
  if (Cerca(normal.x, 0) && Cerca(normal.y, 0) && (Cerca(normal.z, 0) || Cerca(normal.z, 1))) {
    m.SetIdentity();
    m.m[3][0] = -origen.x;
    m.m[3][1] = -origen.y;
    m.m[3][2] = -origen.z;
    return;
  }
  CVector n = normal;
  NormalizaSalvoUnitario(n);
  CVector eje;
  EjeArbitrario(n.x, n.y, n.z, eje.x, eje.y, eje.z);
  m.BuildFromUnitAxes(origen, n, eje, kE);
}

bool EsIdentidad(const CMat4x4& m) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      const double v = m.m[i][j];
      // The diagonal test is negated so that a NaN fails it.
      if (i == j ? !(v >= 0.999999 && v <= 1.000001) : !Cerca(v, 0)) return false;
    }
  return true;
}

bool Invertir(CMat4x4& m) {
  // The limit is absolute: a uniform scale of 0.005 has determinant 1.25e-7 and is treated as
  // singular.
  if (Cerca(m.Determinant(), 0)) {
    m.SetIdentity();
    return false;
  }
  return m.Invert() != 0;
}

void InterpolacionEsferica(CQuaternion& resultado, const CQuaternion& q1, const CQuaternion& q2, double t) {
  if (Cerca(q1.x, q2.x) && Cerca(q1.y, q2.y) && Cerca(q1.z, q2.z) && Cerca(q1.w, q2.w)) {
    if (&resultado != &q1) resultado = q1;
    return;
  }
  const double c = q1.Dot(q2);
  // Rounding can push the dot product slightly past 1 or -1, where acos would give NaN.
  const double theta = c > 1 ? 0 : c < -1 ? 3.141592653589793 : std::acos(c);
  const double s = SenoExacto(theta);
  if (s == 0) {  // nearly equal or opposite rotations: no interpolation is defined
    resultado = q1;
    return;
  }
  // The weights follow the arc: for theta pi/2 and t 0.5 both are about 0.7071.
  const double w1 = SenoExacto(t * theta) / s, w0 = SenoExacto((1 - t) * theta) / s;
  const CQuaternion a = q1, b = q2;
  resultado = CQuaternion(w0 * a.x + w1 * b.x, w0 * a.y + w1 * b.y, w0 * a.z + w1 * b.z, w0 * a.w + w1 * b.w);
  const double length = std::sqrt(resultado.Dot(resultado));
  if (Cerca(length, 0)) return;
  resultado = CQuaternion(resultado.x / length, resultado.y / length, resultado.z / length, resultado.w / length);
}

double DistanciaPuntoRecta(const CVector& p, const CVector& a, const CVector& b) {
  const CVector d = b - a;
  const double length = d.Length();
  if (!(length > 0) || Cerca(length, 0)) return 0;
  // The cross product's length is the base times the height: for a (0,0), b (4,0) and p (1,3) it
  // is 12, and 12 / 4 gives 3.
  return (p - a).CrossProduct(d).Length() / length;
}

bool PuntoCercaDeRecta(const CVector& p, double d, const CVector& a, const CVector& b) {
  const double distancia = DistanciaPuntoRecta(p, a, b);
  return Cerca(distancia, d) || distancia < d;
}

bool PuntosDistintos(const CVector& a, const CVector& b) {
  return !Cerca(a.x, b.x) || !Cerca(a.y, b.y) || !Cerca(a.z, b.z);
}

bool PuntoEnSegmento(const CVector& p, const CVector& a, const CVector& b, bool incluirExtremos, double tolerancia) {
  const double pc[3] = {p.x, p.y, p.z}, ac[3] = {a.x, a.y, a.z}, bc[3] = {b.x, b.y, b.z};
  // The widened box limits the infinite line to the segment. It also bounds the result for a
  // segment of no length, where the line distance is 0 for every point.
  for (int k = 0; k < 3; ++k)
    if (pc[k] < std::min(ac[k], bc[k]) - tolerancia || pc[k] > std::max(ac[k], bc[k]) + tolerancia) return false;
  if (!PuntoCercaDeRecta(p, tolerancia, a, b)) return false;
  // The ends are told apart by 1e-6, not by tolerancia.
  return incluirExtremos || (PuntosDistintos(p, a) && PuntosDistintos(p, b));
}

bool PuntoEnBandaPolilinea(const CVector& p, const CVector* puntos, int n, bool cerrada, double s) {
  const int segmentos = cerrada ? n : n - 1;
  for (int i = 0; i < segmentos; ++i) {
    const CVector& p1 = puntos[i];
    const CVector& p2 = puntos[(i + 1) % n];
    double dx = p2.x - p1.x, dy = p2.y - p1.y;
    // Snapping tiny differences gives atan2 an exact axis direction; a segment of no length gets
    // angle 0 and so a square band around its point.
    if (Cerca(dx, 0)) dx = 0;
    if (Cerca(dy, 0)) dy = 0;
    const double alfa = std::atan2(dy, dx);
    const double c = CosenoExacto(alfa) * s, si = SenoExacto(alfa) * s;
    // The rectangle reaches s beyond both ends as well as to the sides: from (0,0) to (10,0) with
    // s 1 it runs from x -1 to 11 and y -1 to 1.
    const double banda[8] = {p1.x - c - si, p1.y - si + c, p1.x - c + si, p1.y - si - c,
                             p2.x + c + si, p2.y + si - c, p2.x + c - si, p2.y + si + c};
    if (IsPointInPolygon2D(p.x, p.y, banda, 4)) return true;
  }
  return false;
}

bool ExtensionVacia(const double rect[4]) {
  return std::all_of(rect, rect + 4, [](double v) { return Cerca(v, 0); });
}

bool ExtensionFuera(const double ext[4], const double otra[4], const double traslacion[2], double angulo,
                    const double escala[2]) {
  double caja[4];
  CajaTransformada(ext, traslacion, angulo, escala, caja);
  // Boxes that just touch do not count as outside.
  return caja[2] < otra[0] || caja[0] > otra[2] || caja[1] < otra[3] || caja[3] > otra[1];
}

bool TransformarExtension(const double ext[4], const double traslacion[2], double angulo, const double escala[2],
                          const double* otra) {
  if (!otra) return true;
  double caja[4];
  CajaTransformada(ext, traslacion, angulo, escala, caja);
  // Tells whether the transformed box lies within otra, give or take the tolerance; the box itself
  // is not returned.
  return caja[0] >= otra[0] - kE && caja[2] <= otra[2] + kE && caja[3] >= otra[3] - kE && caja[1] <= otra[1] + kE;
}

bool UnionExtensiones(double resultado[4], const double a[4], const double b[4]) {
  const bool vaciaA = ExtensionVacia(a), vaciaB = ExtensionVacia(b);
  // With both empty, resultado is left unwritten.
  if (vaciaA && vaciaB) return false;
  if (vaciaA || vaciaB) {
    const double* otra = vaciaA ? b : a;
    std::copy(otra, otra + 4, resultado);
  } else {
    // All four sides are computed before resultado is written, so here it may be a or b itself.
    // The boxes 0, 2, 3, 0 and 1, 5, 4, 1 give 0, 5, 4, 0.
    const double u[4] = {std::min(a[0], b[0]), std::max(a[1], b[1]), std::max(a[2], b[2]), std::min(a[3], b[3])};
    std::copy(u, u + 4, resultado);
  }
  // An inverted input box can still give an inverted union, which is turned into the empty box.
  if (resultado[3] > resultado[1] || resultado[0] > resultado[2]) {
    std::fill(resultado, resultado + 4, 0.0);
    return false;
  }
  return true;
}

HTREEITEM InformacionPlanoEnArbol(const CPlane& plano, CTreeCtrl& arbol, HTREEITEM padre) {
  constexpr int kImagenPlano = 20;
  CString texto;
  // Signs are not merged: a d of -2.5 shows as "+ -2.5000".
  texto.Format("%.4f·x + %.4f·y + %.4f·z + %.4f = 0", plano.a, plano.b, plano.c, plano.d);
  return arbol.InsertItem(texto, kImagenPlano, kImagenPlano, padre);
}

}  // namespace cad
