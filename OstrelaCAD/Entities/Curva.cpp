/*
 * Models circles and arcs by a centre, a radius and two angles, with the sweep between them kept
 * as a derived value. Equal angles are what makes a circle, so the kind can change whenever an
 * angle does. Extents, measures and output read the stored sweep or the end points worked out from
 * the angles. Most transforms carry the end points along and read the angles back about the new
 * centre, so the ends must be taken before the centre moves. Code that changes the angle between
 * the ends has to renew the sweep before the extents are computed.
 */
#include "OstrelaCAD/Entities/Curva.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CCurva, CEntidad, 0)

namespace {

// Angles of ordinary size differ by zero or by far more than this, so in practice the test is for
// exact equality.
constexpr double kDiferenciaAngulos = 1e-100;  // start and end closer than this make a circle
constexpr double kRestoVueltaEntera = 1e-9;    // what rounding leaves of ends whole turns apart
constexpr double kToleranciaAngulos = 1e-8;
// Tied to the step below: 19 steps of 0.05 cover 5% to 95% of the sweep, and the two ends are
// added apart.
constexpr int kMuestrasExtension = 19;
constexpr double kPasoMuestras = 0.05;
constexpr int kTramosArcoDescompuesto = 25;

double Grados(double radianes) { return radianes * 180 / kPi; }

// The result lies between -pi and pi, so an end angle read back may be smaller than its start;
// Barrido allows for that. A point on the centre gives 0.
double AnguloDesde(const cad::PuntoMundo& c, const cad::PuntoMundo& p) { return std::atan2(p.y - c.y, p.x - c.x); }

// The order is left, top, right, bottom with y upwards, so e[1] is the largest y and e[3] the
// smallest. The box must already hold a point.
void AmpliaExtension(double e[4], const cad::PuntoMundo& p) {
  e[0] = std::min(e[0], p.x);
  e[1] = std::max(e[1], p.y);
  e[2] = std::max(e[2], p.x);
  e[3] = std::min(e[3], p.y);
}

}  // namespace

// ---- construction and storage -------------------------------------------------------------------

CCurva::CCurva(const cad::PuntoMundo& centro, double radio, double anguloInicial, double anguloFinal,
               const tagLOGDRAWPROP* props, DWORD flags)
    : CEntidad(props, flags),
      m_centro(centro),
      m_radio(radio),
      m_anguloInicial(anguloInicial),
      m_anguloFinal(anguloFinal),
      m_barrido(Barrido(anguloInicial, anguloFinal)) {
  // Comes after the sweep is set, because an arc's extents are sampled along it.
  ActualizarExtension();
}

// Angles are kept as given, even beyond a turn; ends more than a turn apart sweep their difference
// within one turn (a whole number of turns, to rounding, is a full one), so no arc measures more
// than its circle or less than nothing.
double CCurva::Barrido(double anguloInicial, double anguloFinal) {
  constexpr double kVuelta = 2 * kPi;
  const double barrido = anguloFinal - anguloInicial;
  // From 3pi/2 to pi/2 the difference is -pi, and the added turn gives pi. Exactly minus one turn
  // is left to the code below, since adding a turn here would give zero.
  if (barrido > -kVuelta && barrido <= kVuelta) return barrido < kDiferenciaAngulos ? barrido + kVuelta : barrido;
  // From 0 to 5pi leaves pi. From 0 to -3pi leaves -pi, which the next line turns into pi.
  double resto = std::fmod(barrido, kVuelta);
  if (resto < 0) resto += kVuelta;
  // Rounding can leave whole turns slightly above zero or slightly below a full turn, so both
  // sides are tested. Only the sweep becomes a full turn: an arc from 0 to 4pi still counts as an
  // arc, since EsCirculo compares the raw angles.
  return resto < kRestoVueltaEntera || kVuelta - resto < kRestoVueltaEntera ? kVuelta : resto;
}

