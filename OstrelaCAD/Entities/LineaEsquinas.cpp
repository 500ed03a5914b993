// Lines made to meet other lines (corner and extend), parallels at a distance and the outline of
// a band drawn along a line.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Entities/Curvas.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

using cad::PuntoMundo;

// The crossing of the infinite lines a1-a2 and b1-b2 in plan; false when they are parallel.
bool CruceRectas(const PuntoMundo& a1, const PuntoMundo& a2, const PuntoMundo& b1, const PuntoMundo& b2,
                 PuntoMundo& out) {
  // The crossing is written as a1 + t * (a2 - a1), so t may fall outside 0 to 1 and the point
  // beyond either segment. With a from (0,0) to (10,0) and b from (4,-1) to (4,1), det is 20, t is
  // 8 / 20 = 0.4 and the result is (4,0). Elevation is ignored and comes out as 0, so callers that
  // need one must set it themselves.
  const double rx = a2.x - a1.x, ry = a2.y - a1.y, sx = b2.x - b1.x, sy = b2.y - b1.y;
  const double det = rx * sy - ry * sx;
  if (std::fabs(det) < DBL_EPSILON) return false;
  const double t = ((b1.x - a1.x) * sy - (b1.y - a1.y) * sx) / det;
  out = {a1.x + t * rx, a1.y + t * ry, 0, 1};
  return true;
}

// The class code is tested besides the cast, so a type derived from CLinea with another code is
// refused. Closed lines are refused because they have no free end to move.
const CLinea* LineaAbierta(const CEntidad& entidad) {
  const auto* linea = dynamic_cast<const CLinea*>(&entidad);
  if (!linea || !entidad.EsDeClase(kClaseLinea)) return nullptr;
  return linea->DameNumeroPuntos() >= 2 && !(linea->m_flags & kEFlagCerrada) ? linea : nullptr;
}

// A line of two vertices moves the end nearer the target; a longer one the end its segment gave.
int ExtremoQueSeMueve(const CLinea& linea, int primero, const PuntoMundo& destino) {
  // With two vertices the first and last segments are the same one, so the segment cannot tell
  // which end to move and distance decides. For (0,0)-(10,0) and a target at (12,0) the distances
  // are 12 and 10, giving 0, the last vertex. A tie also moves the last one.
  if (linea.DameNumeroPuntos() != 2) return primero;
  PuntoMundo a, b;
  linea.DamePunto(0, a);
  linea.DamePunto(1, b);
  return cad::Distancia2P(a, destino) < cad::Distancia2P(b, destino) ? 1 : 0;
}

PuntoMundo Extremo(const CLinea& linea, int primero) {
  PuntoMundo p;
  linea.DamePunto(primero ? 0 : linea.DameNumeroPuntos() - 1, p);
  return p;
}

// The corner between consecutive offset segments A and B: a shared end, or the crossing of their
// lines. 0 none, 1 an end, 2 a crossing.
int EsquinaEntreTramos(const PuntoMundo& a0, const PuntoMundo& a1, const PuntoMundo& b0, const PuntoMundo& b1,
                       PuntoMundo& out) {
  auto coincide = [](const PuntoMundo& p, const PuntoMundo& q) {
    return std::fabs(p.x - q.x) <= cad::kTolerancia && std::fabs(p.y - q.y) <= cad::kTolerancia &&
           std::fabs(p.z - q.z) <= cad::kTolerancia;
  };
  // Shared ends are tried before the crossing: collinear neighbours are parallel, so CruceRectas
  // would find no corner for them. A shared end also keeps its own elevation, while a crossing
  // comes back with 0.
  for (const PuntoMundo* extremo : {&a0, &a1}) {
    if (coincide(*extremo, b0) || coincide(*extremo, b1)) {
      out = *extremo;
      return 1;
    }
  }
  return CruceRectas(a0, a1, b0, b1, out) ? 2 : 0;
}

}  // namespace

// ---- corner and extend --------------------------------------------------------------------------

