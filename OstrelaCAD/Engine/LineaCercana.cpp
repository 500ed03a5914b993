#include "OstrelaCAD/Engine/LineaCercana.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaCAD/Engine/AperturaTemporal.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"

namespace {

constexpr int kAperturaLineaCercana = 20;  // pixels

// The point of segment a-b nearest to p in the plane, its z taken along the segment.
cad::PuntoMundo PuntoDeSegmento(const cad::PuntoMundo& p, const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, largo2 = dx * dx + dy * dy;
  const double t = largo2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / largo2, 0.0, 1.0) : 0.0;
  return {a.x + t * dx, a.y + t * dy, a.z + t * (b.z - a.z), 1};
}

// The line's point nearest to p, the index of its segment and the squared distance; false for a
// line without a segment.
bool PuntoMasCercano(const CLinea& linea, const cad::PuntoMundo& p, int& segmento, cad::PuntoMundo& cercano,
                     double& distancia2) {
  const int segmentos = linea.DameNumeroSegmentos();
  cad::PuntoMundo a, b;
  if (segmentos == 0 || !linea.DameVertice(0, a)) return false;
  bool hallado = false;
  for (int i = 0; i < segmentos; ++i, a = b) {
    if (!linea.DameVertice(i + 1, b)) break;
    const cad::PuntoMundo q = PuntoDeSegmento(p, a, b);
    const double d2 = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    if (hallado && d2 >= distancia2) continue;
    hallado = true;
    distancia2 = d2, segmento = i, cercano = q;
  }
  return hallado;
}

// The squared plane distance from p to the extents' box: no vertex, so no chord, lies nearer.
double Distancia2AExtension(const double e[4], const cad::PuntoMundo& p) {
  const double dx = std::max({e[0] - p.x, 0.0, p.x - e[2]}), dy = std::max({e[3] - p.y, 0.0, p.y - e[1]});
  return dx * dx + dy * dy;
}

// Calls visita(CLinea&) for each unlocked line whose extents meet the pick square about the point,
// in layer and entity order; the pick test itself is the visitor's.
template <class Visita>
void ParaCadaLineaCandidata(const CDatosGraficos& motor, const cad::PuntoMundo& punto, Visita&& visita) {
  // The snap index narrows the drawing to the entities whose extents meet the pick square; it
  // gives later layers and entities first, so they are taken back to front. The buffer is kept
  // because the symbol tools ask on every mouse move.
  thread_local std::vector<CEntidad*> candidatos;
  candidatos.clear();
  const double t = std::fabs(cad::ToleranciaSeleccion(&motor));  // the square only narrows: DentroDeArea decides
  const double cuadrado[4] = {punto.x - t, punto.y + t, punto.x + t, punto.y - t};
  motor.EntidadesEnRectanguloSnap(cuadrado, true, candidatos);
  for (auto e = candidatos.rbegin(); e != candidatos.rend(); ++e)
    if ((*e)->EsDeClase(kClaseLinea) && !((*e)->m_capa->m_flags & kCFlagBloqueada)) visita(*static_cast<CLinea*>(*e));
}

}  // namespace

int cad::DameLineasCercanas(const CDatosGraficos& motor, const PuntoMundo& punto, std::vector<CLinea*>& lineas) {
  const std::size_t antes = lineas.size();
  const double p[2] = {punto.x, punto.y};
  ParaCadaLineaCandidata(motor, punto, [&](CLinea& linea) {
    if (linea.DentroDeArea(p)) lineas.push_back(&linea);
  });
  return int(lineas.size() - antes);
}

CLinea* cad::DameLineaMasCercana(CDatosGraficos& motor, const PuntoMundo& punto, int& segmento, PuntoMundo& cercano) {
  const AperturaTemporal apertura(motor, kAperturaLineaCercana);
  CLinea* mejor = nullptr;
  double mejorDistancia2 = DBL_MAX;
  const double p[2] = {punto.x, punto.y};
  ParaCadaLineaCandidata(motor, punto, [&](CLinea& linea) {
    int indice = 0;
    PuntoMundo q;
    double d2 = 0;
    // The nearest point and the pick test only for a line that can be the nearest so far.
    if (Distancia2AExtension(linea.m_extension, punto) >= mejorDistancia2) return;
    if (!PuntoMasCercano(linea, punto, indice, q, d2) || d2 >= mejorDistancia2 || !linea.DentroDeArea(p)) return;
    mejor = &linea, mejorDistancia2 = d2, segmento = indice, cercano = q;
  });
  return mejor;
}
