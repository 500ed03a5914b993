/*
 * Works out the geometry of pipe meetings. The first constructor finds the point two pieces share
 * among their four ends and keeps the other ends as far points. The second merges two such
 * meetings from those far points, then orders the result by distance to the root compressor.
 */
#include "Kelvora/Network/Conexion.h"

#include <cfloat>
#include <cmath>
#include <unordered_set>

#include "Kelvora/Network/Prontuario.h"
#include "OstrelaCAD/OstrelaCAD.h"

IMPLEMENT_DYNAMIC(CConexion, CObject)

namespace {

bool Iguales(const CConexion::Punto& a, const CConexion::Punto& b) {
  return std::fabs(a.x - b.x) <= kTolerancia && std::fabs(a.y - b.y) <= kTolerancia;
}

double Distancia(const CConexion::Punto& a, const CConexion::Punto& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

CConexion::CConexion(const Punto puntos[4], int orientacion) : m_nOrientacion(orientacion) {
  static constexpr int kPares[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  bool hayComun = false;
  for (const auto& par : kPares) {
    // The first matching pair wins; without one, all three points stay at (0, 0).
    if (Iguales(puntos[par[0]], puntos[par[1]])) {
      m_comun = puntos[par[0]];
      hayComun = true;
      break;
    }
  }
  if (!hayComun) return;
  Punto* extremos[2] = {&m_extremo1, &m_extremo2};
  int encontrados = 0;
  // Pieces (0,0)-(5,0) and (5,0)-(5,3) share (5,0), leaving (0,0) and (5,3) as far points.
  for (int i = 0; i < 4 && encontrados < 2; ++i)
    if (!Iguales(puntos[i], m_comun)) *extremos[encontrados++] = puntos[i];
}

CConexion::CConexion(const CConexion& a, const CConexion& b) : CObject(), m_nOrientacion(a.m_nOrientacion) {
  std::unordered_set<const CElemento*> vistos;
  for (const CConexion* conexion : {&a, &b})
    for (CElemento* elemento : conexion->m_arrElementos)
      if (vistos.insert(elemento).second) m_arrElementos.Add(elemento);
  double mejor = -DBL_MAX;
  for (const Punto& de_a : {a.m_extremo1, a.m_extremo2}) {
    for (const Punto& de_b : {b.m_extremo1, b.m_extremo2}) {
      const double distancia = Distancia(de_a, de_b);
      // The margin keeps the earlier pair on a near tie.
      if (distancia > mejor + kTolerancia) {
        mejor = distancia;
        m_extremo1 = de_a;
        m_extremo2 = de_b;
      }
    }
  }
  const CProntuario* proyecto = DameProyecto();
  // Without a compressor to measure from, the far points keep A's first, then B's.
  if (!proyecto || !proyecto->m_pCompresor) return;
  Punto raiz;
  if (!sgDamePunto(proyecto->m_pCompresor->DameIdEntidad(), 0, &raiz.x, &raiz.y)) return;
  if (Distancia(m_extremo1, raiz) > Distancia(m_extremo2, raiz) + kTolerancia) std::swap(m_extremo1, m_extremo2);
}
