#pragma once
// CHerrIDPoint: one clicked point, stored in the engine and reported to the measure window with a
// mark that stays on the view until it is next painted.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrIDPoint : public CHerr {
 public:
  CHerrIDPoint(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrIdentificarPunto, comando) {}

  void OnLButtonDown(UINT flags, CPoint punto) override { CompletaEnClic(flags, punto); }
  // The snap marker follows the cursor at every step.
  void OnMouseMove(UINT flags, CPoint punto) override;
  void Ejecutar() override;
};
