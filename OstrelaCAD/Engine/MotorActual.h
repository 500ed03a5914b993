#pragma once
// The library's current engine switched to another for a scope (records read into an engine of
// their own find their symbols there), and back on every path.
#include "OstrelaCAD/Engine/OstrelaCADApp.h"

namespace cad {

class MotorActualScope {
 public:
  explicit MotorActualScope(CDatosGraficos* motor) : m_anterior(g_motor) { g_motor = motor; }
  ~MotorActualScope() { g_motor = m_anterior; }
  MotorActualScope(const MotorActualScope&) = delete;
  MotorActualScope& operator=(const MotorActualScope&) = delete;

 private:
  CDatosGraficos* m_anterior;
};

}  // namespace cad
