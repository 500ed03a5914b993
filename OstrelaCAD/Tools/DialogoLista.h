#pragma once
// The layout the library's resizable list dialogs share (layers, dimension styles): a tool bar
// across the top, the list below it filling the width down to "Aceptar" and "Cancelar" at the
// bottom right, and a window place kept for the run.
#include "Platform/Core/Geometry.h"

class CToolBar;
class CWnd;

namespace cad {

// At the place kept from the last closing (the first opening keeps its own), at least minimo big.
void ColocaDialogo(CWnd& dialogo, CRect& lugar, CSize minimo);
void DisponeDialogoLista(CWnd& dialogo, CToolBar& barra, CWnd& lista);

}  // namespace cad
