/*
 * Keeps a linear dimension as two measured points, a foot for each, and the angle of the dimension
 * line that joins the feet. Edits change the points or the angle, then derive the feet again, and
 * the extents are brought up to date from them. Extents, hit tests and polygon tests go through
 * EstiloCalculado, which has the dimension style lay the dimension out and then answers from that
 * style. Without a style, or with a coordinate or angle that is not finite, those queries find
 * nothing.
 */
#include "OstrelaCAD/Entities/CotaLineal.h"

#include <cfloat>
#include <cmath>

#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CCotaLineal, CEntidad, 0)

namespace {

using cad::PuntoMundo;

PuntoMundo Resta(const PuntoMundo& a, const PuntoMundo& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, 1}; }

// Where the line through a with direction u meets the line through b with direction v; false
// (q untouched) when they are parallel. Only x and y are written.
bool Interseccion(const PuntoMundo& a, const PuntoMundo& u, const PuntoMundo& b, const PuntoMundo& v, PuntoMundo& q) {
  // The determinant is the cross product of the directions, so a zero direction counts as parallel
  // too. From (0,0) along (1,0) and from (3,-1) along (0,1), det is 1 and t is 3, which gives
  // (3,0).
  const double det = u.x * v.y - u.y * v.x;
  if (std::fabs(det) < DBL_EPSILON) return false;
  const double t = ((b.x - a.x) * v.y - (b.y - a.y) * v.x) / det;
  q.x = a.x + t * u.x;
  q.y = a.y + t * u.y;
  return true;
}

bool Iguales(const PuntoMundo& a, const PuntoMundo& b) { return cad::PuntosIguales(&a.x, &b.x); }

// The higher (or further right) of two values for a positive offset, the lower for a negative
// one, the second for none; values within 1e-6 count as level, the second as the higher.
double BaseDesfase(double primero, double segundo, double desfase) {
  const bool nivelados = std::fabs(primero - segundo) <= cad::kTolerancia;
  if (desfase > cad::kTolerancia) return nivelados ? segundo : std::max(primero, segundo);
  if (desfase < -cad::kTolerancia) return nivelados ? primero : std::min(primero, segundo);
  return segundo;
}

}  // namespace

namespace cad {

// The second foot leads: the direction from P2 to F2 is that of both extension lines, and F1 is
// where the one from P1 meets the dimension line through F2. With P1 (0,0), P2 (10,4), F2 (10,9)
// and angle 0, F1 becomes (0,9). A foot lying on its point gives no direction, so when F2 is on P2
// the roles swap and F1 leads. If the lines are parallel the derived foot stays as it was.
void CalcularGeometriaCota(PuntoMundo& F1, PuntoMundo& F2, double angulo, const PuntoMundo& P1, const PuntoMundo& P2) {
  const PuntoMundo d{std::cos(angulo), std::sin(angulo), 0, 1};
  const bool pie2EnPunto = Iguales(F2, P2);
  if (pie2EnPunto && Iguales(F1, P1)) {
    F1 = P1;
    F2 = P2;
  } else if (pie2EnPunto) {
    Interseccion(P2, Resta(F1, P1), F1, d, F2);
  } else {
    Interseccion(P1, Resta(F2, P2), F2, d, F1);
  }
}

}  // namespace cad

// ---- construction and storage -------------------------------------------------------------------

CCotaLineal::CCotaLineal(const PuntoMundo& P1, const PuntoMundo& P2, const PuntoMundo& F2, double angulo,
                         const CString& texto, DWORD idEstilo, const tagLOGDRAWPROP* props)
    : CAnotacionCota(props, idEstilo, texto), m_punto1(P1), m_punto2(P2), m_pie2(F2), m_angulo(angulo) {
  ActualizarExtension();
}

