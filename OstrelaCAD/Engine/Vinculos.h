#pragma once
// The selected linked drawings read again from their files (command 33125).
class CDatosGraficos;

namespace cad {

// Each selected link reloads its file and is repainted where it was and where it is; 1.
int ActualizaVinculosSeleccionados(CDatosGraficos& motor);

}  // namespace cad
