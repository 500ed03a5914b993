#pragma once
// The views of the library's picture lists (hatch patterns, symbols): the commands of their popup
// menu, the menu with the current view checked, and a list made again in another view (the
// toolkit's list keeps the view it was made with).
#include "Platform/Core/Geometry.h"

class CListCtrl;
class CWnd;

namespace cad {

inline constexpr UINT kComandoIconos = 34050, kComandoIconosPequenos = 34051, kComandoLista = 34052,
                      kComandoDetalle = 34053;

// The view (LVS_ICON ... LVS_REPORT) of a command; false for another command.
bool VistaDeComando(UINT comando, DWORD& vista);
// The popup at a screen point; the command chosen, 0 for none.
UINT MenuVistasLista(CWnd& ventana, CPoint punto, DWORD vista);
// The list destroyed and created again at its place with the style and the view.
void RehaceListaEnVista(CListCtrl& lista, CWnd& padre, UINT id, DWORD estilo, DWORD vista);

}  // namespace cad
