#pragma once
// The clean-drawing dialog (dialog 202, "Limpiar Dibujo"): a modeless window run in a loop of its
// own until it closes, which never holds the engine's dialog slot. The library's own window opens
// unless another maker is installed (tests install theirs).
#include <memory>

class CDatosGraficos;

namespace cad {

class VentanaLimpiarDibujo {
 public:
  virtual ~VentanaLimpiarDibujo() = default;
  // Creates the modeless window (false: nothing to run).
  virtual bool Crear() = 0;
  // Whether the window closed since the last question; the answer clears it.
  virtual bool LeeTerminado() = 0;
  virtual void Destruir() = 0;
};

using FabricaLimpiarDibujo = std::unique_ptr<VentanaLimpiarDibujo> (*)(CDatosGraficos& motor);
// Installs the dialog's maker (null: none); answers the previous one.
FabricaLimpiarDibujo AsignaDialogoLimpiarDibujo(FabricaLimpiarDibujo fabrica);
// The loop blocks in the UI loop between events; a quit request ends it and stays for the outer loop.
void DialogoLimpiarDibujo(CDatosGraficos& motor);

}  // namespace cad
