/*
 * Previews and applies a mirroring about the axis from the first click to the cursor. One
 * reflecting function serves both outcomes, changing the selection in place or acting on copies,
 * as CrearCopia decides.
 */
#include "OstrelaCAD/Tools/HerrSimetria.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"

namespace {

constexpr int kOperacionSimetria = 4;

}  // namespace

void CHerrSimetria::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  // Before the first click only a changed snap reference calls for a repaint; a cursor on the last
  // drawn pixel or on the first point never does.
  if ((!ReferenciaCambiada() && estado == 0) || m_puntosVista[0] == m_puntosVista[2] ||
      m_puntosVista[0] == m_puntosVista[1])
    return;
  RepintaRastroEnCursor();
}

void CHerrSimetria::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
  if (!PuntoFinalDegenerado()) DibujarSeleccionSimetrica(dc, m_puntos[1], m_puntos[0]);
}

void CHerrSimetria::Ejecutar() {
  RepintarVista(nullptr);
  const cad::PuntoMundo a = m_puntos[1], b = m_puntos[0];
  auto refleja = [&](CEntidad& e) { e.Simetria(&a.x, &b.x); };
  if (CrearCopia()) CopiaSeleccion(kEFlagNoSimetria, refleja);
  else TransformaSeleccion(kOperacionSimetria, kEFlagNoSimetria, refleja);
  Completa();
}
