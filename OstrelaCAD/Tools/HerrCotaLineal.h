#pragma once
// CHerrCotaLineal: a linear dimension from two reference points and a third point the dimension
// line passes through: parallel to the two points ("&Alineada"), or horizontal or vertical as the
// third point lies beside or above them.
#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CHerrCotaLineal : public CHerrDosPuntos {
 public:
  CHerrCotaLineal(CDatosGraficos& motor, UINT comando) : CHerrDosPuntos(motor, kHerrCotaLineal, comando) {}

  // Every run starts horizontal; the aligned choice stays.
  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
  void Terminar(int volverAPuntero) override;
  int AnadirOpcionesMenu(CMenu* menu, CMenu* popup) override;
  void CambiarAlineada() { m_alineada = !m_alineada; }
  bool Alineada() const { return m_alineada != 0; }

  cad::PuntoMundo m_pieB, m_pieA;  // where the dimension line meets the second and first extension line
  double m_angulo = 0;
  unsigned char m_alineada = 0;
  unsigned char m_horizontal = 1;  // when not aligned: horizontal, else vertical

 private:
  // The dimension line through the cursor: the feet and the angle.
  void CalculaLineaCota();
};
