#pragma once
// What a network benchmark's project needs around it: the program's resources, and host windows
// without a toolkit peer for the engine to tell.
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Window.h"

class CVentanaBanco : public CWnd {
 public:
  CVentanaBanco() { CreateEx(0, "CVentanaBanco", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr); }
};

inline kv::Module& ModuloRed() {
  static kv::Module modulo("Kelvora", RecursosRed());
  static const bool enlazado = (modulo.Link(RecursosCatalogos()), true);
  (void)enlazado;
  return modulo;
}