CCotaLineal::CCotaLineal(const PuntoMundo& P1, const PuntoMundo& P2, double desfase, int alineacion,
                         const CString& texto, DWORD idEstilo, const tagLOGDRAWPROP* props)
    : CAnotacionCota(props, idEstilo, texto), m_punto1{P1.x, P1.y, P1.z, 1}, m_punto2{P2.x, P2.y, P2.z, 1} {
  switch (alineacion) {
    case cad::kCotaAlineada: {
      // The normal is the direction from P1 to P2 turned a quarter clockwise, so a positive offset
      // lies to the right of it. From (0,0) to (10,0) an offset of 5 puts the feet at (0,-5) and
      // (10,-5).
      PuntoMundo normal{P2.y - P1.y, P1.x - P2.x, 0, 1};
      // Coincident points keep a zero normal: the feet fall on the points.
      const double l = std::hypot(normal.x, normal.y);
      if (std::fabs(l) > cad::kTolerancia) normal.x /= l, normal.y /= l;
      m_pie1 = {m_punto1.x + normal.x * desfase, m_punto1.y + normal.y * desfase, m_punto1.z, 1};
      m_pie2 = {m_punto2.x + normal.x * desfase, m_punto2.y + normal.y * desfase, m_punto2.z, 1};
      m_angulo = std::atan2(P2.y - P1.y, P2.x - P1.x);
      break;
    }
    // The offset counts from the outer point on its side: with heights 10 and 4, an offset of 5
    // puts the foot at 15 and one of -5 at -1. Only the second foot is set here;
    // ActualizarExtension derives the first.
    case cad::kCotaHorizontal: m_pie2 = {P2.x, BaseDesfase(P1.y, P2.y, desfase) + desfase, 0, 1}; break;
    case cad::kCotaVertical:
      m_pie2 = {BaseDesfase(P1.x, P2.x, desfase) + desfase, P2.y, 0, 1};
      m_angulo = cad::kAnguloCotaVertical;
      break;
    default: break;
  }
  ActualizarExtension();
}

void CCotaLineal::Serialize(CArchive& ar) {
  CEntidad::Serialize(ar);
  double reservados[3] = {0, 0, 0};
  if (ar.IsStoring()) {
    ar << cad::kVersionRegistroCota << m_idEstilo;
  } else {
    // The version is read to move past it; no later step depends on it. Reading and writing must
    // keep the same order of fields, the three reserved numbers included, or the angle and the
    // text would be read from the wrong place.
    int version = 0;
    ar >> version >> m_idEstilo;
  }
  for (PuntoMundo* p : {&m_punto1, &m_punto2, &m_pie1, &m_pie2}) cad::TransfierePuntoCota(ar, *p);
  if (ar.IsStoring()) {
    ar << reservados[0] << reservados[1] << reservados[2] << m_angulo << m_texto;
    return;
  }
  ar >> reservados[0] >> reservados[1] >> reservados[2] >> m_angulo >> m_texto;
}

CEntidad& CCotaLineal::Copiar(const CEntidad& source) {
  if (&source == this) return *this;
  CEntidad::Copiar(source);
  // A source of another class passes on only what CEntidad copies; the points, angle and text here
  // stay.
  if (const auto* otra = dynamic_cast<const CCotaLineal*>(&source)) {
    CopiarAnotacion(*otra);
    m_punto1 = otra->m_punto1, m_punto2 = otra->m_punto2, m_pie1 = otra->m_pie1, m_pie2 = otra->m_pie2;
    m_angulo = otra->m_angulo;
  }
  return *this;
}

int CCotaLineal::CopiarTodo(const CEntidad& source) {
  if (&source == this) return 1;
  if (!CEntidad::CopiarTodo(source)) return 0;
  Copiar(source);
  m_flags = source.m_flags;  // the whole copy keeps the connection flag that Copiar drops
  return 1;
}

// ---- style and queries --------------------------------------------------------------------------

CEstiloAcotacion* CCotaLineal::EstiloCalculado(const Puntos& p) const {
  // The layout stays in the style, so callers must query the returned style right away, before it
  // lays out something else.
  CEstiloAcotacion* estilo = Estilo();
  const bool finitos = cad::PuntoFinito(p.p1) && cad::PuntoFinito(p.p2) && cad::PuntoFinito(p.f1) &&
                       cad::PuntoFinito(p.f2) && std::isfinite(m_angulo);
  if (!estilo || !finitos) return nullptr;
  estilo->Dibujar(p.p1, p.p2, p.f1, p.f2, m_texto, Motor());
  return estilo;
}

int CCotaLineal::DamePunto(int indice, double punto[4]) const {
  const PuntoMundo* puntos[4] = {&m_punto1, &m_punto2, &m_pie1, &m_pie2};
  // Indices 0 and 1 are the measured points, 2 and 3 their feet; any other leaves the output
  // untouched.
  if (indice < 0 || indice > 3) return 0;
  const PuntoMundo& p = *puntos[indice];
  punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = p.w;
  return 1;
}

int CCotaLineal::DameAngulo(double* angulo) const {
  *angulo = m_angulo;
  return 0;  // only texts have a placement angle
}

// Measured between the points, not the feet: a horizontal dimension from (0,0) to (3,4) has length
// 5 here, while DameDescripcion measures 3 along the dimension line.
double CCotaLineal::DameLongitud() const { return std::hypot(m_punto2.x - m_punto1.x, m_punto2.y - m_punto1.y); }

