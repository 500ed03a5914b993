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

// The line's point nearest to p and the index of its segment; false for a line without one.
bool PuntoMasCercano(const CLinea& linea, const cad::PuntoMundo& p, int& segmento, cad::PuntoMundo& cercano,
                     double& distancia) {
  bool hallado = false;
  cad::PuntoMundo a, b;
  for (int i = 0; i < linea.DameNumeroSegmentos(); ++i) {
    if (!linea.DameVertice(i, a) || !linea.DameVertice(i + 1, b)) continue;
    const cad::PuntoMundo q = PuntoDeSegmento(p, a, b);
    const double d = std::hypot(q.x - p.x, q.y - p.y);
    if (hallado && d >= distancia) continue;
    hallado = true;
    distancia = d, segmento = i, cercano = q;
  }
  return hallado;
}

}  // namespace

int cad::DameLineasCercanas(const CDatosGraficos& motor, const PuntoMundo& punto, std::vector<CLinea*>& lineas) {
  // The snap index narrows the drawing to the entities whose extents meet the pick square; it
  // gives later layers and entities first, so they are taken back to front.
  const double t = std::fabs(ToleranciaSeleccion(&motor));  // the square only narrows: DentroDeArea decides
  const double cuadrado[4] = {punto.x - t, punto.y + t, punto.x + t, punto.y - t};
  std::vector<CEntidad*> candidatos;
  motor.EntidadesEnRectanguloSnap(cuadrado, true, candidatos);
  const std::size_t antes = lineas.size();
  const double p[2] = {punto.x, punto.y};
  for (auto e = candidatos.rbegin(); e != candidatos.rend(); ++e)
    if ((*e)->EsDeClase(kClaseLinea) && !((*e)->m_capa->m_flags & kCFlagBloqueada) && (*e)->DentroDeArea(p))
      lineas.push_back(static_cast<CLinea*>(*e));
  return int(lineas.size() - antes);
}

CLinea* cad::DameLineaMasCercana(CDatosGraficos& motor, const PuntoMundo& punto, int& segmento, PuntoMundo& cercano) {
  const AperturaTemporal apertura(motor, kAperturaLineaCercana);
  std::vector<CLinea*> lineas;
  DameLineasCercanas(motor, punto, lineas);
  CLinea* mejor = nullptr;
  double mejorDistancia = DBL_MAX;
  for (CLinea* linea : lineas) {
    int indice = 0;
    PuntoMundo q;
    double d = 0;
    if (!PuntoMasCercano(*linea, punto, indice, q, d) || d >= mejorDistancia) continue;
    mejor = linea, mejorDistancia = d, segmento = indice, cercano = q;
  }
  return mejor;
}
