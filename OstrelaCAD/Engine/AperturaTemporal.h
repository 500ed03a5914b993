#pragma once
// The engine's pick aperture set for one search and put back afterwards, also when it throws.
#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

class AperturaTemporal {
 public:
  AperturaTemporal(CDatosGraficos& motor, int pixeles) : m_motor(motor), m_anterior(motor.m_aperturaSeleccion) {
    motor.m_aperturaSeleccion = pixeles;
  }
  ~AperturaTemporal() { m_motor.m_aperturaSeleccion = m_anterior; }
  AperturaTemporal(const AperturaTemporal&) = delete;
  AperturaTemporal& operator=(const AperturaTemporal&) = delete;

 private:
  CDatosGraficos& m_motor;
  int m_anterior;
};

}  // namespace cad