void CCotaLineal::DameDescripcion(CString& out) const {
  const CEstiloAcotacion* estilo = Estilo();
  const double medida = std::hypot(m_pie2.x - m_pie1.x, m_pie2.y - m_pie1.y);
  DameTooltip(out, estilo ? estilo->DameTextoCota(medida, m_texto) : m_texto);
}

int CCotaLineal::InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const {
  if (const CEstiloAcotacion* estilo = Estilo()) estilo->InsertarEnArbol(arbol, padre);
  return 1;
}

// ---- geometry -----------------------------------------------------------------------------------

void CCotaLineal::CalcularGeometria() { cad::CalcularGeometriaCota(m_pie1, m_pie2, m_angulo, m_punto1, m_punto2); }

bool CCotaLineal::SegmentoEnPunto(const PuntoMundo& punto, PuntoMundo& a, PuntoMundo& b) const {
  const double t = cad::ToleranciaSeleccion(Motor());
  const std::pair<const PuntoMundo*, const PuntoMundo*> segmentos[3] = {
      {&m_punto1, &m_pie1}, {&m_punto2, &m_pie2}, {&m_pie1, &m_pie2}};
  // The extension lines come before the dimension line, so near a foot, where both are in reach,
  // the extension line is taken.
  for (const auto& [inicio, fin] : segmentos) {
    if (!cad::PuntoEnBandaSegmento(punto, t, *inicio, *fin)) continue;
    a = *inicio;
    b = *fin;
    return true;
  }
  return false;
}

int CCotaLineal::CalcularExtension(double extension[4]) const {
  // Works on a copy with freshly derived feet, so the stored ones are left alone in this const
  // method.
  Puntos p = DamePuntos();
  cad::CalcularGeometriaCota(p.f1, p.f2, m_angulo, p.p1, p.p2);
  const CEstiloAcotacion* estilo = EstiloCalculado(p);
  if (!estilo) {
    // Without a style the dimension has no extents: it is neither drawn nor hit.
    std::fill(extension, extension + 4, 0.0);
    return 0;
  }
  return estilo->CalcularExtensionCota(extension) ? 1 : 0;
}

int CCotaLineal::ActualizarExtension() {
  // The feet go first, so the stored ones agree with those the extents are computed from.
  CalcularGeometria();
  return CalcularExtension(m_extension);
}

void CCotaLineal::ArrastrarAgarre(Puntos& p, const PuntoMundo& G, const PuntoMundo& N) const {
  const CDatosGraficos* motor = Motor();
  // The grip is recognised by position, feet before measured points: where a foot lies on its
  // point, the foot is dragged. When nothing is near G, p stays as it is.
  auto cerca = [&](const PuntoMundo& q) { return cad::DentroDeTolerancia(motor, &G.x, &q.x); };
  const PuntoMundo d{std::cos(m_angulo), std::sin(m_angulo), 0, 1};
  const PuntoMundo n{p.f1.y - p.f2.y, p.f2.x - p.f1.x, 0, 1};
  // A foot dragged along its extension line; the other foot follows on the dimension line.
  auto arrastraPie = [&](PuntoMundo& pie, const PuntoMundo& punto, PuntoMundo& otroPie, const PuntoMundo& otroPunto) {
    // The new position is projected on the line through the measured point square to the dimension
    // line, so sideways movement is dropped. With feet (0,5) and (10,5), points (0,0) and (10,0),
    // dragging the first foot to (2,8) gives n (0,10) and k 0.8: it lands on (0,8) and the other
    // on (10,8). Coincident feet give no normal, and the projection is skipped.
    const double n2 = n.x * n.x + n.y * n.y;
    if (std::sqrt(n2) >= DBL_EPSILON) {
      const double k = ((N.x - punto.x) * n.x + (N.y - punto.y) * n.y) / n2;
      pie = {punto.x + n.x * k, punto.y + n.y * k, 0, 1};
    }
    if (!Interseccion(pie, d, otroPunto, n, otroPie)) otroPie.x = pie.x, otroPie.y = pie.y;
    pie.z = otroPie.z = 0;
    pie.w = otroPie.w = 1;
  };
  // A measured point moved; its foot follows along the old extension line.
  auto arrastraPunto = [&](PuntoMundo& punto, PuntoMundo& pie, const PuntoMundo& otroPie) {
    // Both directions must be taken before the point is overwritten. Moving (0,0) to (2,1), with
    // feet (0,5) and (10,5), puts its foot at (2,5).
    const PuntoMundo extension = Resta(pie, punto), linea = Resta(pie, otroPie);
    punto = N;
    if (!Interseccion(punto, extension, otroPie, linea, pie)) pie.x = N.x, pie.y = N.y;
    pie.z = N.z;
    pie.w = N.w;
  };
  if (cerca(p.f1)) arrastraPie(p.f1, p.p1, p.f2, p.p2);
  else if (cerca(p.f2)) arrastraPie(p.f2, p.p2, p.f1, p.p1);
  else if (cerca(p.p1)) arrastraPunto(p.p1, p.f1, p.f2);
  else if (cerca(p.p2)) arrastraPunto(p.p2, p.f2, p.f1);
}

