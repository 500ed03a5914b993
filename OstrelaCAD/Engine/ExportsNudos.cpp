// The export that turns the engine's connection nodes into circles and numbers on a layer.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Nudo.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// The current layer as it was, made current again however the conversion ends.
class CapaActualGuardada {
 public:
  explicit CapaActualGuardada(CDatosGraficos& motor) : m_motor(motor), m_anterior(motor.m_capaActual) {}
  ~CapaActualGuardada() {
    if (m_anterior) m_motor.AsignaCapaActual(m_anterior);
  }
  CapaActualGuardada(const CapaActualGuardada&) = delete;
  CapaActualGuardada& operator=(const CapaActualGuardada&) = delete;

 private:
  CDatosGraficos& m_motor;
  CCapa* m_anterior;
};

}  // namespace

KV_EXPORT int sgConvierteNudosEnEntidades(DWORD capa, double tamano) {
  return cad::Exportacion(0, [&](int& resultado) {
    if (!g_motor) return;
    const auto& capas = g_motor->m_capas;
    const auto destino = std::find_if(capas.begin(), capas.end(), [&](const auto& c) { return c->m_id == capa; });
    if (destino == capas.end()) return;
    CapaActualGuardada anterior(*g_motor);
    g_motor->AsignaCapaActual(destino->get());
    for (const auto& nudo : g_motor->m_nudos) CNudo::CrearEntidades(*nudo, tamano);
    resultado = 1;
  });
}
