#pragma once
// What the number library does to dialogs and edit controls.
#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"

class CWnd;

namespace nu {

// The decimal key of the keypad types the user's decimal separator in the toolkit's text entries
// while on; off gives the key its own character back.
bool TeclaDecimalUsuario(bool on);
bool TeclaDecimalActiva();

// A label's text as drawn: "&x" shows x, "&&" shows "&" (unless the label shows prefixes as text).
CString TextoVisible(const CString& text, bool noPrefix);

// The rectangle a one-line label of the given alignment (SS_LEFT, SS_CENTER or SS_RIGHT) needs
// for a text `width` pixels wide, kept inside [0, limit) horizontally; the label as it is when it
// already fits.
CRect RectanguloAjustado(const CRect& label, int width, DWORD alignment, int limit);

void AjustarEtiquetas(CWnd* window);

}  // namespace nu
