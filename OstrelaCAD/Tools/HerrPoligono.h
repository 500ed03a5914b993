#pragma once
// CHerrPoligono: a regular polygon whose first side runs between two clicked points, counter-
// clockwise from it; the number of sides comes from the dialog and stays between runs.
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CHerrPoligono : public CHerrDosPuntos {
 public:
  CHerrPoligono(CDatosGraficos& motor, UINT comando) : CHerrDosPuntos(motor, kHerrPoligono, comando) {}

  // Started by a command: the number of sides asked first; cancelled, the pointer tool.
  int Activar(int interactivo) override;
  // A second corner at the first, or above it, is ignored.
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;

  int m_lados = 6;

 private:
  CLinea m_vista;  // the polygon as the cursor would make it
};
