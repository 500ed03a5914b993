// The engine's side of the layer manager: copies of the layers go to the dialog, and the edited
// copies come back into the drawing only when the user confirms.
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/LayerManagerDialog.h"

int CDatosGraficos::GestionarCapas() {
  CWnd* padre = CWnd::FromHandle(m_hWndFrame);
  std::vector<std::unique_ptr<CCapa>> copias;
  CLayerManagerDialog dialogo(copias, *this, padre);
  bool confirmado = false;
  {
    cad::DialogoMotorAbierto abierto(*this, dialogo, true);
    if (!abierto.Abierto()) return 0;
    NotificaInicioOperacion(cad::kOpLayerManager, 0);
    CopiaCapas(copias);
    confirmado = dialogo.DoModal() == IDOK;
  }
  if (confirmado) {
    m_estadoCapas.clear();
    const int repintar = AplicaCambiosCapas(copias);
    RecuperaCapaActual();
    DeseleccionaEntidadesBloqueadas();
    ActualizaBarraTrasCarga();
    if (repintar) InvalidaVista(true);
  }
  EnviaMensajeVista(confirmado ? cad::kMsgOperationDone : cad::kMsgOperationCancelled, cad::kOpLayerManager,
                    confirmado ? 1 : 0);
  return confirmado ? 1 : 0;
}
