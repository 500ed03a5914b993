/*
 * Sets only the text colour; the search is case-sensitive, so "d" stays black.
 */
#include "Kelvora/Catalogues/listas/MyListCtrlBD.h"

void CMyListCtrlBD::Colorear(int item, COLORREF& texto, COLORREF&) const {
  constexpr COLORREF kGris = RGB(195, 195, 195);
  texto = GetItemText(item, 0).Find('D') >= 0 ? kGris : kNegro;
}
