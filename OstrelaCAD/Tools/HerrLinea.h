#pragma once
// CHerrLinea: a single line from two clicked points. Its clicks and feedback serve the polyline
// and grid-definition tools too.
#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CHerrLinea : public CHerrDosPuntos {
 public:
  using CHerrDosPuntos::CHerrDosPuntos;

  // The rubber line from the first point to the cursor.
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
};
