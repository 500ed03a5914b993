#pragma once
// CHerrEnlace: a connector between the two selected lines or symbols, made as soon as the tool
// starts; the tool's flag bit 0x1 chooses its routing.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrEnlace : public CHerr {
 public:
  CHerrEnlace(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrEnlace, comando) {}

  // Not two selected lines or symbols, or already joined: a message and the pointer tool.
  int Activar(int interactivo) override;
  void Ejecutar() override;
};
