/*
 * Sets both colours on each call, choosing the background by whether column 1 holds text.
 */
#include "Kelvora/Catalogues/listas/MyListCtrlCP1.h"

void CMyListCtrlCP1::Colorear(int item, COLORREF& texto, COLORREF& fondo) const {
  constexpr COLORREF kGrisClaro = RGB(230, 230, 230), kBlanco = RGB(255, 255, 255);
  texto = kNegro;
  fondo = GetItemText(item, 1).IsEmpty() ? kBlanco : kGrisClaro;
}
