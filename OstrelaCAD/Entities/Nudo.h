#pragma once
// CNudo: a numbered connection node, where connected entities of the calculation layers meet.
// The engine owns its nodes while its node list holds them; they are never stored.
#include "Platform/Core/Object.h"

class CDC;
class CDatosGraficos;

class CNudo : public CObject {
  DECLARE_SERIAL(CNudo)
 public:
  CNudo() = default;
  CNudo(LONG numero, double x, double y, double z) : m_numero(numero), m_x(x), m_y(y), m_z(z) {}

  // The marker: a circle of radius 3 pixels with the current pen and brush, the number to its right.
  void Dibujar(CDC& dc, const CDatosGraficos& motor) const;
  // A filled circle of radius size/4 at the node and its number as a text of height size, a quarter
  // of the size to the right and below (NudoEntidades.cpp).
  static int CrearEntidades(const CNudo& nodo, double tamano);
  // x, y and z each within 1e-6 of the point's.
  bool Coincide(const double* punto) const;

  LONG m_numero = 0;
  double m_x = 0, m_y = 0, m_z = 0;
  double m_w = 1;
};
