#pragma once
// CHerrPartir: the selected lines and polylines split at a clicked point; the pieces join the
// selection in place of what was split.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrPartir : public CHerr {
 public:
  CHerrPartir(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrPartir, comando) {}

  // Nothing selected that can be split: IDS_PARTIR_SIN_LINEAS and the pointer tool.
  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override { CompletaEnClic(flags, punto); }
  // The snap marker follows the cursor.
  void OnMouseMove(UINT flags, CPoint punto) override;
  void Ejecutar() override;
};