int CCotaLineal::MoverPunto(const double* punto, const double* nuevo) {
  Puntos p = DamePuntos();
  ArrastrarAgarre(p, {punto[0], punto[1], punto[2], 1}, {nuevo[0], nuevo[1], nuevo[2], 1});
  m_punto1 = p.p1, m_punto2 = p.p2, m_pie1 = p.f1, m_pie2 = p.f2;
  // Has to follow the four assignments and precede the notification, so that listeners find feet
  // and extents already matching the new points.
  ActualizarExtension();
  NotificarCambio();
  return 1;
}

void CCotaLineal::Mover(const double* d) {
  for (PuntoMundo* p : {&m_punto1, &m_punto2, &m_pie2, &m_pie1}) cad::DesplazaPunto(*p, d);
  CalcularGeometria();
  CEntidad::Mover(d);  // shifts the stored extents and notifies
}

void CCotaLineal::Rotar(const double* c, double a) {
  const PuntoMundo centro{c[0], c[1], 0, 1};
  for (PuntoMundo* p : {&m_punto1, &m_punto2, &m_pie1, &m_pie2}) *p = cad::GiraPunto(*p, centro, a);
  // The angle is read back from the turned feet, and before the base call, whose recomputation
  // derives the feet along it.
  m_angulo = std::atan2(m_pie2.y - m_pie1.y, m_pie2.x - m_pie1.x);
  CEntidad::Rotar(c, a);  // recomputes and notifies
}

void CCotaLineal::Escalar(const double* base, const double* factores) {
  // The angle stays: under a non-uniform or mirroring scale the first foot is derived along it.
  for (PuntoMundo* p : {&m_punto1, &m_punto2, &m_pie2, &m_pie1}) *p = cad::EscalaPunto(*p, base, factores);
  // The second foot keeps its scaled place, since CalcularGeometriaCota starts from it whenever it
  // is off its point.
  CEntidad::Escalar(base, factores);  // recomputes and notifies
}

int CCotaLineal::DentroDeArea(const double* punto) const {
  // The base test goes first, so the style lays the dimension out only for points that pass it.
  if (!CEntidad::DentroDeArea(punto)) return 0;
  const CEstiloAcotacion* estilo = EstiloCalculado(DamePuntos());
  return estilo && estilo->ContienePuntoCota({punto[0], punto[1], 0, 1}, cad::ToleranciaSeleccion(Motor())) ? 1 : 0;
}

bool CCotaLineal::CortaPoligono(const double* puntos, int n) const {
  // Uses the stored feet as they are, so every change to the points or the angle has to derive
  // them again first.
  const CEstiloAcotacion* estilo = EstiloCalculado(DamePuntos());
  return estilo && estilo->CortaPoligonoCota(puntos, n);
}

bool CCotaLineal::DentroDePoligono(const double* puntos, int n) const {
  const CEstiloAcotacion* estilo = EstiloCalculado(DamePuntos());
  return estilo && estilo->DentroDePoligonoCota(puntos, n);
}

int CCotaLineal::VerticeCercano(double punto[4]) const {
  // The point is both input and output: it is overwritten with the first match, measured points
  // before feet, and kept when there is none.
  for (const PuntoMundo* p : {&m_punto1, &m_punto2, &m_pie1, &m_pie2}) {
    if (!cad::DentroDeTolerancia(Motor(), punto, &p->x)) continue;
    punto[0] = p->x, punto[1] = p->y, punto[2] = p->z, punto[3] = p->w;
    return 1;
  }
  return 0;
}

int CCotaLineal::PuntoReferencia(int tipo, const PuntoMundo& r, const PuntoMundo& c, PuntoMundo& salida) const {
  PuntoMundo a, b;
  // The point c picks the segment, and r only goes along to the segment calculation. Away from all
  // three segments the result is 0 and salida is not written.
  if (!SegmentoEnPunto(c, a, b)) return 0;
  return cad::PuntoReferenciaSegmento(&a.x, &b.x, tipo, &r.x, &c.x, &salida.x);
}
