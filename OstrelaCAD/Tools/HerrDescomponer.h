#pragma once
// CHerrDescomponer: the selection exploded into its parts as soon as the tool starts.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrDescomponer : public CHerr {
 public:
  CHerrDescomponer(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrDescomponer, comando) {}

  // Nothing that explodes: IDS_DESCOMPONER_NADA and the pointer tool.
  int Activar(int interactivo) override;
};
