#pragma once
// The budget configuration's first list: a row whose second column is not empty on light grey.
#include "Kelvora/Catalogues/listas/ListaColoreada.h"

class CMyListCtrlCP1 : public CListaColoreada {
 protected:
  void Colorear(int item, COLORREF& texto, COLORREF& fondo) const override;
};
