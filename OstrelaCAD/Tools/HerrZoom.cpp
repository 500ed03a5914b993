/*
 * Zooms to two picked corners and restarts; a second click on the first one's pixel is ignored,
 * leaving the tool waiting.
 */
#include "OstrelaCAD/Tools/HerrZoom.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"

void CHerrZoom::OnLButtonDown(UINT flags, CPoint punto) {
  OnMouseMove(flags, punto);
  if (estado == 0) FijaPuntoBase();
  else if (m_puntosVista[0] != m_puntosVista[1]) Ejecutar();
}

void CHerrZoom::Ejecutar() {
  double v[4];
  VentanaDePuntos(v);
  m_motor.ZoomVentana(RectanguloMundo::De(v));
  CHerr::Ejecutar();
  Reiniciar();
}
