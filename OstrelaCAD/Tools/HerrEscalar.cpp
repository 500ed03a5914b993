/*
 * Scales the selection about P1 by a factor kept in P3, which is the plain distance from P1 to P0.
 * The move refreshes it for the trail, and the final click computes it again before the entities
 * are transformed or copied.
 */
#include "OstrelaCAD/Tools/HerrEscalar.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"

namespace {

constexpr int kOperacionEscalar = 3;
constexpr cad::PuntoMundo kSinDesplazamiento{0, 0, 0, 1};

}  // namespace

void CHerrEscalar::CalculaFactor() {
  // The distance is the factor itself: a point 3 across and 4 up from the base scales by 5, one at
  // 0.5 halves.
  const double f = std::hypot(m_puntos[0].x - m_puntos[1].x, m_puntos[0].y - m_puntos[1].y);
  m_puntos[3] = {f, f, 0, 1};
}

void CHerrEscalar::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  if (!ReferenciaCambiada() && !(estado > 0 && m_puntosVista[0] != m_puntosVista[2])) return;
  // Must precede the repaint, because the trail draws with P3.
  CalculaFactor();
  RepintaRastroEnCursor();
}

void CHerrEscalar::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
  DibujarSeleccionTransformada(dc, m_puntos[1], kSinDesplazamiento, 0, &m_puntos[3].x);
}

void CHerrEscalar::Ejecutar() {
  RepintarVista(nullptr);
  CalculaFactor();
  const cad::PuntoMundo base = m_puntos[1], factores = m_puntos[3];
  auto escala = [&](CEntidad& e) { e.Escalar(&base.x, &factores.x); };
  if (CrearCopia()) CopiaSeleccion(kEFlagNoEscalar, escala);
  else TransformaSeleccion(kOperacionEscalar, kEFlagNoEscalar, escala);
  Completa();
}