int CLinea::CalcularEsquina(const CEntidad& otraEntidad, const PuntoMundo& p, PuntoMundo& extremoEste,
                            PuntoMundo& extremoOtra, PuntoMundo& esquina, int& primeroEste, int& primeroOtra) const {
  const CLinea* otra = LineaAbierta(otraEntidad);
  if (!otra || !LineaAbierta(*this)) return false;
  PuntoMundo propios[4], ajenos[4];
  // Four points come back: the first segment in places 0 and 1, the last in 2 and 3, hence the + 2
  // below.
  DameSegmentosExtremos(propios);
  otra->DameSegmentosExtremos(ajenos);
  bool encontrada = false;
  double mejor = DBL_MAX;
  for (int este = 1; este >= 0; --este) {      // first segment, then last
    for (int aquella = 1; aquella >= 0; --aquella) {
      const PuntoMundo* s = este ? propios : propios + 2;
      const PuntoMundo* o = aquella ? ajenos : ajenos + 2;
      PuntoMundo cruce;
      if (!CruceRectas(s[0], s[1], o[0], o[1], cruce)) continue;
      const double d = cad::Distancia2P(cruce, p);
      // The crossing nearest p wins among the four pairs of end segments. On equal distances the
      // earlier pair stays, so first segments have preference.
      if (encontrada && d >= mejor) continue;
      encontrada = true;
      mejor = d;
      esquina = cruce;
      primeroEste = este;
      primeroOtra = aquella;
    }
  }
  if (!encontrada) return false;
  // The loop chose segments; the end to move is settled here, once the winning corner is known.
  // The ends are then read with these final flags, so that their elevations belong to the vertices
  // that will move.
  primeroEste = ExtremoQueSeMueve(*this, primeroEste, esquina);
  primeroOtra = ExtremoQueSeMueve(*otra, primeroOtra, esquina);
  extremoEste = Extremo(*this, primeroEste);
  extremoOtra = Extremo(*otra, primeroOtra);
  return true;
}

int CLinea::Esquina(const PuntoMundo& p, CEntidad& otraEntidad) {
  PuntoMundo extremoEste, extremoOtra, esquina;
  int primeroEste = 0, primeroOtra = 0;
  if (!CalcularEsquina(otraEntidad, p, extremoEste, extremoOtra, esquina, primeroEste, primeroOtra)) return false;
  // The cast holds because CalcularEsquina succeeds only when LineaAbierta accepted the other
  // entity as a CLinea.
  auto& otra = static_cast<CLinea&>(otraEntidad);
  // The corner is found in plan; each moved end keeps its own elevation.
  return AsignarExtremo(primeroEste, {esquina.x, esquina.y, extremoEste.z, 1}) &&
         otra.AsignarExtremo(primeroOtra, {esquina.x, esquina.y, extremoOtra.z, 1});
}

int CLinea::CalcularProlongacion(const CEntidad& otraEntidad, const PuntoMundo& p, PuntoMundo& extremo,
                                 PuntoMundo& destino, int& primero) const {
  const auto* otra = dynamic_cast<const CLinea*>(&otraEntidad);
  // Unlike a corner, the target may be closed, since only this line is changed.
  if (!otra || !otraEntidad.EsDeClase(kClaseLinea) || !LineaAbierta(*this)) return false;
  PuntoMundo propios[4];
  DameSegmentosExtremos(propios);
  double mejor = DBL_MAX;
  bool encontrado = false;
  PuntoMundo a, b;
  for (int i = 0; i < otra->DameNumeroPuntos(); ++i) {
    // The last pass asks for the vertex after the last one; DameVertice decides whether that index
    // exists, and a refusal skips the pass.
    if (!otra->DameVertice(i, a) || !otra->DameVertice(i + 1, b)) continue;
    for (int este = 1; este >= 0; --este) {
      const PuntoMundo* s = este ? propios : propios + 2;
      PuntoMundo cruce;
      // Both segments count as infinite lines, so the target can be met beyond the ends of its own
      // segment; closeness to p picks among the crossings.
      if (!CruceRectas(s[0], s[1], a, b, cruce)) continue;
      const double d = cad::Distancia2P(cruce, p);
      if (d >= mejor) continue;
      mejor = d;
      destino = cruce;
      primero = este;
      encontrado = true;
    }
  }
  if (!encontrado) return false;
  primero = ExtremoQueSeMueve(*this, primero, destino);
  extremo = Extremo(*this, primero);
  return true;
}

int CLinea::Prolongar(const PuntoMundo& p, const CEntidad& otra) {
  PuntoMundo extremo, destino;
  int primero = 0;
  if (!CalcularProlongacion(otra, p, extremo, destino, primero)) return false;
  return AsignarExtremo(primero, {destino.x, destino.y, extremo.z, 1});
}

// ---- parallels and bands ------------------------------------------------------------------------

bool CLinea::EsquinaParalela(const CLinea& a, const CLinea& b, PuntoMundo& out) {
  PuntoMundo a0, a1, b0, b1;
  // Only the first two vertices of each line are used, whatever its length.
  if (!a.DamePunto(0, a0) || !a.DamePunto(1, a1) || !b.DamePunto(0, b0) || !b.DamePunto(1, b1)) return false;
  return EsquinaEntreTramos(a0, a1, b0, b1, out) != 0;
}

