#include "OstrelaCAD/Engine/DialogoLimpiarDibujo.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/CleanDrawingDlg.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/Window.h"

namespace cad {
namespace {
std::unique_ptr<VentanaLimpiarDibujo> CreaDialogo(CDatosGraficos& motor) { return std::make_unique<CCleanDrawingDlg>(motor); }
FabricaLimpiarDibujo g_fabrica = &CreaDialogo;
}  // namespace

FabricaLimpiarDibujo AsignaDialogoLimpiarDibujo(FabricaLimpiarDibujo fabrica) {
  const FabricaLimpiarDibujo anterior = g_fabrica;
  g_fabrica = fabrica;
  return anterior;
}

void DialogoLimpiarDibujo(CDatosGraficos& motor) {
  if (IsWindow(motor.m_hWndVista)) ::SetFocus(motor.m_hWndVista);
  if (motor.m_dialogoAbierto) {
    motor.EntraDialogo(nullptr);  // the open one takes the focus
    return;
  }
  std::unique_ptr<VentanaLimpiarDibujo> dialogo = g_fabrica ? g_fabrica(motor) : nullptr;
  if (!dialogo || !dialogo->Crear()) return;
  // Waits in the UI loop, not by polling; a quit request stays set, so the host's loop ends too.
  bool terminado = false;
  kv::RunLoopUntil([&] { return (terminado = terminado || dialogo->LeeTerminado()) || kv::QuitRequested(); });
  dialogo->Destruir();
}

}  // namespace cad

KV_EXPORT void sgLimpiarDibujo() {
  cad::ExportacionSinResultado([] {
    if (cad::g_motor) cad::DialogoLimpiarDibujo(*cad::g_motor);
  });
}
