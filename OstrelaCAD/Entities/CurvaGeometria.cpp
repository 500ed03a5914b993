// How a circle or arc meets points, segments, polygons and other curves: hit tests, snap points,
// intersections, and the circle crossings shared with the line entity.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Curvas.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

// Far smaller than the spacing of doubles near ordinary angles, so in practice it separates zero
// from positive and adds no angular slack.
constexpr double kDiferenciaAngulos = 1e-100;
constexpr int kTipoRefFinal = 901, kTipoRefCentro = 903, kTipoRefCercano = 907, kTipoRefPerpendicular = 908,
              kTipoRefTangente = 909;
constexpr int kPuntosPoligonoCirculo = 8;
constexpr int kDivisionesArcoPoligono = 8;

// The direction from c to p lies within the sweep w counted from a0. The difference is brought
// into (0, 2pi] first, so that start angles outside (-pi, pi] test the same as inside.
bool EnBarrido(const cad::PuntoMundo& p, const cad::PuntoMundo& c, double a0, double w) {
  // fmod keeps the sign of its dividend, so a negative difference needs one more turn. With a0 = 0
  // and a point straight below the centre, -pi/2 becomes 3pi/2, which is outside a sweep of pi.
  double delta = std::fmod(std::atan2(p.y - c.y, p.x - c.x) - a0, 2 * kPi);
  if (delta < kDiferenciaAngulos) delta += 2 * kPi;
  return delta - w < kDiferenciaAngulos;
}

// p hits the rim within t (an arc only inside its sweep), or anywhere in a filled disc.
bool Impacta(const cad::PuntoMundo& p, const cad::PuntoMundo& c, double radio, double a0, double w, bool arco,
             bool relleno, double t) {
  // The radius counts by its magnitude, so a negative one gives the same answer.
  const double d = cad::Distancia2P(p, c), r = std::fabs(radio);
  if (!arco && relleno) return d < r + t;
  if (arco && !EnBarrido(p, c, a0, w)) return false;
  // For a radius of 10 and t = 0.5, distances strictly between 9.5 and 10.5 hit.
  return r - t < d && d < r + t;
}

// The second on a tie.
const cad::PuntoMundo& MasCercano(const cad::PuntoMundo& a, const cad::PuntoMundo& p, const cad::PuntoMundo& q) {
  return cad::Distancia2P(a, p) < cad::Distancia2P(a, q) ? p : q;
}

// World positions ready for snapping, so that one routine serves both the stored entity and its
// image inside a block.
struct Circunferencia {
  cad::PuntoMundo centro, inicio, fin;
  double radio;
  bool circulo;
};

// Returns 1 with the snap point in salida, or 0 with salida untouched. Where two candidates exist,
// the one nearer the cursor wins, not the one nearer the reference point r.
int Referencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& cursor, cad::PuntoMundo& salida,
               const Circunferencia& k) {
  cad::PuntoMundo p, q;
  switch (tipo) {
    case kTipoRefFinal:
      // A closed circle has no ends to snap to.
      if (k.circulo) return 0;
      salida = MasCercano(cursor, k.inicio, k.fin);
      return 1;
    case kTipoRefCentro:
      salida = k.centro;
      return 1;
    case kTipoRefCercano:
    case kTipoRefPerpendicular:
      // The line through a point and the centre meets the rim at its nearest and farthest points,
      // which are also the feet of the perpendiculars. From (10, 0) to a circle of radius 5 at the
      // origin these are (5, 0) and (-5, 0). A point on the centre gives no line and no snap.
      if (!cad::InterseccionRectaCirculo(tipo == kTipoRefCercano ? cursor : r, k.centro, k.centro, p, q, k.radio))
        return 0;
      break;
    case kTipoRefTangente:
      if (!cad::PuntosTangencia(r, k.centro, k.radio, p, q)) return 0;
      break;
    default:
      return 0;
  }
  salida = MasCercano(cursor, p, q);
  salida.z = k.centro.z, salida.w = 1;
  return 1;
}

