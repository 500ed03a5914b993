#pragma once
// CHerrDistancia: the distance and direction between two clicked points, stored in the engine and
// reported to the measure window; the marks stay on the view until it is next painted.
#include "OstrelaCAD/Tools/Herr.h"

// The colour of the measured points' marks (blue).
inline constexpr COLORREF kColorMarcaMedida = 0xFF0000;

class CHerrDistancia : public CHerr {
 public:
  CHerrDistancia(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrDistancia, comando) {}

  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnMouseMove(UINT flags, CPoint punto) override { MoverConRastro(flags, punto); }
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
};
