#pragma once
// CHerrVentana: a window picked by two corners and handed to the host that asked for it
// (sgDefinirVentana); it creates nothing.
#include "OstrelaCAD/Tools/HerrRect.h"

class CHerrVentana : public CHerrRect {
 public:
  CHerrVentana(CDatosGraficos& motor, UINT comando) : CHerrRect(motor, kHerrVentana, comando) {}
  // The window kept for sgLeeBuffer, the notice to the asking window, the restart.
  void Ejecutar() override;
};
