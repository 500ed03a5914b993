#pragma once
// CHerrUnionParametrica: the parametric join tool (29). Between its start point (x0, y0) and the
// end point (x1, y1) it joins intervals + 1 points of the curve y = f(x0, y0, x1, y1, x). It keeps
// the function (none at start), the number of intervals (1 at start) and the start point in world
// and view units.
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Herr.h"

class CHerrUnionParametrica : public CHerr {
 public:
  CHerrUnionParametrica(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrUnionParametrica, comando) {}

  void AsignaFuncion(FuncionUnionParametrica funcion) { m_funcion = funcion; }
  // Fewer than one interval makes no curve: refused, the previous number kept.
  bool AsignaIntervalos(int intervalos);
  void AsignaPuntoInicial(double x, double y);
  void ActualizarPuntosDispositivo() override;

  FuncionUnionParametrica DameFuncion() const { return m_funcion; }
  int DameIntervalos() const { return m_intervalos; }
  bool TienePuntoInicial() const { return m_puntoInicialAsignado; }
  const cad::PuntoMundo& DamePuntoInicial() const { return m_puntoInicial; }
  CPoint DamePuntoInicialVista() const { return m_puntoInicialVista; }

 private:
  FuncionUnionParametrica m_funcion = nullptr;
  int m_intervalos = 1;
  bool m_puntoInicialAsignado = false;
  cad::PuntoMundo m_puntoInicial;
  CPoint m_puntoInicialVista;
};