void CCurva::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  if (ar.IsStoring()) {
    // The order of these values is the stored format and must match the reading below. Neither w
    // nor the sweep is written, so loading sets both again.
    ar << m_centro.x << m_centro.y << m_centro.z << m_radio << m_anguloInicial << m_anguloFinal;
    return;
  }
  ar >> m_centro.x >> m_centro.y >> m_centro.z >> m_radio >> m_anguloInicial >> m_anguloFinal;
  m_centro.w = 1;
  m_barrido = Barrido(m_anguloInicial, m_anguloFinal);
}

CEntidad& CCurva::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  // A source of another class passes on only the base part; the centre, radius and angles here
  // then stay as they were.
  if (const auto* otra = dynamic_cast<const CCurva*>(&source)) {
    m_centro = otra->m_centro;
    m_radio = otra->m_radio;
    m_anguloInicial = otra->m_anguloInicial;
    m_anguloFinal = otra->m_anguloFinal;
    m_barrido = otra->m_barrido;
  }
  return *this;
}

int CCurva::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  Copiar(source);
  m_flags = source.m_flags;  // the whole copy keeps the connection flag that Copiar drops
  return 1;
}

double CCurva::Apertura() const {
  return cad::ToleranciaSeleccion(Motor());
}

bool CCurva::AplicaAgarre(const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) {
  // Both ends are worked out before anything changes. The centre is tested first, then the start,
  // so on a circle, where the ends coincide, the start wins and the circle opens into an arc.
  // Dragging an end changes its angle but never the radius. The sweep is left stale for the caller
  // to renew, as MoverPunto does.
  const cad::PuntoMundo s = PuntoInicial(), e = PuntoFinal();
  const CDatosGraficos* motor = Motor();
  if (cad::DentroDeTolerancia(motor, &agarre.x, &m_centro.x)) m_centro = nuevo;
  else if (cad::DentroDeTolerancia(motor, &agarre.x, &s.x)) m_anguloInicial = AnguloDesde(m_centro, nuevo);
  else if (cad::DentroDeTolerancia(motor, &agarre.x, &e.x)) m_anguloFinal = AnguloDesde(m_centro, nuevo);
  else return false;
  return true;
}

// ---- kind and measures --------------------------------------------------------------------------

bool CCurva::EsCirculo() const { return std::fabs(m_anguloFinal - m_anguloInicial) < kDiferenciaAngulos; }

bool CCurva::EsNula() const { return std::fabs(m_radio) <= cad::kCasiCero; }

cad::PuntoMundo CCurva::PuntoEnAngulo(double angulo) const {
  return {m_centro.x + m_radio * std::cos(angulo), m_centro.y + m_radio * std::sin(angulo), m_centro.z, 1};
}

int CCurva::DamePunto(int indice, double punto[4]) const {
  cad::PuntoMundo p;
  switch (indice) {
    case 0: p = m_centro; break;
    case 1: p = PuntoInicial(); break;
    case 2: p = PuntoFinal(); break;
    // An unknown index leaves the caller's array untouched.
    default: return 0;
  }
  punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = 1;
  return 1;
}

int CCurva::DameCentro(double punto[4]) const {
  punto[0] = m_centro.x, punto[1] = m_centro.y, punto[2] = m_centro.z, punto[3] = m_centro.w;
  return 1;
}

int CCurva::DameRadio(double* radio) const {
  *radio = m_radio;
  return 1;
}

int CCurva::DameAnguloInicial(double* angulo) const {
  *angulo = m_anguloInicial;
  return 1;
}

int CCurva::DameAnguloFinal(double* angulo) const {
  *angulo = m_anguloFinal;
  return 1;
}

int CCurva::DameEscala(double escala[4]) const {
  // Only the first two of the four values are written.
  escala[0] = escala[1] = m_radio;
  return 1;
}

int CCurva::DameCota(double* zBaja, double* zAlta) const {
  *zBaja = *zAlta = m_centro.z;
  return 1;
}

