/*
 * Shows a segment between the two points, then adds it as a line entity.
 */
#include "OstrelaCAD/Tools/HerrLinea.h"

#include "OstrelaCAD/Entities/Linea.h"

void CHerrLinea::DibujarRastro(CDC& dc) {
  if (estado == 1) DibujarSegmento(dc, m_puntosVista[1], m_puntosVista[0]);
}

void CHerrLinea::Ejecutar() {
  RepintarVista(nullptr);
  CompletaConEntidad(new CLinea(m_puntos[1], m_puntos[0]));
}
