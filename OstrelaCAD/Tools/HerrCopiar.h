#pragma once
// CHerrCopiar: copies of the selection displaced by two clicked points; a copied connector joins
// the copies of its ends. In continuous mode each click copies the last copies again, so clicks at
// equal spacing give a row.
#include "OstrelaCAD/Tools/HerrMover.h"

class CHerrCopiar : public CHerrMover {
 public:
  CHerrCopiar(CDatosGraficos& motor, UINT comando) : CHerrMover(motor, kHerrCopiar, comando) {}

  void Ejecutar() override;
  // A continuous run goes on from the point the last copy was placed at.
  void Reiniciar() override;
};
