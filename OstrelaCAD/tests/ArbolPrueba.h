#pragma once
// An information tree without a display: a tree control under a hidden popup, and its rows.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Ui/TreeCtrl.h"

namespace cadtest {

struct ArbolPrueba {
  ArbolPrueba() {
    EXPECT_TRUE(padre.CreateEx(0, "Padre", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    EXPECT_TRUE(arbol.Create(0, CRect(0, 0, 200, 200), &padre, 1));
  }

  std::vector<HTREEITEM> Filas(HTREEITEM padreFila) const {
    std::vector<HTREEITEM> filas;
    for (HTREEITEM h = arbol.GetChildItem(padreFila); h; h = arbol.GetNextSiblingItem(h)) filas.push_back(h);
    return filas;
  }
  CString Texto(HTREEITEM h) const { return arbol.GetItemText(h); }
  int Imagen(HTREEITEM h) const {
    int imagen = 0, seleccionada = 0;
    arbol.GetItemImage(h, imagen, seleccionada);
    return imagen;
  }

  CWnd padre;
  CTreeCtrl arbol;
};

}  // namespace cadtest
