// How a connector lays out its route for each shape, the box it covers, and how it meets a picked
// point and the polygons of the window and fence selections.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Entities/EnlaceGeometria.h"

namespace {

// Length of each barb in world units, measured back from the arrow's tip.
constexpr double kLargoBarba = 0.05;
constexpr double kAnguloBarba = 0.1308996938996;  // 7.5 degrees
// The barbs' midpoint lies 0.05 x cos 7.5 degrees, about 0.0496, behind the tip. Advancing it by
// this 0.01305 puts the notch about 0.0365 behind the tip.
constexpr double kAvanceMuesca = 2 * 0.006526309611002579;  // 0.1 x sin 7.5 degrees

// Distance in the drawing plane; z takes no part.
double DistanciaPlana(const cad::PuntoMundo& a, const cad::PuntoMundo& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The arrow at connection point c pointing toward the other end, o: its tip and two barbs.
void Flecha(const cad::PuntoMundo& c, const cad::PuntoMundo& o, double largo, cad::PuntoMundo& punta,
            cad::PuntoMundo& barba1, cad::PuntoMundo& barba2) {
  // When both ends coincide, atan2(0, 0) gives 0 and the arrow points along +x.
  const double theta = std::atan2(o.y - c.y, o.x - c.x);
  // With c at (0, 0), o at (2, 0) and largo 0.5, the tip falls at (0.5, 0) and the barbs at about
  // (0.4504, 0.0065) and (0.4504, -0.0065).
  punta = {c.x + largo * std::cos(theta), c.y + largo * std::sin(theta), 0, 1};
  barba1 = {punta.x - kLargoBarba * std::cos(theta - kAnguloBarba), punta.y - kLargoBarba * std::sin(theta - kAnguloBarba),
            0, 1};
  barba2 = {punta.x - kLargoBarba * std::cos(theta + kAnguloBarba), punta.y - kLargoBarba * std::sin(theta + kAnguloBarba),
            0, 1};
}

// Grows a box held as left, top, right, bottom, with y upward: entries 0 and 3 are minima, 1 and 2
// maxima.
void Amplia(double e[4], const cad::PuntoMundo& p) {
  e[0] = std::min(e[0], p.x);
  e[1] = std::max(e[1], p.y);
  e[2] = std::max(e[2], p.x);
  e[3] = std::min(e[3], p.y);
}

// Amplia can merely grow a box, so the box has to start as a single point of the route.
void Inicia(double e[4], const cad::PuntoMundo& p) {
  e[0] = e[2] = p.x;
  e[1] = e[3] = p.y;
}

}  // namespace

namespace cad {

PuntoMundo PuntoMuescaFlecha(const PuntoMundo& conexion, const PuntoMundo& punta, const PuntoMundo& barba1,
                             const PuntoMundo& barba2) {
  PuntoMundo muesca{(barba1.x + barba2.x) / 2, (barba1.y + barba2.y) / 2, (barba1.z + barba2.z) / 2, 1};
  const double largo = std::hypot(punta.x - conexion.x, punta.y - conexion.y);
  // A tip on its connection point gives no direction to advance in and would divide by zero, so
  // the plain midpoint is returned.
  if (largo <= kTolerancia) return muesca;
  muesca.x += kAvanceMuesca * (punta.x - conexion.x) / largo;
  muesca.y += kAvanceMuesca * (punta.y - conexion.y) / largo;
  return muesca;
}

SegmentosFlechas TrazosFlechas(const CEnlace::Ruta& r) {
  // Indices 0 and 4 of a route are the connection points, 1 and 5 the tips, 2, 3, 6 and 7 the
  // barbs.
  const PuntoMundo n1 = PuntoMuescaFlecha(r[0], r[1], r[2], r[3]), n2 = PuntoMuescaFlecha(r[4], r[5], r[6], r[7]);
  return {{{r[0], n1}, {r[4], n2}, {r[1], r[2]}, {r[1], r[3]}, {r[5], r[6]}, {r[5], r[7]}, {n1, r[2]}, {n1, r[3]},
           {n2, r[6]}, {n2, r[7]}}};
}

std::unique_ptr<CCurva> ArcoDeRuta(const CEnlace& enlace, const CEnlace::Ruta& r) {
  auto arco = std::make_unique<CCurva>(r[1], r[2].x, r[3].x, r[3].y, &enlace.m_props, 0);
  arco->m_motor = enlace.Motor();
  return arco;
}

std::vector<PuntoMundo> PuntosDePoligono(const double* puntos, int n) {
  std::vector<PuntoMundo> poligono(std::size_t(std::max(n, 0)));
  // The input advances four doubles per point; its w is ignored and set to 1.
  for (int i = 0; i < n; ++i) poligono[std::size_t(i)] = {puntos[4 * i], puntos[4 * i + 1], puntos[4 * i + 2], 1};
  return poligono;
}

}  // namespace cad

double CEnlace::LimitaTramo(double longitud, const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  // Ties the stub to the distance between the ends, so that it shrinks with a short connector and
  // is not longer than that fraction.
  return std::min(longitud, kFactorTramoEnlace * DistanciaPlana(a, b));
}

// Fills entries 1 to 3 and 5 to 7 as the shape needs and leaves 0 and 4 alone. This lets
// RutaActual pass r[0] and r[4] themselves as p0 and p4.
int CEnlace::CalcularRuta(const cad::PuntoMundo& p0, const cad::PuntoMundo& p4, Ruta& r, double longitud) const {
  const double d = DistanciaPlana(p0, p4);
  switch (m_forma) {
    case kFormaClavija:
      // The plug shape shares the arrows' layout but with the limited stub; the arrows take the
      // length as given.
      longitud = LimitaTramo(longitud, p0, p4);
      [[fallthrough]];
    case kFormaFlechas:
      Flecha(p0, p4, longitud, r[1], r[2], r[3]);
      Flecha(p4, p0, longitud, r[5], r[6], r[7]);
      break;
    case kFormaArco: {
      // The centre lies d/2 to the left of the middle of P0-P4: a quarter turn bulging right.
      const double ux = d > 0 ? (p4.x - p0.x) / d : 0, uy = d > 0 ? (p4.y - p0.y) / d : 0;
      // For P0 (0, 0) and P4 (2, 0) the centre is (1, 1), the radius 1.414, and the angles run
      // from -135 to -45 degrees.
      const double cx = (p0.x + p4.x) / 2 - uy * d / 2, cy = (p0.y + p4.y) / 2 + ux * d / 2;
      const double radio = std::hypot(p0.x - cx, p0.y - cy);
      r[1].x = cx, r[1].y = cy;
      r[2].x = r[2].y = radio;
      // Angles come from atan2 in radians, so the end may be below the start: from (0, 2) to (0,
      // 0) they are 135 and -135 degrees.
      r[3].x = std::atan2(p0.y - cy, p0.x - cx);
      r[3].y = std::atan2(p4.y - cy, p4.x - cx);
      break;
    }
    default:
      break;
  }
  return 1;
}

bool CEnlace::RutaActual(Ruta& ruta) const {
  // The ends are dereferenced below, so nothing may be read before they resolve.
  if (!ResolverExtremos()) return false;
  // Starting from the stored points keeps whatever CalcularRuta does not write, and the stored end
  // where an entity gives no connection point.
  std::copy(std::begin(m_puntos), std::end(m_puntos), std::begin(ruta));
  for (auto [extremo, indice, punto] : {std::tuple{m_origen, m_indiceOrigen, &ruta[0]},
                                        std::tuple{m_destino, m_indiceDestino, &ruta[4]}}) {
    double p[4] = {punto->x, punto->y, punto->z, punto->w};
    if (extremo->DamePuntoConexion(p, indice)) *punto = {p[0], p[1], p[2], p[3]};
  }
  // The intermediate points depend on both ends, so they are laid out after the ends are updated.
  CalcularRuta(ruta[0], ruta[4], ruta, m_longitudTramo);
  return true;
}

bool CEnlace::ExtensionDeRuta(const Ruta& r, double e[4]) const {
  switch (m_forma) {
    case kFormaFlechas:
      Inicia(e, r[0]);
      for (const cad::PuntoMundo& p : r) Amplia(e, p);
      return true;
    case kFormaClavija:
      Inicia(e, r[0]);
      Amplia(e, r[4]);
      // The plug's box comes from the routine that also answers its hit test, called here without
      // a device and with the box to widen.
      TrazarExtremoClavija(nullptr, r[0], r[1], 0, e, nullptr);
      TrazarExtremoClavija(nullptr, r[4], r[5], 1, e, nullptr);
      return true;
    case kFormaArco:
      // Amplia over every point would take the radius and angles for positions, so the curve
      // measures itself.
      return cad::ArcoDeRuta(*this, r)->CalcularExtension(e) != 0;
    default:
      return false;
  }
}

int CEnlace::CalcularExtension(double extension[4]) const {
  Ruta ruta;
  // Measures a fresh route without storing it; ActualizarExtension is the one that keeps the
  // points too.
  return RutaActual(ruta) && ExtensionDeRuta(ruta, extension);
}

int CEnlace::ActualizarExtension() {
  Ruta ruta;
  // Unresolved ends leave both the stored points and the extents as they were.
  if (!RutaActual(ruta)) return 0;
  std::copy(std::begin(ruta), std::end(ruta), std::begin(m_puntos));
  return ExtensionDeRuta(m_puntos, m_extension);
}

double CEnlace::Apertura() const {
  return cad::ToleranciaSeleccion(Motor());
}

int CEnlace::DentroDeArea(const double* punto) const {
  if (!CEntidad::DentroDeArea(punto)) return 0;  // hidden, or outside the widened extents
  const cad::PuntoMundo p{punto[0], punto[1], 0, 1};
  const double t = Apertura();
  switch (m_forma) {
    case kFormaFlechas: {
      // The tests use the stored points, so ActualizarExtension must have run since an end last
      // moved.
      const auto segmentos = cad::TrazosFlechas(m_puntos);
      return std::any_of(segmentos.begin(), segmentos.end(),
                         [&](const auto& s) { return cad::PuntoEnBandaSegmento(p, t, s.first, s.second); });
    }
    case kFormaClavija:
      return TrazarExtremoClavija(nullptr, m_puntos[0], m_puntos[1], 0, nullptr, &p) ||
             TrazarExtremoClavija(nullptr, m_puntos[4], m_puntos[5], 1, nullptr, &p);
    case kFormaArco:
      return cad::ArcoDeRuta(*this, m_puntos)->DentroDeArea(punto);
    default:
      return 0;
  }
}

// The arc's points 2 and 3 hold its radius and angles, not positions: it answers through its curve.
bool CEnlace::DentroDePoligono(const double* puntos, int n) const {
  if (m_forma == kFormaArco) return cad::ArcoDeRuta(*this, m_puntos)->DentroDePoligono(puntos, n);
  const auto poligono = cad::PuntosDePoligono(puntos, n);
  return std::all_of(std::begin(m_puntos), std::end(m_puntos),
                     [&](const cad::PuntoMundo& p) { return cad::PuntoEnPoligono(p, poligono.data(), n); });
}

bool CEnlace::CortaPoligono(const double* puntos, int n) const {
  const auto poligono = cad::PuntosDePoligono(puntos, n);
  auto dentro = [&](const cad::PuntoMundo& p) { return cad::PuntoEnPoligono(p, poligono.data(), n); };
  if (m_forma == kFormaArco)
    return dentro(m_puntos[0]) || dentro(m_puntos[4]) || cad::ArcoDeRuta(*this, m_puntos)->CortaPoligono(puntos, n);
  // One point inside is enough, which also catches a connector lying wholly within the polygon
  // without crossing its edges.
  if (std::any_of(std::begin(m_puntos), std::end(m_puntos), dentro)) return true;
  const auto segmentos = cad::TrazosFlechas(m_puntos);
  for (int i = 0; i < n; ++i) {
    // The modulo closes the polygon: with n = 4 the last edge runs from point 3 to point 0. With n
    // = 0 the loop does not run.
    const cad::PuntoMundo &a = poligono[std::size_t(i)], &b = poligono[std::size_t((i + 1) % n)];
    for (const auto& s : segmentos) {
      cad::PuntoMundo cruce;
      if (cad::InterseccionSegmentos(a, b, s.first, s.second, cruce)) return true;
    }
  }
  return false;
}
