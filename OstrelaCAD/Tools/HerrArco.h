#pragma once
// CHerrArco: an arc from its centre, a radius point where it starts and a point in the direction
// where it ends, counter-clockwise; an end in the start's direction makes a full circle.
#include "OstrelaCAD/Tools/HerrCirculo.h"

class CHerrArco : public CHerrCirculo {
 public:
  CHerrArco(CDatosGraficos& motor, UINT comando) : CHerrCirculo(motor, kHerrArco, comando) {}

  void OnLButtonDown(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
};
