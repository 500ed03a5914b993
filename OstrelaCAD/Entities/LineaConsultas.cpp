// What the engine and the tools ask of a line without changing it: picking, window tests, snap
// points, crossings, distances and where a text goes along it.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Vectores.h"

namespace {

using cad::PuntoMundo;

// Snap kinds as the callers pass them in. Referencia answers false for a kind not listed here, and
// BuscarSegmento also hands kRefCercano to the engine's own segment routine, so the numbers must
// stay the same on both sides.
constexpr int kRefExtremo = 901, kRefMedio = 902, kRefConexion = 905, kRefCercano = 907, kRefPerpendicular = 908;
constexpr double kBordePoligono = 0.001;  // a vertex this near an edge of a window lies on it

// Flattens to plan: z becomes 0 and w 1. Results built with it carry no height, so a caller that
// needs one has to put it back, as PuntoReferenciaInsertado does.
PuntoMundo Plano(double x, double y) { return {x, y, 0, 1}; }


// Candidates of one snap kind over n points given by punto(i) and their segments; the nearest to
// the cursor by the tie rule of CompararDistanciaMinima.
template <class Punto>
bool Referencia(int tipo, int n, int segmentos, bool cerrada, Punto&& punto, const PuntoMundo& referencia,
                const PuntoMundo& cursor, PuntoMundo& out) {
  // Starting from DBL_MAX sets no limit on the distance to the cursor: the best candidate wins
  // however far away it is. InterseccionConLinea starts from the pick tolerance instead.
  double mejor = DBL_MAX, d = 0;
  int encontrado = 0;
  auto candidato = [&](const PuntoMundo& q) { cad::CompararDistanciaMinima(cursor, q, d, mejor, out, encontrado); };
  // Offers the foot of the perpendicular from desde on each segment. With dentro the foot must
  // fall within the segment; without it, a foot on the segment's prolongation counts too.
  auto pie = [&](const PuntoMundo& desde, bool dentro) {
    for (int i = 0; i < segmentos; ++i) {
      // The modulo matters for the closing segment of a closed line: with n = 4, segment 3 joins
      // vertex 3 to vertex 0.
      const PuntoMundo a = punto(i), b = punto((i + 1) % n);
      PuntoMundo f{0, 0, 0, 1};
      // A segment of no length has no direction to project on, so repeated vertices are passed
      // over.
      if (cad::Distancia2P(a, b) < DBL_EPSILON || !cad::ProyectarPuntoSobreRecta(desde, a, b, f)) continue;
      if (!dentro || cad::PuntoEnRectanguloSegmento(f, a, b)) candidato(Plano(f.x, f.y));
    }
  };
  switch (tipo) {
    case kRefExtremo:
      for (int i = 0; i < n; ++i) candidato(punto(i));
      break;
    case kRefMedio:
      for (int i = 0; i < segmentos; ++i) {
        const PuntoMundo a = punto(i), b = punto((i + 1) % n);
        candidato(Plano((a.x + b.x) / 2, (a.y + b.y) / 2));
      }
      break;
    case kRefConexion:
      // A closed line has no free ends to connect to, and a single point would offer the same end
      // twice.
      if (cerrada || n < 2) return false;
      candidato(punto(0));
      candidato(punto(n - 1));
      break;
    // The nearest snap drops its perpendicular from the cursor. The perpendicular snap drops it
    // from the reference point, and the cursor only chooses among the feet found.
    case kRefCercano: pie(cursor, true); break;
    case kRefPerpendicular: pie(referencia, false); break;
    default: return false;
  }
  return encontrado != 0;
}

}  // namespace

double CLinea::ToleranciaSeleccion() const {
  return cad::ToleranciaSeleccion(Motor());
}

bool CLinea::Coinciden(const PuntoMundo& a, const PuntoMundo& b) {
  return std::fabs(a.x - b.x) <= cad::kTolerancia && std::fabs(a.y - b.y) <= cad::kTolerancia &&
         std::fabs(a.z - b.z) <= cad::kTolerancia;
}

// Inside the segment when the perpendicular from p to its mirror image crosses a-b.
bool CLinea::PieEnSegmento(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b, PuntoMundo& pie) {
  // The foot is tested by crossing, not by comparing coordinates. With a = (0,0), b = (10,0) and p
  // = (3,4), the foot is (3,0), the mirror image (3,-4), and the two segments cross. With p =
  // (12,4) the foot (12,0) lies past b and there is no crossing. When p is on the line its image
  // is p itself and no perpendicular is left, so callers must treat that case first.
  if (cad::Distancia2P(a, b) < DBL_EPSILON || !cad::ProyectarPuntoSobreRecta(p, a, b, pie)) return false;
  PuntoMundo cruce;
  return cad::InterseccionSegmentos(p, Plano(2 * pie.x - p.x, 2 * pie.y - p.y), a, b, cruce);
}

