#pragma once
// The catalogue query's list: a row whose first column holds a capital "D" anywhere is grey.
#include "Kelvora/Catalogues/listas/ListaColoreada.h"

class CMyListCtrlBD : public CListaColoreada {
 protected:
  void Colorear(int item, COLORREF& texto, COLORREF& fondo) const override;
};
