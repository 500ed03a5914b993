// The engine's side of the dimension-style management dialog: the dialog on a copy of the drawing's
// styles, and the dimensions bound again to the styles taken.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/DlgTablaEstilosAcotacion.h"

int CTablaEstilosAcotacion::EditarEstilos(CDatosGraficos& motor) {
  CDlgTablaEstilosAcotacion dialogo(*this, CWnd::FromHandle(motor.m_hWndFrame));
  {
    cad::DialogoMotorAbierto abierto(motor, dialogo, true);
    if (!abierto.Abierto() || dialogo.DoModal() != IDOK) return 0;
  }
  Copiar(dialogo.m_tabla);
  return 1;
}

int CDatosGraficos::DialogoEstilosAcotacion() {
  NotificaInicioOperacion(cad::kOpEngineDialog, 0);
  if (!m_estilosAcotacion.EditarEstilos(*this)) {
    EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpEngineDialog, 0);
    return 0;
  }
  ReasignaEstilosAcotacion();
  InvalidaVista(true);
  NotificaDibujoModificado();
  EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpEngineDialog, 1);
  return 1;
}