// The index is not checked: i must be below DameNumeroSegmentos. SiguienteIndice wraps whatever
// the closed flag says, so on an open line the last vertex would give a closing segment that does
// not exist.
void CLinea::Segmento(int i, PuntoMundo& a, PuntoMundo& b) const {
  const Vertice& va = m_vertices[std::size_t(i)];
  const Vertice& vb = m_vertices[std::size_t(SiguienteIndice(i))];
  a = {va.x, va.y, va.z, 1};
  b = {vb.x, vb.y, vb.z, 1};
}

// ---- picking and windows ------------------------------------------------------------------------

int CLinea::DentroDeArea(const double* punto) const {
  if (m_flags & kEFlagOculta) return 0;
  const double t = ToleranciaSeleccion();
  const double* e = m_extension;
  const PuntoMundo p = Plano(punto[0], punto[1]);
  // Cheap rejection against the stored extents (xmin, ymax, xmax, ymin) grown by t, before any
  // segment is visited. It relies on the extents matching the vertices: after IntercambiaVertices,
  // which leaves them alone, they must be restored before picking.
  if (!(e[0] - t < p.x && p.x < e[2] + t && e[3] - t < p.y && p.y < e[1] + t)) return 0;
  if (m_vertices.empty()) return 0;
  PuntoMundo a, b;
  for (int i = 0; i < DameNumeroSegmentos(); ++i) {
    Segmento(i, a, b);
    if (cad::PuntoEnBandaSegmento(p, t, a, b)) return 1;
  }
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  // Away from the outline, only a closed line with a fill can be picked by its interior.
  if (!(m_flags & kEFlagCerrada) || props.estiloRelleno <= 0) return 0;
  std::vector<PuntoMundo> poligono;
  poligono.reserve(m_vertices.size());
  for (const Vertice& v : m_vertices) poligono.push_back({v.x, v.y, v.z, 1});
  return cad::PuntoEnPoligono(p, poligono.data(), int(poligono.size())) ? 1 : 0;
}

// Unlike DentroDeArea, this looks at neither the hidden flag nor the extents, which are in the
// symbol's own coordinates. The vertices are placed by the insertion first, so the tolerance
// applies in world units at any scale. A null angulo means no rotation.
int CLinea::DentroDeAreaInsertada(const double* punto, const double* insercion, const double* angulo,
                                  const double* escala, const tagLOGDRAWPROP& propiedadesBloque) const {
  if (m_vertices.size() < 2) return 0;
  const PuntoMundo T{insercion[0], insercion[1], insercion[2], 1};
  std::vector<PuntoMundo> puntos;
  puntos.reserve(m_vertices.size());
  for (const Vertice& v : m_vertices) {
    PuntoMundo p{v.x, v.y, v.z, 1};
    cad::TransformarPunto(p, T, escala, angulo ? *angulo : 0);
    puntos.push_back(p);
  }
  tagLOGDRAWPROP props;
  // The fill is decided after by-block values are resolved, so the same line may be pickable
  // inside in one insertion and not in another.
  DamePropiedadesEnBloque(props, propiedadesBloque);
  return cad::PuntoSobrePolilinea(Plano(punto[0], punto[1]), puntos.data(), int(puntos.size()),
                                  (m_flags & kEFlagCerrada) != 0, props.estiloRelleno > 0, ToleranciaSeleccion());
}

bool CLinea::DentroDePoligonoOBorde(const double* puntos, int n) const {
  // A negative n is clamped, since converted to size_t it would ask for a huge vector. The window
  // comes as four doubles per point (x, y, z, w), of which x and y are read.
  std::vector<PuntoMundo> poligono(std::size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) poligono[std::size_t(i)] = Plano(puntos[4 * i], puntos[4 * i + 1]);
  for (const Vertice& v : m_vertices) {
    const PuntoMundo p = Plano(v.x, v.y);
    // The edge from the last point back to the first is tested here, because the loop below covers
    // consecutive pairs only.
    bool aceptado = n > 0 && cad::PuntoEnBandaSegmento(p, kBordePoligono, poligono[0], poligono[std::size_t(n - 1)]);
    for (int i = 0; !aceptado && i + 1 < n; ++i)
      aceptado = cad::PuntoEnBandaSegmento(p, kBordePoligono, poligono[std::size_t(i)], poligono[std::size_t(i + 1)]);
    if (!aceptado && !cad::PuntoEnPoligono(p, poligono.data(), n)) return false;
  }
  return true;
}

