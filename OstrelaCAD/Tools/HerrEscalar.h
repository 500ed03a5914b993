#pragma once
// CHerrEscalar: scales the selection about a clicked point by the distance of the second click
// from it (world units), in place or as copies.
#include "OstrelaCAD/Tools/HerrConCopia.h"

class CHerrEscalar : public CHerrConCopia {
 public:
  CHerrEscalar(CDatosGraficos& motor, UINT comando) : CHerrConCopia(motor, kHerrEscalar, comando) {}

  // The factor follows the cursor: P3 = (f, f, 0, 1).
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;

 protected:
  // A factor of 0 would collapse the selection.
  bool PuntoFinalDegenerado() const override { return MismaPlanta(m_puntos[0], m_puntos[1]); }

 private:
  void CalculaFactor();
};
