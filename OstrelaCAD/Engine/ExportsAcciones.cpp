// Undo and redo for the host: the engine's side of an action and the exports that drive it.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::g_motor;

namespace {

// After undo or redo, found or not: no working entity, panels, host told, calculation stale.
void RefrescaTrasAccion(CDatosGraficos& motor, bool deshacer) {
  motor.m_idTrabajo = 0;
  motor.m_entidadTrabajo = nullptr;
  if (deshacer) {
    motor.RefrescaPanelHerramientas();
    motor.MarcaPanelHerramientas();
  } else {
    motor.MarcaPanelHerramientas();
    motor.RefrescaPanelHerramientas();
  }
  motor.NotificaDibujoModificado();
  motor.ModificaGFlag(cad::kGFlagCalculationChanged, 1);
}

}  // namespace

int CDatosGraficos::DeshaceAccion(DWORD id) {
  CAction* accion = m_acciones.BuscaAccion(id);
  if (accion) accion->Deshacer(*this);
  RefrescaTrasAccion(*this, true);
  return accion ? 1 : 0;
}

int CDatosGraficos::RehaceAccion(DWORD id) {
  CAction* accion = m_acciones.BuscaAccion(id);
  if (accion) accion->Rehacer(*this);
  RefrescaTrasAccion(*this, false);
  return accion ? 1 : 0;
}

KV_EXPORT int sgCreateAction(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->m_acciones.CreaAccion(id);
  });
}

KV_EXPORT int sgEndAction(DWORD) {
  return cad::Exportacion(0, [](int& result) {
    if (g_motor) g_motor->m_acciones.m_grabando = 0;
    result = 1;
  });
}

KV_EXPORT int sgUndoAction(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->DeshaceAccion(id);
  });
}

KV_EXPORT int sgRedoAction(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->RehaceAccion(id);
  });
}

KV_EXPORT int sgRemoveAction(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = g_motor->m_acciones.BorraAccion(id) ? 1 : 0;
  });
}

namespace {
// The host keeps its own undo history; these two only run the idle refresh as counting exports.
int SinDeshacerPropio() {
  return cad::ExportacionContada(0, [](int&) {});
}
}  // namespace

KV_EXPORT int sgDeshacer() { return SinDeshacerPropio(); }
KV_EXPORT int sgRehacer() { return SinDeshacerPropio(); }
