/*
 * Colours by position alone, so a row that moves changes colour.
 */
#include "Kelvora/Catalogues/listas/MyListCtrlCP2.h"

void CMyListCtrlCP2::Colorear(int item, COLORREF& texto, COLORREF&) const {
  constexpr COLORREF kAzul = RGB(0, 0, 255);
  texto = item % 2 == 0 ? kAzul : kNegro;
}
