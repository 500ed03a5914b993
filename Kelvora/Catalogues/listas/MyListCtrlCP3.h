#pragma once
// The incidences list: the first column read as an integer from its start gives the colour (1 red,
// 2 dark red, 3 and 4 blue, anything else black).
#include "Kelvora/Catalogues/listas/ListaColoreada.h"

class CMyListCtrlCP3 : public CListaColoreada {
 protected:
  void Colorear(int item, COLORREF& texto, COLORREF& fondo) const override;
};