int CCurva::AsignaCota(const double* z) {
  // The extents hold only x and y, so a new height does not call for recomputing them.
  m_centro.z = *z;
  return 1;
}

// An arc's area is that of its sector, down to the centre: radius 2 and a sweep of pi/2 give pi.
// The circle's formula does not need the sweep, which is still 0 in a default-constructed curve.
double CCurva::DameArea() const { return EsCirculo() ? kPi * m_radio * m_radio : m_barrido * m_radio * m_radio / 2; }

double CCurva::DameLongitud() const { return EsCirculo() ? 2 * kPi * m_radio : m_barrido * m_radio; }

// Angles are compared as stored, so arcs from 0 to pi and from 2pi to 3pi are different here
// although they cover the same points. Properties and flags must match exactly.
int CCurva::EsIgual(const CEntidad& other) const {
  const auto* otra = dynamic_cast<const CCurva*>(&other);
  if (!otra || !(m_props == otra->m_props) || m_flags != otra->m_flags) return 0;
  auto cerca = [](double a, double b, double t) { return std::fabs(a - b) <= t; };
  return cad::PuntosIguales(&m_centro.x, &otra->m_centro.x) && cerca(m_radio, otra->m_radio, kToleranciaAngulos) &&
         cerca(m_anguloInicial, otra->m_anguloInicial, kToleranciaAngulos) &&
         cerca(m_anguloFinal, otra->m_anguloFinal, kToleranciaAngulos);
}

// ---- extents ------------------------------------------------------------------------------------

cad::PuntoMundo CCurva::PuntoDeArco(const cad::PuntoMundo& c, double radio, double a0, double t) {
  double angulo = a0 + t;
  // One turn is enough for the callers here: the start comes from atan2, at most pi, and the sweep
  // is at most 2pi.
  if (angulo > 2 * kPi) angulo -= 2 * kPi;
  return {c.x + radio * std::cos(angulo), c.y + radio * std::sin(angulo), c.z, 1};
}

void CCurva::ExtensionArco(double e[4], const cad::PuntoMundo& c, const cad::PuntoMundo& s, const cad::PuntoMundo& f,
                           double barrido) {
  // The box starts as the single point s, so the widening below has real values to compare with.
  e[0] = e[2] = s.x;
  e[1] = e[3] = s.y;
  AmpliaExtension(e, f);
  // The radius is measured from the points given, so the same code serves an arc already
  // transformed by an insertion. For a half circle from angle 0 the samples lie 9 degrees apart,
  // and the tenth falls on the top.
  const double a0 = AnguloDesde(c, s), radio = cad::Distancia2P(c, s);
  for (int k = 1; k <= kMuestrasExtension; ++k) AmpliaExtension(e, PuntoDeArco(c, radio, a0, k * kPasoMuestras * barrido));
}

int CCurva::CalcularExtension(double e[4]) const {
  if (EsCirculo()) {
    e[0] = m_centro.x - m_radio, e[1] = m_centro.y + m_radio, e[2] = m_centro.x + m_radio, e[3] = m_centro.y - m_radio;
    return 1;
  }
  ExtensionArco(e, m_centro, PuntoInicial(), PuntoFinal(), m_barrido);
  return 1;
}

CCurva::Figura CCurva::Transformada(const cad::PuntoMundo& d, const cad::PuntoMundo& T, double angulo,
                                    const double escala[3]) const {
  auto transforma = [&](cad::PuntoMundo p) {
    p.x += d.x, p.y += d.y;
    cad::TransformarPunto(p, T, escala, angulo);
    return p;
  };
  Figura f{transforma(m_centro), transforma(PuntoInicial()), transforma(PuntoFinal()), std::fabs(m_radio * escala[0])};
  // A mirroring scale reverses the direction, so the ends change places to keep the arc
  // counter-clockwise. With scale (-1, 1) the ends (1, 0) and (0, 1) of a quarter arc become (-1,
  // 0) and (0, 1), and the arc now has to start at (0, 1).
  if (escala[0] * escala[1] < DBL_EPSILON) std::swap(f.inicio, f.fin);
  return f;
}

