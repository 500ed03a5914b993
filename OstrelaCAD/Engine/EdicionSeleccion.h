#pragma once
// Editing the selection as one operation 10108 (WM_USER+42, then +43 or +44): the entity property
// sheet over the selected entities, over none too (it then edits the current draw values).
class CDatosGraficos;

namespace cad {

// The sheet's result: 1 when confirmed and applied.
int EditaSeleccion(CDatosGraficos& motor);

}  // namespace cad
