#include "Kelvora/Network/calculo/UnionTuberias.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Kelvora/Network/calculo/IndiceElementos.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/plano/RedibujoAplazado.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

// The ends of an entity: a single point, or its first and last points.
struct Extremos {
  unsigned puntos = 0;
  Punto primero, ultimo;
};

Extremos DameExtremos(DWORD id) {
  Extremos extremos;
  extremos.puntos = sgDameNumeroPuntos(id);
  if (extremos.puntos == 0) return extremos;
  extremos.primero = extremos.ultimo = Vertice(id, 0);
  if (extremos.puntos > 1) extremos.ultimo = Vertice(id, int(extremos.puntos) - 1);
  return extremos;
}

// The segment a point is tested against: a single point's runs from it to the drawing's origin.
std::pair<Punto, Punto> SegmentoReferencia(const Extremos& extremos) {
  return {extremos.primero, extremos.puntos > 1 ? extremos.ultimo : Punto{}};
}

// Two runs from 'desde' to 'hasta' turning once, at (x of hasta, y of desde) when 'desde' projects
// inside the reference segment of 'hasta', else at (x of desde, y of hasta).
void TenderEsquina(const CProntuario& proyecto, const Punto& desde, const Punto& hasta, bool dentro) {
  const Punto esquina = dentro ? Punto{hasta.x, desde.y} : Punto{desde.x, hasta.y};
  DibujarTramoTuberia(proyecto, desde, esquina, kToleranciaTramo);
  DibujarTramoTuberia(proyecto, esquina, hasta, kToleranciaTramo);
}

const Punto& MasCercano(const Punto& a, const Punto& b, const Punto& referencia) {
  return Distancia(b, referencia) < Distancia(a, referencia) - kTolerancia ? b : a;
}

// Two runs' ends: the closest pair unless both its ends project inside the other run, then the next.
std::pair<Punto, Punto> ParDeExtremos(const Extremos& a, const Extremos& b) {
  std::array<std::pair<Punto, Punto>, 4> pares{{{a.primero, b.primero}, {a.primero, b.ultimo},
                                                {a.ultimo, b.primero}, {a.ultimo, b.ultimo}}};
  const auto largo = [](const std::pair<Punto, Punto>& par) { return Distancia(par.first, par.second); };
  // Stable: equal lengths keep the order above.
  std::stable_sort(pares.begin(), pares.end(),
                   [&](const auto& p, const auto& q) { return largo(p) < largo(q) - kTolerancia; });
  for (const auto& par : pares)
    if (!PerpendicularDentroDeSegmento(par.first, b.primero, b.ultimo) ||
        !PerpendicularDentroDeSegmento(par.second, a.primero, a.ultimo))
      return par;
  return pares.back();
}

}  // namespace

bool PerpendicularDentroDeSegmento(const Punto& p, const Punto& s1, const Punto& s2) {
  if (Iguales(p.x, s1.x) || Iguales(p.x, s2.x) || Iguales(p.y, s1.y) || Iguales(p.y, s2.y)) return false;
  Punto pie;
  if (!sgPerpendicular(p.x, p.y, s1.x, s1.y, s2.x, s2.y, &pie.x, &pie.y)) return false;
  return Iguales(Distancia(s1, s2), Distancia(s1, pie) + Distancia(pie, s2));
}

int ConvertirPolilineaEnTramos(CProntuario& proyecto, DWORD polilinea) {
  const int puntos = int(sgDameNumeroPuntos(polilinea));
  if (puntos < 2) return 0;
  // Each piece's new element is looked up first; a long polyline would search the list per piece.
  const CAmbitoIndiceElementos indice(proyecto);
  // The pieces lie along the polyline: the view is redrawn once for all of them.
  const CRedibujoAplazado redibujo;
  // The points are read as the runs go (laying pieces leaves the polyline as it is).
  Punto p = Vertice(polilinea, 0);
  for (int i = 1; i < puntos; ++i) {
    const Punto q = Vertice(polilinea, i);
    TenderEsquina(proyecto, p, q, PerpendicularDentroDeSegmento(p, q, Punto{}));
    p = q;
  }
  return 1;
}

int UnirConTuberias(const CProntuario& proyecto) {
  if (sgDameNumeroEntSel() != 2) return 0;
  const DWORD idA = sgDamePrimeraEntSel(), idB = sgDameSiguienteEntSel(idA);
  const Extremos a = DameExtremos(idA), b = DameExtremos(idB);
  // An entity without points has no end to join (never a run to the origin).
  if (a.puntos == 0 || b.puntos == 0) return 0;
  Punto inicio = a.primero, fin = b.primero;
  if (a.puntos == 1 && b.puntos > 1) fin = MasCercano(b.primero, b.ultimo, a.primero);
  else if (a.puntos > 1 && b.puntos == 1) inicio = MasCercano(a.primero, a.ultimo, b.primero);
  else if (a.puntos > 1 && b.puntos > 1) std::tie(inicio, fin) = ParDeExtremos(a, b);
  const auto [s1, s2] = SegmentoReferencia(b);
  TenderEsquina(proyecto, inicio, fin, PerpendicularDentroDeSegmento(inicio, s1, s2));
  return 1;
}
