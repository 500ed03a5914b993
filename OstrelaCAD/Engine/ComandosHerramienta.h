#pragma once
// The commands of the tools' context menus, applied to the current tool: the one target the
// property bar forwards them to, which a host without the bar reaches through the menus too.
#include "Platform/Core/Types.h"

class CDatosGraficos;

namespace cad {

// Runs a tool command; false when the id is not one of them.
bool EjecutaComandoHerramienta(CDatosGraficos& motor, UINT comando);
// Whether a tool command can run now (1) and whether it shows checked (1); -1 when the id is not
// one of them.
int PuedeEjecutarComandoHerramienta(const CDatosGraficos& motor, UINT comando);
int EstaMarcadoComandoHerramienta(const CDatosGraficos& motor, UINT comando);

}  // namespace cad