// The input holds four doubles per vertex, of which x and y are used. A zero or negative n gives
// an empty polygon.
std::vector<cad::PuntoMundo> Poligono(const double* puntos, int n) {
  std::vector<cad::PuntoMundo> poligono(std::size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) poligono[std::size_t(i)] = {puntos[4 * i], puntos[4 * i + 1], 0, 1};
  return poligono;
}

}  // namespace

namespace cad {

// The crossings lie at the angle alfa on either side of the line of centres, by the law of
// cosines. Two radii of 5 with centres at (0, 0) and (8, 0) give a cosine of 64 / 80 = 0.8 and the
// points (4, 3) and (4, -3).
int InterseccionCirculos(PuntoMundo& p, PuntoMundo& q, const PuntoMundo& c1, const PuntoMundo& c2, double r1,
                         double r2) {
  const double d = Distancia2P(c1, c2);
  // Rejects circles that lie apart, touch from outside, or lie one within the other. Equal
  // concentric circles pass those tests, so d == 0 needs its own, or the cosine below would divide
  // by zero.
  if (d > r1 + r2 || std::fabs(r1 + r2 - d) < DBL_EPSILON || std::max(r1, r2) > std::min(r1, r2) + d || d == 0)
    return 0;
  // Rounding may carry an inner tangency a hair past the cosine's range.
  const double alfa = std::acos(std::clamp((r1 * r1 - r2 * r2 + d * d) / (2 * d * r1), -1.0, 1.0));
  const double theta = std::atan2(c2.y - c1.y, c2.x - c1.x);
  p = {c1.x + r1 * std::cos(theta + alfa), c1.y + r1 * std::sin(theta + alfa), 0, 1};
  q = {c1.x + r1 * std::cos(theta - alfa), c1.y + r1 * std::sin(theta - alfa), 0, 1};
  return 1;
}

// Treats a and b as an endless line, so the crossings may lie beyond either point; a caller with a
// segment must filter them, as CortaSegmento does. The radius enters only squared.
int InterseccionRectaCirculo(const PuntoMundo& a, const PuntoMundo& b, const PuntoMundo& c, PuntoMundo& p,
                             PuntoMundo& q, double r) {
  // A vertical line has no finite slope, so the quadratic is solved in y instead, and p is the
  // upper crossing.
  if (std::fabs(a.x - b.x) <= kTolerancia) {
    if (std::fabs(a.y - b.y) <= kTolerancia) return 0;  // a point, not a line
    const double h = -2 * c.y;
    const double delta = h * h - 4 * (c.y * c.y - r * r + (a.x - c.x) * (a.x - c.x));
    if (delta < 0) return 0;
    p = {a.x, (std::sqrt(delta) - h) / 2, 0, 1};
    q = {a.x, (-h - std::sqrt(delta)) / 2, 0, 1};
    return 1;
  }
  // y - c.y = m x + b0 put into (x - c.x)^2 + (y - c.y)^2 = r^2.
  const double m = (b.y - a.y) / (b.x - a.x);
  const double b0 = a.y - m * a.x - c.y;
  // Coefficients of k x^2 + g x + h = 0. For the diagonal y = x and a circle of radius 5 at the
  // origin they are 2, 0 and -25, so delta is 200 and x is about 3.54 and -3.54.
  const double k = m * m + 1, g = 2 * (m * b0 - c.x), h = c.x * c.x + b0 * b0 - r * r;
  double delta = g * g - 4 * k * h;
  // Rounding can push a tangent line's delta slightly below zero. Taking it as zero keeps the
  // contact, with p and q equal.
  if (std::fabs(delta) <= kTolerancia) delta = 0;
  if (delta < 0) return 0;
  p.x = (std::sqrt(delta) - g) / (2 * k);
  q.x = (-g - std::sqrt(delta)) / (2 * k);
  p.y = m * (p.x - a.x) + a.y;
  q.y = m * (q.x - a.x) + a.y;
  p.z = q.z = 0;
  p.w = q.w = 1;
  return 1;
}

// The foot of the perpendicular is the midpoint between the point and its image: (3, 4) over the x
// axis has the foot (3, 0) and goes to (3, -4). When no foot can be found, the point comes back
// unchanged.
PuntoMundo ReflejoPunto(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b) {
  PuntoMundo pie;
  if (!ProyectarPuntoSobreRecta(p, a, b, pie)) return p;
  return {2 * pie.x - p.x, 2 * pie.y - p.y, p.z, 1};
}

}  // namespace cad

