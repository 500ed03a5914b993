#pragma once
// What the symbol dialogs share: the category flag, the messages about a symbol's name.
#include "Platform/Core/String.h"

class CWnd;

namespace cad {

// Bit 0 of the engine's category flags lets the user choose or change a symbol's category.
inline bool PuedeCambiarCategoria(DWORD flags) { return (flags & 0x1) != 0; }

CString CadenaNombreVacio();
// An error message box owned by the dialog, with the library's caption.
void AvisoNombreSimbolo(CWnd& dialogo, const CString& texto);

}  // namespace cad
