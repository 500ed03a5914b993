/*
 * Makes an arc in three clicks: the centre is kept in P1, the start in P3, and the end is the
 * cursor P0. The step in estado decides what a click fixes, and the third click runs Ejecutar.
 */
#include "OstrelaCAD/Tools/HerrArco.h"

#include <cmath>

void CHerrArco::OnLButtonDown(UINT flags, CPoint punto) {
  const cad::PuntoMundo* ultimo = estado == 0 ? nullptr : estado == 1 ? &m_puntos[1] : &m_puntos[3];
  if (!PuntoDeClic(flags, punto, ultimo)) return;
  if (estado == 0) {
    FijaPuntoBase();
  } else if (estado == 2) {
    Ejecutar();
  } else if (!MismaPlanta(m_puntos[0], m_puntos[1])) {
    m_puntos[3] = m_puntos[0];
    m_puntosVista[3] = m_puntosVista[0];
    m_puntos[2] = m_puntos[1];
    m_puntosVista[2] = m_puntosVista[1];
    MostrarMensaje(DameIdMensaje(2));
    estado = 2;
  }
}

void CHerrArco::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[1], estado == 1 ? m_puntosVista[0] : m_puntosVista[3]);
  if (estado != 2) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
  DibujarArco(dc, m_puntosVista[1], m_puntosVista[3], m_puntosVista[0]);
}

void CHerrArco::Ejecutar() {
  if (estado != 2) return;
  RepintarVista(nullptr);
  const cad::PuntoMundo& c = m_puntos[1];
  // P0 gives only a direction, its distance from the centre drops out: with centre (0, 0), start
  // (5, 0) and cursor (0, 3) the angles are 0 and pi/2.
  CompletaConCurva(m_puntos[3], std::atan2(m_puntos[3].y - c.y, m_puntos[3].x - c.x),
                   std::atan2(m_puntos[0].y - c.y, m_puntos[0].x - c.x));
}
