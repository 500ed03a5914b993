#pragma once
// What a test, fuzz target or benchmark of the network needs around a project: the program's
// resources (the network's strings with the catalogues' linked) and host windows without a toolkit
// peer, which the engine tells and which let every message pass.
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Window.h"

class CVentanaAnfitriona : public CWnd {
 public:
  CVentanaAnfitriona() { CreateEx(0, "CVentanaAnfitriona", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr); }
  ~CVentanaAnfitriona() override {
    if (m_hWnd) DestroyWindow();
  }
};

inline kv::Module& ModuloRed() {
  static kv::Module modulo("Kelvora", RecursosRed());
  static const bool enlazado = (modulo.Link(RecursosCatalogos()), true);
  (void)enlazado;
  return modulo;
}
