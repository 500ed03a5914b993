#pragma once
// CHerrDividir: inserts division vertices into the selected lines as the divide dialog says; the
// settings stay from one run to the next.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrDividir : public CHerr {
 public:
  CHerrDividir(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrDividir, comando) {}

  // The whole run: the dialog, then the division; cancelled, the pointer tool.
  int Activar(int interactivo) override;

  int m_porDistancia = 0;
  int m_partes = 2;
  int m_maximo = 2;
  double m_distancia = 1.0;
  int m_desdeFinal = 0;
};