int CLinea::DentroDePoligonoInsertada(const double* insercion, const double* escala, double angulo,
                                      const double* poligono, int n) const {
  const PuntoMundo T{insercion[0], insercion[1], insercion[2], 1};
  std::vector<CVector> borde(std::size_t(std::max(n, 0)));
  // The window here has two doubles per point, not the four of DentroDePoligonoOBorde; swapping
  // the arrays would misread every point after the first.
  for (int i = 0; i < n; ++i) borde[std::size_t(i)] = CVector(poligono[2 * i], poligono[2 * i + 1], 0);
  for (const Vertice& v : m_vertices) {
    PuntoMundo p{v.x, v.y, v.z, 1};
    cad::TransformarPunto(p, T, escala, angulo);
    // The plain inside test comes first; the border band is tried only for vertices that fail it.
    // One vertex failing both rejects the line.
    if (IsPointInPolygon2D(p.x, p.y, poligono, n)) continue;
    if (!cad::PuntoEnBandaPolilinea(CVector(p.x, p.y, 0), borde.data(), n, true, kBordePoligono)) return 0;
  }
  return 1;
}

// ---- nearest points and segments ----------------------------------------------------------------

bool CLinea::PuntoMasCercanoSegmento(const PuntoMundo& p, PuntoMundo& out, PuntoMundo& inicio, PuntoMundo& fin) const {
  double mejor = DBL_MAX;
  bool encontrado = false;
  PuntoMundo a, b;
  // Runs over vertices, not segments, and lets DameVertice decide about the last one: with three
  // vertices, i = 2 asks for vertex 3, which is the first on a closed line and is skipped on an
  // open one.
  for (int i = 0; i < DameNumeroPuntos(); ++i) {
    if (!DameVertice(i, a) || !DameVertice(i + 1, b)) continue;
    // p is on the segment when it matches an end or when a to p and p to b have the same
    // direction. For a = (0,0), b = (10,0), p = (4,0) both angles agree; for p = (12,0) they are
    // opposite. The margin amounts to exact equality, so a point slightly off the line goes on to
    // the foot test. This must precede PieEnSegmento, which finds no perpendicular for a point on
    // the line. At a shared vertex the earlier segment is reported.
    if (Coinciden(p, a) || Coinciden(p, b) || std::fabs(cad::Angulo2P(p, b) - cad::Angulo2P(a, p)) <= 1e-100) {
      out = p;
      inicio = a;
      fin = b;
      return true;
    }
    PuntoMundo pie{0, 0, 0, 1};
    if (!PieEnSegmento(p, a, b, pie)) continue;
    const double d = cad::Distancia2P(p, pie);
    // On equal distances the earlier segment is kept.
    if (d >= mejor) continue;
    mejor = d;
    out = Plano(pie.x, pie.y);
    inicio = a;
    fin = b;
    encontrado = true;
  }
  return encontrado;
}

int CLinea::PuntoMasCercano(const PuntoMundo& p, PuntoMundo& out) const {
  PuntoMundo inicio, fin;
  return PuntoMasCercanoSegmento(p, out, inicio, fin);
}

bool CLinea::DameSegmentoMasLargo(PuntoMundo& inicio, PuntoMundo& fin, double& longitud) const {
  longitud = 0;
  inicio = fin = Plano(0, 0);
  // Fallback when no segment is longer than zero: the first two vertices, or the first one twice
  // if there is no second. The result is therefore true in every case, and longitud = 0 is what
  // tells a degenerate line.
  DameVertice(0, inicio);
  if (!DameVertice(1, fin)) DameVertice(0, fin);
  PuntoMundo a, b;
  for (int i = 0; i < DameNumeroPuntos(); ++i) {
    if (!DameVertice(i, a) || !DameVertice(i + 1, b)) continue;
    const double d = cad::Distancia2P(a, b);
    // Equal lengths keep the earlier segment, so in a rectangle the first of its two long sides is
    // chosen.
    if (d <= longitud) continue;
    longitud = d;
    inicio = a;
    fin = b;
  }
  return true;
}

bool CLinea::SegmentoEnPunto(const PuntoMundo& p, PuntoMundo& inicio, PuntoMundo& fin) const {
  const double t = ToleranciaSeleccion();
  for (int i = 0; i < DameNumeroSegmentos(); ++i) {
    Segmento(i, inicio, fin);
    // Takes the first segment within tolerance, not the nearest. On false, inicio and fin hold the
    // last segment tried and must not be used.
    if (cad::PuntoEnBandaSegmento(p, t, inicio, fin)) return true;
  }
  return false;
}

