#pragma once
// CHerrZoom: the view zooms to a window picked by two corners; no object snap, grid or ortho.
#include "OstrelaCAD/Tools/HerrRect.h"

class CHerrZoom : public CHerrRect {
 public:
  CHerrZoom(CDatosGraficos& motor, UINT comando) : CHerrRect(motor, kHerrZoom, comando) {}

  bool UsaReferencias() const override { return false; }
  bool UsaRejilla() const override { return false; }
  // The corners are told apart by their view points: a window inside one pixel does not zoom.
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void Ejecutar() override;
};
