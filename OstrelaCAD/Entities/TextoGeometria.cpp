// How a text moves and meets points and polygons: transforms of its box, grips, hit tests, snap
// points and the placement of a further text next to it.
#include <cfloat>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Entities/Interlineado.h"
#include "OstrelaCAD/Entities/Texto.h"

namespace {

constexpr int kTipoRefFinal = 901, kTipoRefMedio = 902, kTipoRefCentro = 903, kTipoRefCercano = 907,
              kTipoRefPerpendicular = 908;
constexpr double kLongitudReferenciaEscala = 10;  // the second point of the scaled baseline

// Turns an offset given along and across the text into drawing axes: (0, -2) at 90 degrees becomes
// (2, 0). The result is a displacement, to be added to a point.
cad::PuntoMundo Girado(double x, double y, double angulo) {
  const double c = std::cos(angulo), s = std::sin(angulo);
  return {x * c - y * s, x * s + y * c, 0, 1};
}

// Scales x and y about c and leaves z as it was; Escalar works out the insertion point's z
// separately.
cad::PuntoMundo Escalado(const cad::PuntoMundo& p, const double* c, const double* f) {
  return {(p.x - c[0]) * f[0] + c[0], (p.y - c[1]) * f[1] + c[1], p.z, 1};
}

// The segments p1-p2 and q1-q2 cross, both parameters within [0, 1]; parallel ones do not.
bool SegmentosSeCortan(const cad::PuntoMundo& p1, const cad::PuntoMundo& p2, const cad::PuntoMundo& q1,
                       const cad::PuntoMundo& q2) {
  const double dx = p2.x - p1.x, dy = p2.y - p1.y, ex = q2.x - q1.x, ey = q2.y - q1.y;
  const double det = dx * ey - dy * ex;
  // A zero determinant means parallel or zero-length segments, and the divisions below need it
  // ruled out.
  if (std::fabs(det) < DBL_EPSILON) return false;
  const double t = ((q1.x - p1.x) * ey - (q1.y - p1.y) * ex) / det;
  const double u = ((q1.x - p1.x) * dy - (q1.y - p1.y) * dx) / det;
  // Both ends count, so segments that merely touch do cross. For (0,0)-(2,0) and (1,-1)-(1,1) det
  // is 4 and t and u are both 0.5.
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// The input holds four doubles per point; the fourth is not read and becomes 1.
std::vector<cad::PuntoMundo> Poligono(const double* puntos, int n) {
  std::vector<cad::PuntoMundo> poligono;
  for (int i = 0; i < n; ++i) poligono.push_back({puntos[4 * i], puntos[4 * i + 1], puntos[4 * i + 2], 1});
  return poligono;
}

}  // namespace

double CTexto::Apertura() const {
  return cad::ToleranciaSeleccion(Motor());
}

// The lowest index wins where grips overlap, so on a very small box a corner is preferred to a
// midpoint or the centre.
int CTexto::AgarreEn(const double* p) const {
  const CDatosGraficos* motor = Motor();
  for (int i = 0; i < cad::kPuntosCaja; ++i)
    if (cad::DentroDeTolerancia(motor, p, &m_puntos[i].x)) return i;
  return -1;
}

// ---- transforms ---------------------------------------------------------------------------------

void CTexto::Mover(const double* d) {
  // A shift changes neither size nor angle, so the stored points are moved along with the
  // insertion point and nothing is measured again.
  cad::DesplazaPunto(m_insercion, d);
  for (cad::PuntoMundo& p : m_puntos) cad::DesplazaPunto(p, d);
  CEntidad::Mover(d);  // shifts the stored extents and notifies
}

int CTexto::MoverPunto(const double* punto, const double* nuevo) {
  const int i = AgarreEn(punto);
  if (i < 0) return 0;
  // Measured from the stored grip, not from the picked point, so the grip lands exactly on nuevo.
  // Any grip moves the whole text; none of them resizes it.
  const double d[3] = {nuevo[0] - m_puntos[i].x, nuevo[1] - m_puntos[i].y, nuevo[2] - m_puntos[i].z};
  Mover(d);
  return 1;
}

// Insertion point, angle and font must all be turned before the base call, which rebuilds the box
// from them. HacerLegible passes the box's own centre as c, so c can point into m_puntos.
void CTexto::Rotar(const double* c, double a) {
  m_insercion = cad::GiraPunto(m_insercion, {c[0], c[1], 0, 1}, a);
  m_angulo += a;
  const LONG decimas = LONG(a * 1800 / kPi);
  m_fuente.lfEscapement += decimas;
  m_fuente.lfOrientation += decimas;
  CEntidad::Rotar(c, a);  // recomputes and notifies
}

void CTexto::Escalar(const double* c, const double* f) {
  // Two points of the base line, one height below the insertion point. Both use the old m_altura,
  // which is replaced further down.
  const cad::PuntoMundo bajo = Girado(0, -m_altura, m_angulo), lejos = Girado(kLongitudReferenciaEscala, -m_altura, m_angulo);
  const cad::PuntoMundo A = Escalado({m_insercion.x + bajo.x, m_insercion.y + bajo.y, 0, 1}, c, f);
  const cad::PuntoMundo B = Escalado({m_insercion.x + lejos.x, m_insercion.y + lejos.y, 0, 1}, c, f);
  const cad::PuntoMundo P = Escalado(m_insercion, c, f);
  cad::PuntoMundo pie;
  if (cad::Distancia2P(A, B) < DBL_EPSILON || !cad::ProyectarPuntoSobreRecta(P, A, B, pie)) pie = {};
  // The new height is the distance from the scaled insertion point to the scaled base line. At
  // angle 0 with height 2 and factors (3, 0.5) it is 1: stretching along the text does not make it
  // taller.
  m_altura = cad::Distancia2P({P.x, P.y, 0, 1}, {pie.x, pie.y, 0, 1});
  m_insercion = {P.x, P.y, (m_insercion.z - c[2]) * f[2] + c[2], 1};
  CEntidad::Escalar(c, f);  // recomputes and notifies
}

void CTexto::Simetria(const double* a, const double* b) {
  using namespace cad;
  const PuntoMundo A{a[0], a[1], 0, 1}, B{b[0], b[1], 0, 1};
  PuntoMundo r[4];
  for (int i = 0; i < 4; ++i) r[i] = ReflejoPunto(m_puntos[i], A, B);
  // Reordered so that the text keeps reading forward.
  m_puntos[kSupIzq] = r[kSupDer], m_puntos[kSupDer] = r[kSupIzq];
  m_puntos[kInfDer] = r[kInfIzq], m_puntos[kInfIzq] = r[kInfDer];
  // The order counts: the midpoints need the swapped corners, and a centred text takes its
  // insertion point from the top midpoint.
  ActualizarPuntosMedios();
  m_insercion = m_puntos[DameIndicePuntoInsercion()];
  // The direction comes from the new top side. Mirrored about a vertical line, a horizontal text
  // keeps angle 0; about a horizontal line it ends up turned by 180 degrees.
  const double angulo = Angulo2P(m_puntos[kSupIzq], m_puntos[kSupDer]);
  AsignarAngulo(&angulo);
  CEntidad::Simetria(a, b);  // recomputes and notifies
}

int CTexto::AplicarMatriz(const double m[16]) {
  using namespace cad;
  for (int i = kSupIzq; i <= kInfIzq; ++i) m_puntos[i] = cad::PorMatriz(m_puntos[i], m);
  ActualizarPuntosMedios();
  m_insercion = cad::PorMatriz(m_insercion, m);
  // Height and direction are taken as differences from the transformed origin, so a translation in
  // the matrix affects neither. Both read the old m_altura and m_angulo and must come before the
  // assignments below.
  const PuntoMundo origen = cad::PorMatriz({0, 0, 0, 1}, m), alto = cad::PorMatriz({0, m_altura, 0, 1}, m);
  const PuntoMundo direccion = cad::PorMatriz({std::cos(m_angulo), std::sin(m_angulo), 0, 1}, m);
  m_altura = Distancia2P(origen, alto);
  const double angulo = std::atan2(direccion.y - origen.y, direccion.x - origen.x);
  AsignarAngulo(&angulo);
  ActualizarExtension();
  return 1;
}

// Starts from the stored corners instead of measuring, so the box must be up to date. The text
// itself is not changed.
int CTexto::CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                       const double escala[3]) const {
  cad::PuntoMundo esquinas[4];
  for (int i = 0; i < 4; ++i) {
    esquinas[i] = m_puntos[i];
    cad::TransformarPunto(esquinas[i], insercion, escala, angulo);
  }
  ExtensionDe(esquinas, 4, extension);
  return 1;
}