bool CLinea::BuscarSegmento(const PuntoMundo& p, int& indice, PuntoMundo& pie) const {
  const double t = ToleranciaSeleccion();
  PuntoMundo a, b;
  for (int i = 0; i < DameNumeroPuntos(); ++i) {
    if (!DameVertice(i, a) || !DameVertice(i + 1, b) || !cad::PuntoEnBandaSegmento(p, t, a, b)) continue;
    const double ad[4] = {a.x, a.y, a.z, 1}, bd[4] = {b.x, b.y, b.z, 1}, pd[4] = {p.x, p.y, p.z, 1};
    // Starts from the incoming pie, which therefore survives if the call below writes no point.
    // indice is the segment's start vertex.
    double salida[4] = {pie.x, pie.y, pie.z, 1};
    cad::PuntoReferenciaSegmento(ad, bd, kRefCercano, pd, pd, salida);
    pie = {salida[0], salida[1], salida[2], 1};
    indice = i;
    return true;
  }
  return false;
}

// ---- snaps and crossings ------------------------------------------------------------------------

int CLinea::PuntoReferencia(int tipo, const PuntoMundo& referencia, const PuntoMundo& cursor, PuntoMundo& out) const {
  auto punto = [this](int i) { return Plano(m_vertices[std::size_t(i)].x, m_vertices[std::size_t(i)].y); };
  return Referencia(tipo, DameNumeroPuntos(), DameNumeroSegmentos(), (m_flags & kEFlagCerrada) != 0, punto,
                    referencia, cursor, out);
}

int CLinea::PuntoReferenciaInsertado(int tipo, const PuntoMundo& referencia, const PuntoMundo& cursor,
                                     PuntoMundo& out, const PuntoMundo& insercion, double angulo,
                                     const double escala[3]) const {
  if (tipo == kRefConexion) return false;  // connections of an insertion are the symbol's own
  // Vertices are placed before the search, so midpoints, feet and distances to the cursor are all
  // worked out in world coordinates.
  auto punto = [&](int i) {
    const Vertice& v = m_vertices[std::size_t(i)];
    PuntoMundo p{v.x, v.y, v.z, 1};
    cad::TransformarPunto(p, insercion, escala, angulo);
    return Plano(p.x, p.y);
  };
  if (!Referencia(tipo, DameNumeroPuntos(), DameNumeroSegmentos(), (m_flags & kEFlagCerrada) != 0, punto, referencia,
                  cursor, out))
    return false;
  // Candidates are flat, so ends and midpoints are given the height of the insertion; the other
  // kinds keep the z that Referencia left.
  if (tipo == kRefExtremo || tipo == kRefMedio) out.z = insercion.z;
  return true;
}

int CLinea::Intersecciones(const CEntidad& otra, const PuntoMundo& cursor, PuntoMundo& out) const {
  // Both the C++ type and the class code must say line; an object of a derived class with another
  // code goes on to the next test.
  if (const auto* linea = dynamic_cast<const CLinea*>(&otra); linea && otra.EsDeClase(kClaseLinea))
    return InterseccionConLinea(*linea, cursor, out);
  if (otra.EsDeClase(kClaseCurva)) return InterseccionConCurva(otra, cursor, out);
  return false;
}

int CLinea::CrucePropio(const PuntoMundo& cursor, PuntoMundo& out) const {
  return InterseccionConLinea(*this, cursor, out, true);
}

