#pragma once
// The drawing engine on two windows without a toolkit peer, with an empty drawing, for the dialogs
// that look at an element's entity.
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/Window.h"

class CDibujoPrueba {
 public:
  CDibujoPrueba() {
    marco.CreateEx(0, "CDibujoPrueba", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr);
    vista.CreateEx(0, "CDibujoPrueba", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr);
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(vista.GetSafeHwnd());
    sgDeleteContents();
    sgOnNewDocument();
  }
  ~CDibujoPrueba() { sgDeleteContents(); }

  // A line on the layer of that name, made when missing.
  static DWORD LineaEnCapa(const char* capa) {
    if (!sgDameIdenCapa(capa)) sgNuevaCapa(capa, 0, nullptr);
    sgAsignaCapaActual(sgDameIdenCapa(capa));
    return sgLinea(0, 0, 1, 0);
  }

 private:
  CWnd marco, vista;
};