// ---- placement of a further text ----------------------------------------------------------------

cad::Interlineado& cad::InterlineadoTextos() {
  // One instance serves every text, and it is returned by reference: a change to it affects all
  // later placements.
  static Interlineado interlineado;
  return interlineado;
}

int CTexto::PosicionTexto(double& angulo, double punto[4], int& alineacion, double altura, int codigo) const {
  using namespace cad;
  const Interlineado& interlineado = InterlineadoTextos();
  const double hueco = interlineado.factor * altura + interlineado.suma;
  // A text hangs from its top side. Below this one it starts a gap under the bottom; above, it
  // must rise by the gap plus its own height. With factor 0.2, suma 0 and altura 10 that is 2 down
  // or 12 up.
  const double paso = (interlineado.factor + 1) * altura + interlineado.suma;
  const double W = Distancia2P(m_puntos[kSupIzq], m_puntos[kSupDer]);
  struct Colocacion {
    int esquina;
    double x, y;
    int alineacion;  // -1: left as the caller passed it
  };
  Colocacion c;
  switch (codigo) {
    case 0: case 1: case 12: case 15: c = {kInfIzq, W / 2, -hueco, kJustificacionCentro}; break;
    case 2: case 8: case 13: c = {kInfDer, 0, -hueco, kJustificacionDerecha}; break;
    case 3: case 7: case 14: c = {kInfIzq, 0, -hueco, -1}; break;
    case 4: case 9: c = {kSupIzq, W / 2, paso, kJustificacionCentro}; break;
    case 5: case 10: c = {kSupDer, 0, paso, kJustificacionDerecha}; break;
    case 6: case 11: c = {kSupIzq, 0, paso, -1}; break;
    // An unknown code leaves angulo, punto and alineacion as the caller passed them.
    default: return 0;
  }
  // The offsets in the table run along and across the text, so they are turned by its angle before
  // being added to the corner.
  const PuntoMundo d = Girado(c.x, c.y, m_angulo);
  angulo = m_angulo;
  punto[0] = m_puntos[c.esquina].x + d.x;
  punto[1] = m_puntos[c.esquina].y + d.y;
  punto[2] = m_puntos[c.esquina].z;
  punto[3] = 1;
  if (c.alineacion >= 0) alineacion = c.alineacion;
  return 1;
}

