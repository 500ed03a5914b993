#pragma once
// CGraphicsToolsSheet: the tool panel, a child window of a host window with three pages (tools,
// properties, layers). The engine marks the pages when the drawing changes; a refresh of the
// property page happens only when it is marked. The tools page lists the engine's commands, sorted
// and grouped by their group as the profile ("Settings\Commands\Pane") keeps it.
#include <memory>

#include "Platform/Ui/Window.h"

class CCommandsTable;
class CDatosGraficos;
class CGroupsListCtrl;
class CListCtrl;

class CGraphicsToolsSheet : public CWnd {
 public:
  enum Pagina { kHerramientas, kPropiedades, kCapas, kNumeroPaginas };
  static constexpr UINT IDC_LISTA_COMANDOS = 1101;

  CGraphicsToolsSheet();
  ~CGraphicsToolsSheet() override;

  bool Crear(HWND parent);
  void MarcarPaginas();
  void MarcarPagina(Pagina pagina) { m_marcas[pagina] = true; }
  bool EstaMarcada(Pagina pagina) const { return m_marcas[pagina]; }

  // The commands list filled again from the engine's table.
  void RefrescarHerramientas(CDatosGraficos& motor);
  void RefrescarPropiedades();
  void RefrescarCapas();
  // A command's row shows its texts and use counts again.
  void ActualizarComando(const CCommandsTable& tabla, UINT id);
  CListCtrl* ListaComandos() const;

 private:
  bool m_marcas[kNumeroPaginas] = {};
  std::unique_ptr<CGroupsListCtrl> m_comandos;
  DWORD m_grupo;  // the group shown (its bit); 0x200 the most used
  bool m_agrupado;
  bool m_soloPermitidos;  // only the commands the engine can run now
  int m_columnaOrden;
  bool m_ascendente;
  int m_vista;
};