std::unique_ptr<CEntidad> CLinea::Paralela(double d, const PuntoMundo& lado) const {
  PuntoMundo cercano, S, E;
  if (!PuntoMasCercanoSegmento(lado, cercano, S, E)) return nullptr;
  // The angle from the segment's direction to the vector from lado to S tells the side. For S
  // (0,0), E (10,0) and lado (5,3) it is about -2.6, so signo is 1 and the offset goes left, to y
  // = d. The wrap by 2 pi keeps the sign meaningful when the two angles lie on either side of the
  // pi jump.
  double h = std::atan2(S.y - lado.y, S.x - lado.x) - std::atan2(E.y - S.y, E.x - S.x);
  if (h > kPi) h -= 2 * kPi;
  if (h < -kPi) h += 2 * kPi;
  const double signo = h < 0 ? 1 : -1;  // left of each segment's direction, else right
  struct Tramo {
    PuntoMundo a, b;
  };
  std::vector<Tramo> tramos;
  PuntoMundo a, b;
  for (int i = 0; i < DameNumeroSegmentos(); ++i) {
    Segmento(i, a, b);
    const double theta = std::atan2(b.y - a.y, b.x - a.x);
    const double ox = -signo * d * std::sin(theta), oy = signo * d * std::cos(theta);
    tramos.push_back({{a.x + ox, a.y + oy, a.z, 1}, {b.x + ox, b.y + oy, b.z, 1}});
  }
  if (DameNumeroPuntos() == 2)
    return std::make_unique<CLinea>(tramos[0].a, tramos[0].b, &m_props);
  // Closing needs at least three segments; with fewer, the points are built as for an open line.
  const bool cerrada = (m_flags & kEFlagCerrada) && tramos.size() > 2;
  std::vector<PuntoMundo> puntos;
  auto anadeEsquina = [&](const Tramo& previo, const Tramo& siguiente, const PuntoMundo& sinEsquina) {
    PuntoMundo esquina;
    const int tipo = EsquinaEntreTramos(previo.a, previo.b, siguiente.a, siguiente.b, esquina);
    // The previous point stands in when neighbours have no corner, and lends its elevation to a
    // crossing. The first corner of a closed line has no previous point and takes sinEsquina
    // instead.
    const PuntoMundo anterior = puntos.empty() ? sinEsquina : puntos.back();
    if (tipo == 0) esquina = anterior;
    else if (tipo == 2) esquina.z = anterior.z;
    puntos.push_back(esquina);
  };
  if (tramos.empty()) return nullptr;
  // A closed line starts at the corner between its last and first segments, so four segments give
  // four points. An open one keeps its two outer ends, so three segments also give four.
  if (cerrada) anadeEsquina(tramos.back(), tramos.front(), tramos.front().a);
  else puntos.push_back(tramos.front().a);
  for (std::size_t i = 1; i < tramos.size(); ++i) anadeEsquina(tramos[i - 1], tramos[i], tramos[i].a);
  if (!cerrada) puntos.push_back(tramos.back().b);
  if (puntos.size() < 2) return nullptr;
  return NuevaLinea(std::move(puntos), m_flags);
}

int CLinea::ConvertirEnEntidadConEspesor(double ancho) {
  const int n = DameNumeroPuntos();
  if ((m_flags & kEFlagCerrada) || n < 2) return false;
  std::vector<double> plano;
  PuntoMundo anterior;
  for (int i = 0; i < n; ++i) {
    PuntoMundo v;
    DamePunto(i, v);
    // Repeats are compared with the last vertex kept, so the outline routine gets no zero-length
    // segments.
    if (i > 0 && Coinciden(v, anterior)) continue;
    plano.push_back(v.x);
    plano.push_back(v.y);
    anterior = v;
  }
  const int distintos = int(plano.size() / 2);
  if (distintos < 2) return false;
  const int capacidad = 2 * n;
  std::vector<double> contorno(std::size_t(3 * capacidad));
  // The count is capped at the buffer's capacity, which keeps the reading loop inside contorno.
  const int hechos = std::min(cad::ContornoPolilineaGruesa(plano.data(), distintos, ancho, contorno.data(), capacidad),
                              capacidad);
  // Fewer than three points enclose nothing: the line stays as it was, yet the call reports
  // success.
  if (hechos < 3) return true;
  std::vector<Vertice> vertices;
  for (int i = 0; i < hechos; ++i) vertices.push_back({contorno[3 * i], contorno[3 * i + 1], contorno[3 * i + 2]});
  m_flags |= kEFlagCerrada;
  AsignaVerticesYExtension(std::move(vertices), false);
  return true;
}