int CCurva::CalcularExtensionInsertada(double e[4], const cad::PuntoMundo& T, double angulo,
                                       const double escala[3]) const {
  const Figura f = Transformada({0, 0, 0, 1}, T, angulo, escala);
  if (EsCirculo()) {
    e[0] = f.centro.x - f.radio, e[1] = f.centro.y + f.radio, e[2] = f.centro.x + f.radio, e[3] = f.centro.y - f.radio;
    return 1;
  }
  // Mirroring changes the direction but not the size of the sweep, so the stored one still holds.
  ExtensionArco(e, f.centro, f.inicio, f.fin, m_barrido);
  return 1;
}

// ---- transforms ---------------------------------------------------------------------------------

int CCurva::MoverPunto(const double* punto, const double* nuevo) {
  if (!AplicaAgarre({punto[0], punto[1], 0, 1}, {nuevo[0], nuevo[1], nuevo[2], 1})) return 0;
  // The sweep comes first because the extents use it, and the notification last, when the curve is
  // consistent again.
  m_barrido = Barrido(m_anguloInicial, m_anguloFinal);
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

void CCurva::Mover(const double* d) {
  cad::DesplazaPunto(m_centro, d);
  CEntidad::Mover(d);  // shifts the stored extents and notifies
}

void CCurva::Rotar(const double* c, double a) {
  const cad::PuntoMundo centro{c[0], c[1], 0, 1};
  // Both ends depend on m_centro, so they are turned before it is replaced.
  const cad::PuntoMundo s = cad::GiraPunto(PuntoInicial(), centro, a), e = cad::GiraPunto(PuntoFinal(), centro, a);
  m_centro = cad::GiraPunto(m_centro, centro, a);
  // A circle keeps its equal angles untouched. For an arc the sweep need not change: a quarter arc
  // from 0 turned by pi gets the angles pi and -pi/2, which still sweep pi/2.
  if (!EsCirculo()) {
    m_anguloInicial = AnguloDesde(m_centro, s);
    m_anguloFinal = AnguloDesde(m_centro, e);
  }
  CEntidad::Rotar(c, a);  // extents recomputed, change notified
}

void CCurva::Escalar(const double* b, const double* f) {
  const bool circulo = EsCirculo();
  // Taken with the old centre and radius, both of which are replaced below.
  cad::PuntoMundo s = PuntoInicial(), e = PuntoFinal();
  m_centro = cad::EscalaPunto(m_centro, b, f);
  if (circulo) {
    m_radio = std::fabs(m_radio * f[0]);  // only the x factor counts
  } else {
    for (cad::PuntoMundo* p : {&s, &e}) {
      p->x = (p->x - b[0]) * f[0] + b[0];
      p->y = (p->y - b[1]) * f[1] + b[1];
    }
    // The scaled start fixes the radius, so unequal factors still give a circular arc: a unit
    // quarter arc at the origin scaled by (2, 1) has its start at (2, 0) and gets radius 2. This
    // is read before the swap, so it is the original start that counts.
    m_radio = cad::Distancia2P(m_centro, s);
    if (f[0] * f[1] < DBL_EPSILON) std::swap(s, e);  // a mirroring scale keeps the arc counter-clockwise
    m_anguloInicial = AnguloDesde(m_centro, s);
    m_anguloFinal = AnguloDesde(m_centro, e);
  }
  // Unequal factors can change the angle between the ends, so the sweep is renewed before the base
  // class recomputes the extents.
  m_barrido = Barrido(m_anguloInicial, m_anguloFinal);
  CEntidad::Escalar(b, f);
}

void CCurva::Simetria(const double* a, const double* b) {
  const cad::PuntoMundo A{a[0], a[1], 0, 1}, B{b[0], b[1], 0, 1};
  const cad::PuntoMundo s = cad::ReflejoPunto(PuntoInicial(), A, B), e = cad::ReflejoPunto(PuntoFinal(), A, B);
  const bool circulo = EsCirculo();
  m_centro = cad::ReflejoPunto(m_centro, A, B);
  if (!circulo) {
    // The reflection reverses the direction: the old end starts the new arc.
    m_anguloInicial = AnguloDesde(m_centro, e);
    // A unit arc from 0 to 90 degrees mirrored about the y axis has its ends at (-1, 0) and (0,
    // 1), so it now runs from 90 to 180 degrees. The sweep is the same.
    m_anguloFinal = AnguloDesde(m_centro, s);
  }
  CEntidad::Simetria(a, b);
}

int CCurva::AplicarMatriz(const double m[16]) {
  const cad::PuntoMundo s = cad::PorMatriz(PuntoInicial(), m), e = cad::PorMatriz(PuntoFinal(), m);
  m_centro = cad::PorMatriz(m_centro, m);
  // The image of the vector (0, 0, 1): pointing down, the matrix mirrors and the arc turns round.
  const bool refleja = m[10] < -cad::kTolerancia;
  // On a circle s and e are the same point, so both angles come out equal and it stays a circle.
  m_anguloInicial = AnguloDesde(m_centro, refleja ? e : s);
  m_anguloFinal = AnguloDesde(m_centro, refleja ? s : e);
  ActualizarExtension();
  return true;
}

// ---- derived entities ---------------------------------------------------------------------------

std::unique_ptr<CEntidad> CCurva::Paralela(double distancia, const cad::PuntoMundo& lado) const {
  // With radius 5 and distance 2, a side point 3 from the centre gives radius 3 and one 8 away
  // gives 7. A point exactly on the curve counts as outside.
  const double radio = m_radio > cad::Distancia2P(lado, m_centro) ? m_radio - distancia : m_radio + distancia;
  return std::make_unique<CCurva>(m_centro, radio, m_anguloInicial, m_anguloFinal, &m_props, m_flags);
}

int CCurva::Descomponer(ListaEntidades& partes) const {
  auto linea = std::make_unique<CLinea>();
  linea->m_props = m_props;
  if (EsCirculo()) {
    linea->m_flags = m_flags | kEFlagCerrada;
    linea->HacerCircunferencia(m_centro, m_radio);
  } else {
    // An arc's polyline must stay open, so a closed flag carried by the curve is cleared.
    linea->m_flags = m_flags & ~kEFlagCerrada;
    const cad::PuntoMundo s = PuntoInicial();
    const double a0 = AnguloDesde(m_centro, s);
    std::vector<cad::PuntoMundo> puntos{s};
    // These are the 24 inner vertices. The exact ends are added apart, so rounding along the sweep
    // cannot move them.
    for (int k = 1; k < kTramosArcoDescompuesto; ++k)
      puntos.push_back(PuntoDeArco(m_centro, m_radio, a0, k * m_barrido / kTramosArcoDescompuesto));
    puntos.push_back(PuntoFinal());
    linea->AsignarVerticesDeVectores(puntos);
  }
  partes.push_back(std::move(linea));
  return 1;
}

// ---- output -------------------------------------------------------------------------------------

int CCurva::ExportarSVG(CString& salida, const CString& estilo, const double* m) const {
  cad::PuntoMundo c = m_centro, s = PuntoInicial(), e = PuntoFinal();
  double radio = std::fabs(m_radio);
  if (m) {
    c = cad::PorMatriz(c, m), s = cad::PorMatriz(s, m), e = cad::PorMatriz(e, m);
    // The radius is the distance between the images of (r, 0) and the origin, so the matrix's
    // translation cancels out. A matrix that doubles x turns radius 5 into 10.
    radio = cad::Distancia2P(cad::PorMatriz({m_radio, 0, 0, 1}, m), cad::PorMatriz({0, 0, 0, 1}, m));
  }
  // SVG draws nothing for a path arc whose two ends coincide, so a circle needs its own element.
  if (EsCirculo()) {
    salida.AppendFormat("\t<circle %s cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\"/>\r\n", estilo.GetString(), c.x, c.y, radio);
    return 1;
  }
  const double grados = Grados(m_barrido);
  // The flag picks the longer of the two possible arcs. At a half turn both are equally long, and
  // the tolerance keeps rounding from switching the flag.
  const int arcoMayor = std::fabs(grados - 180) <= cad::kTolerancia ? 0 : grados > 180 ? 1 : 0;
  salida.AppendFormat("\t<path %s d = \"M%.2f, %.2f  A%.2f, %.2f 0 %d, 0 %.2f, %.2f\" />\r\n", estilo.GetString(), s.x,
                      s.y, radio, radio, arcoMayor, e.x, e.y);
  return 1;
}

int CCurva::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  auto fila = [&](UINT id, double valor, int decimales, int imagen) {
    CString formato, texto;
    formato.LoadString(id);
    // The loaded text is used as the format, so each string resource passed here must take exactly
    // one string argument.
    texto.Format(formato, cad::TextoNumero(valor, decimales, 2).GetString());
    arbol.InsertItem(texto, imagen, imagen, padre);
  };
  auto punto = [&](UINT id, const cad::PuntoMundo& p, int imagen) {
    CString etiqueta;
    etiqueta.LoadString(id);
    cad::InsertarPuntoEnArbol(p, etiqueta, imagen, arbol, padre);
  };
  punto(cad::IDS_CENTRO, m_centro, 46);
  fila(cad::IDS_RADIO, m_radio, 3, 54);
  if (EsCirculo()) {
    fila(cad::IDS_LONGITUD_CIRCUNFERENCIA, DameLongitud(), 6, 55);
    fila(cad::IDS_AREA_CIRCULO, DameArea(), 6, 56);
    return 1;
  }
  punto(cad::IDS_PUNTO_INICIAL, PuntoInicial(), 45);
  punto(cad::IDS_PUNTO_FINAL, PuntoFinal(), 45);
  // The end angles are shown as stored, so 5pi/2 reads as 450 degrees, while the sweep below never
  // exceeds 360.
  fila(cad::IDS_ANGULO_INICIAL, Grados(m_anguloInicial), 2, 51);
  fila(cad::IDS_ANGULO_FINAL, Grados(m_anguloFinal), 2, 52);
  fila(cad::IDS_ANGULO, Grados(m_barrido), 2, 50);
  fila(cad::IDS_LONGITUD_ARCO, DameLongitud(), 6, 55);
  fila(cad::IDS_AREA_SECTOR, DameArea(), 6, 56);
  return 1;
}

int CCurva::ExportarConversor(CConversorDibujo& conversor) const {
  constexpr int kSegmentosVuelta = 64;
  const bool circulo = EsCirculo();
  double barrido = circulo ? 2 * kPi : std::fmod(m_anguloFinal - m_anguloInicial, 2 * kPi);
  // An infinite or undefined angle ends up here as a non-finite sweep, which could not be
  // converted to a segment count.
  if (!std::isfinite(barrido)) return 0;
  if (barrido <= 0) barrido += 2 * kPi;
  // A quarter turn gives 16 segments, and even the smallest arc gets one.
  const int n = std::max(1, int(std::ceil(barrido / (2 * kPi) * kSegmentosVuelta)));
  std::vector<cad::PuntoMundo> puntos;
  // An arc needs n + 1 points to include its end. A circle stops at n, because the closed flag
  // joins the last point to the first and one more would repeat it.
  for (int i = 0; i < (circulo ? n : n + 1); ++i) puntos.push_back(PuntoEnAngulo(m_anguloInicial + barrido * i / n));
  conversor.Polilinea(*this, puntos, circulo);
  return 1;
}