// ---- hit tests ----------------------------------------------------------------------------------

int CCurva::DentroDeArea(const double* punto) const {
  if (!CEntidad::DentroDeArea(punto)) return 0;  // hidden, or outside the extents grown by t_a
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // A fill style above zero makes the whole disc of a circle pickable; an arc is picked on its
  // stroke alone.
  return Impacta({punto[0], punto[1], 0, 1}, m_centro, m_radio, m_anguloInicial, m_barrido, !EsCirculo(),
                 props.estiloRelleno > 0, Apertura());
}

int CCurva::DentroDeAreaInsertada(const double* punto, const double* insercion, const double* angulo,
                                  const double* escala, const tagLOGDRAWPROP& propiedadesBloque) const {
  if (!CEntidad::DentroDeAreaInsertada(punto, insercion, angulo, escala, propiedadesBloque)) return 0;
  // A null angle pointer means no rotation.
  const Figura f = Transformada({0, 0, 0, 1}, {insercion[0], insercion[1], insercion[2], 1}, angulo ? *angulo : 0, escala);
  tagLOGDRAWPROP props;
  DamePropiedadesEnBloque(props, propiedadesBloque);
  // Rotation shifts the stored start angle, so it is measured again from the placed start point,
  // while the sweep is kept.
  const double a0 = std::atan2(f.inicio.y - f.centro.y, f.inicio.x - f.centro.x);
  return Impacta({punto[0], punto[1], 0, 1}, f.centro, f.radio, a0, m_barrido, !EsCirculo(), props.estiloRelleno > 0,
                 Apertura());
}

bool CCurva::PuntoSobreCurva(const cad::PuntoMundo& p) const {
  // The extents run left, top, right, bottom with top above bottom. This cheap test comes before
  // the distance and angle work.
  const double* e = m_extension;
  if (!(e[0] < p.x && p.x < e[2] && e[3] < p.y && p.y < e[1])) return false;
  // Fill is passed as false, so a point inside a filled circle is not on the curve.
  return Impacta(p, m_centro, m_radio, m_anguloInicial, m_barrido, !EsCirculo(), false, Apertura());
}

// Each crossing of the endless line must lie both within the segment's box and on the curve. A
// segment well inside the circle therefore does not cut it.
bool CCurva::CortaSegmento(const cad::PuntoMundo& p1, const cad::PuntoMundo& p2) const {
  cad::PuntoMundo p, q;
  if (!cad::InterseccionRectaCirculo(p1, p2, m_centro, p, q, m_radio)) return false;
  for (const cad::PuntoMundo& cruce : {p, q})
    if (cad::PuntoEnRectanguloSegmento(cruce, p1, p2) && PuntoSobreCurva(cruce)) return true;
  return false;
}

// The modulo joins the last vertex to the first: with n = 4 the final edge runs from 3 to 0. With
// n of zero or less the loop is skipped and the answer is false.
bool CCurva::CortaPoligono(const double* puntos, int n) const {
  const auto poligono = Poligono(puntos, n);
  for (int i = 0; i < n; ++i)
    if (CortaSegmento(poligono[std::size_t(i)], poligono[std::size_t((i + 1) % n)])) return true;
  return false;
}