// ---- hit tests ----------------------------------------------------------------------------------

int CTexto::DentroDeArea(const double* punto) const {
  if (m_flags & kEFlagOculta) return 0;
  const double t = Apertura();
  // A cheap rejection by the upright extents, stored as left, top, right, bottom. A turned text
  // fills only part of them, so its four corners decide afterwards. Being negated, the test also
  // turns away NaN coordinates.
  if (!(punto[0] > m_extension[0] - t && punto[0] < m_extension[2] + t && punto[1] > m_extension[3] - t &&
        punto[1] < m_extension[1] + t))
    return 0;
  return cad::PuntoEnPoligono({punto[0], punto[1], 0, 1}, m_puntos, 4);
}

// Tests each side of the box against each side of the polygon, both closed by the modulo. A box
// wholly inside or wholly outside gives false.
bool CTexto::CortaPoligono(const double* puntos, int n) const {
  const std::vector<cad::PuntoMundo> poligono = Poligono(puntos, n);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < n; ++j)
      if (SegmentosSeCortan(m_puntos[i], m_puntos[(i + 1) % 4], poligono[j], poligono[(j + 1) % n])) return true;
  return false;
}

bool CTexto::DentroDePoligono(const double* puntos, int n) const {
  const std::vector<cad::PuntoMundo> poligono = Poligono(puntos, n);
  for (int i = 0; i < 4; ++i)
    if (!cad::PuntoEnPoligono(m_puntos[i], poligono.data(), n)) return false;
  // Four corners inside are not enough: the notch of a concave polygon can still cut through the
  // box.
  return !CortaPoligono(puntos, n);
}

// The point goes in as the position to search and comes out as the grip found; it is left
// untouched when the result is 0.
int CTexto::VerticeCercano(double punto[4]) const {
  const int i = AgarreEn(punto);
  if (i < 0) return 0;
  punto[0] = m_puntos[i].x, punto[1] = m_puntos[i].y, punto[2] = m_puntos[i].z, punto[3] = m_puntos[i].w;
  return 1;
}

// ---- snapping -----------------------------------------------------------------------------------

bool CTexto::BuscarLado(const cad::PuntoMundo& punto, cad::PuntoMundo& inicio, cad::PuntoMundo& fin) const {
  const double w = Apertura();
  for (int i = 0; i < 4; ++i) {
    // Near a corner two bands overlap and the earlier side wins: at the top left the top side is
    // returned, not the left one.
    if (cad::PuntoEnBandaSegmento(punto, w, m_puntos[i], m_puntos[(i + 1) % 4])) {
      inicio = m_puntos[i];
      fin = m_puntos[(i + 1) % 4];
      return true;
    }
  }
  return false;
}

int CTexto::PuntoReferencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                            cad::PuntoMundo& salida) const {
  using namespace cad;
  PuntoMundo inicio, fin;
  if (!BuscarLado(c, inicio, fin)) {
    // Away from the sides, the end and centre types can still give the box's centre, provided that
    // c lies near the diagonal from top left to bottom right.
    if ((tipo != kTipoRefFinal && tipo != kTipoRefCentro) ||
        !PuntoEnBandaSegmento(c, Apertura(), m_puntos[kSupIzq], m_puntos[kInfDer]))
      return 0;
    salida = m_puntos[kCentroCaja];
    return 1;
  }
  switch (tipo) {
    case kTipoRefFinal:
      // The nearer end wins; at equal distances it is fin.
      salida = Distancia2P(c, inicio) < Distancia2P(c, fin) ? inicio : fin;
      return 1;
    case kTipoRefMedio:
      salida = {(inicio.x + fin.x) / 2, (inicio.y + fin.y) / 2, (inicio.z + fin.z) / 2, 1};
      return 1;
    case kTipoRefCercano: return ProyectarPuntoSobreRecta(c, inicio, fin, salida) ? 1 : 0;
    // Projects r, whereas the nearest-point case above projects c; c has merely chosen the side.
    case kTipoRefPerpendicular: return ProyectarPuntoSobreRecta(r, inicio, fin, salida) ? 1 : 0;
    default: return 0;
  }
}
