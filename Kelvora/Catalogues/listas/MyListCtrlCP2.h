#pragma once
// The budget configuration's second list: rows at even positions blue, odd ones black.
#include "Kelvora/Catalogues/listas/ListaColoreada.h"

class CMyListCtrlCP2 : public CListaColoreada {
 protected:
  void Colorear(int item, COLORREF& texto, COLORREF& fondo) const override;
};
