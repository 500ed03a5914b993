#pragma once
// CHerrGirar: rotates the selection about a clicked point by the angle towards the second click
// (rounded to a right angle under tool flag bit 0, or chosen from "&Fijar rotación"), in place or
// as copies.
#include "OstrelaCAD/Tools/HerrConCopia.h"

class CHerrGirar : public CHerrConCopia {
 public:
  CHerrGirar(CDatosGraficos& motor, UINT comando) : CHerrConCopia(motor, kHerrGirar, comando) {}

  // A second click on the pivot itself turns by 0.
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
  void AsignarAngulo(double angulo) override { m_angulo = angulo; }
  double DameAngulo() const override { return m_angulo; }
  int AnadirOpcionesMenu(CMenu* menu, CMenu* popup) override;

 private:
  double m_angulo = 0;
};
