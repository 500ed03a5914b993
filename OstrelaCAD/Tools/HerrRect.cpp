/*
 * Draws the rectangle between the first corner and the cursor, then adds it as a closed CLinea on
 * completion.
 */
#include "OstrelaCAD/Tools/HerrRect.h"

#include "OstrelaCAD/Entities/Linea.h"

void CHerrRect::DibujarRastro(CDC& dc) {
  if (estado == 1) DibujarRectangulo(dc, m_puntosVista[1], m_puntosVista[0]);
}

void CHerrRect::Ejecutar() {
  RepintarVista(nullptr);
  double v[4];
  VentanaDePuntos(v);
  CompletaConEntidad(new CLinea(CLinea::Rectangulo{v[0], v[1], v[2], v[3]}, nullptr, kEFlagCerrada));
}
