/*
 * Runs the drawing information dialog through a function pointer that can be replaced.
 * DialogoInformacion checks the engine's open-dialog slot first, and the default runner then holds
 * that slot until its modal dialog ends. With no engine or no runner the exported call answers 0.
 */
#include "OstrelaCAD/Engine/DialogoInformacion.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DlgInformacion.h"

namespace cad {
namespace {

int EjecutaDialogo(CDatosGraficos& motor) {
  CDlgInformacion dialogo(motor, CWnd::FromHandle(motor.m_hWndFrame));
  // Does not yield: DialogoInformacion has already turned back if another dialog held the slot.
  const DialogoMotorAbierto abierto(motor, dialogo, false);
  return dialogo.DoModal() == IDOK ? 1 : 0;
}

EjecutorDialogoInformacion g_ejecutor = EjecutaDialogo;

}  // namespace

EjecutorDialogoInformacion AsignaDialogoInformacion(EjecutorDialogoInformacion ejecutor) {
  const EjecutorDialogoInformacion anterior = g_ejecutor;
  g_ejecutor = ejecutor;
  return anterior;
}

int DialogoInformacion(CDatosGraficos& motor) {
  if (motor.m_dialogoAbierto) {
    motor.EntraDialogo(nullptr);  // the open one takes the focus
    return 0;
  }
  return g_ejecutor ? g_ejecutor(motor) : 0;
}

}  // namespace cad

KV_EXPORT int sgStatisticsDialog() {
  return cad::Exportacion(0, [](int& result) {
    if (cad::g_motor) result = cad::DialogoInformacion(*cad::g_motor);
  });
}
