#pragma once
// CHerrCirculo: a circle from its centre and a point of it. The base of the arc tool, which shares
// its completion and its end.
#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CHerrCirculo : public CHerrDosPuntos {
 public:
  CHerrCirculo(CDatosGraficos& motor, int tipo, UINT comando) : CHerrDosPuntos(motor, tipo, comando) {}

  // A second click on the centre, or above it, is ignored: the radius would be 0.
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
  void Terminar(int volverAPuntero) override;

 protected:
  // The curve about P1 through the radius point, from one angle to another, added and selected.
  void CompletaConCurva(const cad::PuntoMundo& puntoRadio, double anguloInicial, double anguloFinal);
};
