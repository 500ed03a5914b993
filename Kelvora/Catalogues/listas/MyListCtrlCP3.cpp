/*
 * Sets the text colour from the number that starts column 0; atoi gives 0 for text without one,
 * which falls to black.
 */
#include "Kelvora/Catalogues/listas/MyListCtrlCP3.h"

#include <cstdlib>

void CMyListCtrlCP3::Colorear(int item, COLORREF& texto, COLORREF&) const {
  constexpr COLORREF kRojo = RGB(255, 0, 0), kRojoOscuro = RGB(127, 0, 0), kAzul = RGB(0, 0, 255);
  switch (std::atoi(GetItemText(item, 0).GetString())) {
    case 1: texto = kRojo; break;
    case 2: texto = kRojoOscuro; break;
    case 3:
    case 4: texto = kAzul; break;
    default: texto = kNegro;
  }
}
