#pragma once
// CHerrUnionParametrica: the parametric join tool (29). Between its start point S and the end
// point E it joins intervals + 1 points of the curve y = f(S.x, S.y, E.x, E.y, x), x running from
// S.x to E.x. The host gives the function, the number of intervals (1 at start) and, when it
// likes, the start point, which leaves the tool waiting for the end point.
#include <vector>

#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/HerrDosPuntos.h"

class CHerrUnionParametrica : public CHerrDosPuntos {
 public:
  CHerrUnionParametrica(CDatosGraficos& motor, UINT comando) : CHerrDosPuntos(motor, kHerrUnionParametrica, comando) {}

  void AsignaFuncion(FuncionUnionParametrica funcion) { m_funcion = funcion; }
  // Fewer than one interval makes no curve: refused, the previous number kept.
  bool AsignaIntervalos(int intervalos);
  // P0, P1 and P2 at (x, y, 0, 1); step 1.
  void AsignaPuntoInicial(double x, double y);

  void DibujarRastro(CDC& dc) override;
  // Without a function, an x range or finite samples nothing is made and the run is cancelled.
  void Ejecutar() override;

  FuncionUnionParametrica DameFuncion() const { return m_funcion; }
  int DameIntervalos() const { return m_intervalos; }
  bool TienePuntoInicial() const { return estado != 0; }
  const cad::PuntoMundo& DamePuntoInicial() const { return m_puntos[1]; }
  CPoint DamePuntoInicialVista() const { return m_puntosVista[1]; }

 private:
  // The samples (x, y, 0) from S to E; false when there is no curve or a sample is not finite.
  bool Muestras(const cad::PuntoMundo& s, const cad::PuntoMundo& e, std::vector<double>& xyz) const;

  FuncionUnionParametrica m_funcion = nullptr;
  int m_intervalos = 1;
};
