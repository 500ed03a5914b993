#pragma once
// CHerrRect: a closed rectangular polyline from two opposite corners picked in the view. Its clicks
// and feedback serve the window, zoom, print-area and chart tools too.
#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CHerrRect : public CHerrDosPuntos {
 public:
  using CHerrDosPuntos::CHerrDosPuntos;

  bool UsaOrto() const override { return false; }
  // The outline from the first corner to the cursor.
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
};
