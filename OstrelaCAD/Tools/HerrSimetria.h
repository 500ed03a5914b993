#pragma once
// CHerrSimetria: mirrors the selection about the axis through two clicked points, in place or as
// mirrored copies.
#include "OstrelaCAD/Tools/HerrConCopia.h"

class CHerrSimetria : public CHerrConCopia {
 public:
  CHerrSimetria(CDatosGraficos& motor, UINT comando) : CHerrConCopia(motor, kHerrSimetria, comando) {}

  void OnMouseMove(UINT flags, CPoint punto) override;
  // The axis; the mirrored selection only while the axis has a direction.
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;

 protected:
  // An axis without a direction in the plane mirrors nothing.
  bool PuntoFinalDegenerado() const override { return MismaPlanta(m_puntos[0], m_puntos[1]); }
};
