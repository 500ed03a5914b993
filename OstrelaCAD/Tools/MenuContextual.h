#pragma once
// The drawing's context menus: menu 37 loaded afresh for each, the snap kinds and the pieces the
// tools add, and the tracking that hands the chosen command on.
#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"

class CDatosGraficos;
class CMenu;

namespace cad {

// Menu 37 into menu; false when it cannot be built.
bool CargaMenuContextual(CMenu& menu);
// A string of the library's table.
CString TextoRecurso(UINT id);
// Inserts a popup of menu 37 as a submenu titled by a string, before an item (by position).
void InsertaSubmenu(CMenu& destino, UINT posicion, CMenu& menu37, int popup, UINT titulo);
// The position of a command in a popup; -1 when it is not there.
int PosicionComando(const CMenu& popup, UINT comando);
// Tracks the popup with the right button at a client point of the host view. A tool command runs
// on the current tool through the engine; any other goes to the property bar, or without one to
// the engine's command dispatcher. The command chosen, 0 for none.
UINT MuestraMenuContextual(CDatosGraficos& motor, CMenu& popup, CPoint cliente);

}  // namespace cad
