#pragma once
// CGraphicsToolsSheet: the tool panel, a child window of a host window with three pages (tools,
// properties, layers). The engine marks the pages when the drawing changes; a refresh of the
// property page happens only when it is marked.
#include "Platform/Ui/Window.h"

class CDatosGraficos;

class CGraphicsToolsSheet : public CWnd {
 public:
  enum Pagina { kHerramientas, kPropiedades, kCapas, kNumeroPaginas };

  bool Crear(HWND parent);
  void MarcarPaginas();
  void MarcarPagina(Pagina pagina) { m_marcas[pagina] = true; }
  bool EstaMarcada(Pagina pagina) const { return m_marcas[pagina]; }

  void RefrescarHerramientas(CDatosGraficos& motor);
  void RefrescarPropiedades();
  void RefrescarCapas();

 private:
  bool m_marcas[kNumeroPaginas] = {};
};
