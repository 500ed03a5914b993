#pragma once
// CHerrSimetria: mirrors the selection about the axis through two clicked points, in place or as
// mirrored copies.
#include "OstrelaCAD/Tools/HerrMover.h"

class CHerrSimetria : public CHerrMover {
 public:
  CHerrSimetria(CDatosGraficos& motor, UINT comando) : CHerrMover(motor, kHerrSimetria, comando) {}

  void OnMouseMove(UINT flags, CPoint punto) override;
  // The axis; the mirrored selection only while the axis has a direction.
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
  void CambiarCrearCopia() override { m_crearCopia = !m_crearCopia; }
  bool CrearCopia() const override { return m_crearCopia != 0; }
  bool OfreceCrearCopia() const override { return true; }

 protected:
  // An axis without a direction in the plane mirrors nothing.
  bool PuntoFinalDegenerado() const override { return MismaPlanta(m_puntos[0], m_puntos[1]); }

 private:
  int m_crearCopia = 0;
};