// Tests sample points, not the whole outline: the centre and eight rim points 45 degrees apart for
// a circle, both ends and seven points between them for an arc. All of them must be inside.
bool CCurva::DentroDePoligono(const double* puntos, int n) const {
  const auto poligono = Poligono(puntos, n);
  std::vector<cad::PuntoMundo> muestras;
  if (EsCirculo()) {
    muestras.push_back(m_centro);
    for (int k = 0; k < kPuntosPoligonoCirculo; ++k) {
      const double a = k * 2 * kPi / kPuntosPoligonoCirculo;
      // The exact sine and cosine put the samples at quarter turns squarely on the centre's axes,
      // without rounding residue.
      muestras.push_back({m_centro.x + m_radio * cad::CosenoExacto(a), m_centro.y + m_radio * cad::SenoExacto(a), 0, 1});
    }
  } else {
    const cad::PuntoMundo s = PuntoInicial();
    const double a0 = std::atan2(s.y - m_centro.y, s.x - m_centro.x);
    muestras = {s, PuntoFinal()};
    for (int k = 1; k < kDivisionesArcoPoligono; ++k)
      muestras.push_back(PuntoDeArco(m_centro, m_radio, a0, k * m_barrido / kDivisionesArcoPoligono));
  }
  return std::all_of(muestras.begin(), muestras.end(),
                     [&](const cad::PuntoMundo& p) { return cad::PuntoEnPoligono(p, poligono.data(), n); });
}

// punto is both input and output: on success the exact vertex replaces the picked position,
// otherwise it stays as it was. The start is tried before the end, and the centre last.
int CCurva::VerticeCercano(double punto[4]) const {
  const CDatosGraficos* motor = Motor();
  const cad::PuntoMundo s = PuntoInicial(), e = PuntoFinal();
  const cad::PuntoMundo* vertice = nullptr;
  if (cad::DentroDeTolerancia(motor, punto, &s.x)) vertice = &s;
  else if (cad::DentroDeTolerancia(motor, punto, &e.x)) vertice = &e;
  else if (EsCirculo() && cad::DentroDeTolerancia(motor, punto, &m_centro.x)) vertice = &m_centro;
  if (!vertice) return 0;
  punto[0] = vertice->x, punto[1] = vertice->y, punto[2] = vertice->z, punto[3] = 1;
  return 1;
}

// ---- snap points and crossings ------------------------------------------------------------------

int CCurva::PuntoReferencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                            cad::PuntoMundo& salida) const {
  return Referencia(tipo, r, c, salida, {m_centro, PuntoInicial(), PuntoFinal(), m_radio, EsCirculo()});
}

int CCurva::PuntoReferenciaInsertado(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                                     cad::PuntoMundo& salida, const cad::PuntoMundo& insercion, double angulo,
                                     const double escala[3]) const {
  const Figura f = Transformada({0, 0, 0, 1}, insercion, angulo, escala);
  return Referencia(tipo, r, c, salida, {f.centro, f.inicio, f.fin, f.radio, EsCirculo()});
}

// The line entity owns the crossing of a line with a curve, so that pair is handed over with the
// roles swapped. Other classes without a centre and radius give 0.
int CCurva::Intersecciones(const CEntidad& otra, const cad::PuntoMundo& cursor, cad::PuntoMundo& salida) const {
  if (&otra == this) return 0;
  if (otra.EsDeClase(kClaseLinea)) return otra.Intersecciones(*this, cursor, salida);
  cad::PuntoMundo p, q;
  double centro[4], radio = 0;
  if (!otra.EsDeClase(kClaseCurva) || !otra.DameCentro(centro) || !otra.DameRadio(&radio)) return 0;
  if (!cad::InterseccionCirculos(p, q, m_centro, {centro[0], centro[1], centro[2], 1}, m_radio, radio)) return 0;
  salida = MasCercano(cursor, p, q);
  return 1;
}

// Uses the line from p through the centre and keeps the nearer crossing. At the centre itself all
// rim points are equally near, and the result is 0.
int CCurva::PuntoMasCercano(const cad::PuntoMundo& p, cad::PuntoMundo& salida) const {
  cad::PuntoMundo a, b;
  if (!cad::InterseccionRectaCirculo(p, m_centro, m_centro, a, b, m_radio)) return 0;
  salida = MasCercano(p, a, b);
  salida.z = 0, salida.w = 1;
  return 1;
}
