#pragma once
// Global flag 0x20 (no host notifications) set for a scope, and put back as it was however the
// scope ends.
#include "OstrelaCAD/Engine/DatosGraficos.h"

namespace cad {

class SilencioHost {
 public:
  explicit SilencioHost(CDatosGraficos& motor) : m_motor(motor), m_antes(motor.EstadoGFlag(kGFlagSilent)) {
    m_motor.ModificaGFlag(kGFlagSilent, 1);
  }
  ~SilencioHost() { m_motor.ModificaGFlag(kGFlagSilent, m_antes ? 1 : 0); }
  SilencioHost(const SilencioHost&) = delete;
  SilencioHost& operator=(const SilencioHost&) = delete;

 private:
  CDatosGraficos& m_motor;
  bool m_antes;
};

}  // namespace cad
