#pragma once
// What a test, fuzz target or benchmark of the network needs around a project: the program's
// resources (the network's strings with the catalogues' linked) and host windows without a toolkit
// peer, which the engine tells and which let every message pass.
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/MensajesEsquema.h"
#include "Kelvora/Network/Prontuario.h"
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

// The schema page's drawing window as far as the engine's reports go: entities created, deleted and
// changed reach the project.
class CVentanaEsquema : public CVentanaAnfitriona {
 public:
  LRESULT WindowProc(UINT mensaje, WPARAM wParam, LPARAM lParam) override {
    if (CProntuario* proyecto = DameProyecto(); proyecto && DespacharMensajeEsquema(*proyecto, this, mensaje, wParam, lParam))
      return 0;
    return CVentanaAnfitriona::WindowProc(mensaje, wParam, lParam);
  }
};

inline kv::Module& ModuloRed() {
  static kv::Module modulo("Kelvora", RecursosRed());
  static const bool enlazado = (modulo.Link(RecursosCatalogos()), true);
  (void)enlazado;
  return modulo;
}