bool CLinea::InterseccionConLinea(const CLinea& otra, const PuntoMundo& cursor, PuntoMundo& out, bool propia) const {
  // Starting from the pick tolerance instead of DBL_MAX is what restricts the answer to crossings
  // near the cursor.
  double mejor = ToleranciaSeleccion(), d = 0;
  int encontrado = 0;
  PuntoMundo a1, a2, b1, b2;
  const int ultimo = otra.DameNumeroSegmentos() - 1;
  for (int i = 0; i < DameNumeroSegmentos(); ++i) {
    Segmento(i, a1, a2);
    const double rx = a2.x - a1.x, ry = a2.y - a1.y;
    // Against itself, starting at i + 2 skips the neighbour that shares a vertex and visits each
    // pair once. A closed line of four segments tests just 0-2 and 1-3, since 0-3 is dropped
    // below.
    for (int j = propia ? i + 2 : 0; j <= ultimo; ++j) {
      if (propia && i == 0 && j == ultimo && EsPolilineaCerrada()) continue;  // they meet at the closing vertex
      otra.Segmento(j, b1, b2);
      const double sx = b2.x - b1.x, sy = b2.y - b1.y;
      // Solves a1 + t r = b1 + u s. For (0,0)-(10,0) and (4,-2)-(4,2), det = 40, t = 0.4 and u =
      // 0.5, giving (4,0). Parallel segments, overlapping ones included, have det near 0 and yield
      // no crossing.
      const double det = rx * sy - ry * sx;
      if (std::fabs(det) <= cad::kCasiCero) continue;
      const double t = ((b1.x - a1.x) * sy - (b1.y - a1.y) * sx) / det;
      const double u = ((b1.x - a1.x) * ry - (b1.y - a1.y) * rx) / det;
      // The margin lets segments that just touch at an end count. It applies to the parameters, so
      // it grows with length: 1e-6 on a segment of 100 units is 0.0001 units.
      const double lo = -cad::kTolerancia, hi = 1 + cad::kTolerancia;
      if (t < lo || t > hi || u < lo || u > hi) continue;
      cad::CompararDistanciaMinima(cursor, Plano(a1.x + t * rx, a1.y + t * ry), d, mejor, out, encontrado);
    }
  }
  return encontrado != 0;
}

bool CLinea::InterseccionConCurva(const CEntidad& curva, const PuntoMundo& cursor, PuntoMundo& out) const {
  PuntoMundo a, b, p, q;
  double centro[4], radio = 0;
  // The order matters: SegmentoEnPunto fills a and b, which the crossing with the circle then
  // reads.
  if (!curva.DameCentro(centro) || !curva.DameRadio(&radio) || !SegmentoEnPunto(cursor, a, b) ||
      !cad::InterseccionRectaCirculo(a, b, {centro[0], centro[1], centro[2], 1}, p, q, radio))
    return false;
  // Only the segment has to be near the cursor; the chosen crossing may be far from it.
  const PuntoMundo& cerca = cad::Distancia2P(cursor, p) < cad::Distancia2P(cursor, q) ? p : q;
  out = Plano(cerca.x, cerca.y);
  return true;
}

// ---- distances and placements -------------------------------------------------------------------

double CLinea::DistanciaMinima(const CEntidad& otra) const {
  if (otra.EsDeClase(kClaseBloque)) return otra.DistanciaMinima(*this);
  const auto* linea = dynamic_cast<const CLinea*>(&otra);
  // Other kinds give 0, the same value as contact, so a caller must know the kind before reading 0
  // as touching.
  if (!linea || !otra.EsDeClase(kClaseLinea)) return 0;
  // The base class supplies the starting minimum and the loop can only lower it, with the other
  // line's vertices against this line's segments. Which line is asked can therefore change the
  // result.
  double minima = CEntidad::DistanciaMinima(otra);
  PuntoMundo a, b;
  for (int i = 0; i < DameNumeroPuntos(); ++i) {
    if (!DameVertice(i, a) || !DameVertice(i + 1, b)) continue;
    for (const Vertice& v : linea->m_vertices)
      minima = std::min(minima, cad::DistanciaPuntoSegmento(Plano(v.x, v.y), a, b));
  }
  return minima;
}

int CLinea::PosicionTexto(double& angulo, double punto[4], int& alineacion, double altura, int codigo) const {
  PuntoMundo a, b;
  double longitud = 0;
  // The return value needs no check, as the fallback ends serve a line without length.
  DameSegmentoMasLargo(a, b, longitud);
  const double ad[4] = {a.x, a.y, a.z, 1}, bd[4] = {b.x, b.y, b.z, 1};
  return cad::PosicionTextoSobreSegmento(ad, bd, angulo, punto, alineacion, altura, codigo);
}

int CLinea::CalcularIndicadorRotulacion(const double* tamano, const double* anguloGrados, double salida[4]) const {
  PuntoMundo a, b;
  double longitud = 0;
  DameSegmentoMasLargo(a, b, longitud);
  const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  const double angulo = *anguloGrados * kPi / 180;
  salida[0] = mx;
  salida[1] = my;
  // The marker is four times tamano long, written as x1, y1, x2, y2. For the segment (0,0)-(10,0),
  // size 2.5 and 90 degrees, it runs from (5,0) to (5,10).
  salida[2] = mx + 4 * *tamano * std::cos(angulo);
  salida[3] = my + 4 * *tamano * std::sin(angulo);
  return 1;
}
