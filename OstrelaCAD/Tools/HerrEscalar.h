#pragma once
// CHerrEscalar: scales the selection about a clicked point by the distance of the second click
// from it (world units), in place or as copies.
#include "OstrelaCAD/Tools/HerrMover.h"

class CHerrEscalar : public CHerrMover {
 public:
  CHerrEscalar(CDatosGraficos& motor, UINT comando) : CHerrMover(motor, kHerrEscalar, comando) {}

  // The factor follows the cursor: P3 = (f, f, 0, 1).
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
  void CambiarCrearCopia() override { m_crearCopia = !m_crearCopia; }
  bool CrearCopia() const override { return m_crearCopia != 0; }
  bool OfreceCrearCopia() const override { return true; }

 protected:
  // A factor of 0 would collapse the selection.
  bool PuntoFinalDegenerado() const override { return MismaPlanta(m_puntos[0], m_puntos[1]); }

 private:
  void CalculaFactor();

  int m_crearCopia = 0;
};
