#pragma once
// CGraphicsToolsSheet: the tool panel, a property sheet living as a child window of a host window,
// with three icon-only tabs: the engine's commands, the properties of the selection and the
// information of the selected entities. The engine marks the pages when the drawing changes; each
// page refreshes at the next repaint only when marked.
#include <array>
#include <memory>

#include "Platform/Ui/PropertySheet.h"

class CCommandsTable;
class CDatosGraficos;
class CGraphicsToolsPageCommands;
class CGraphicsToolsPageInformation;
class CGraphicsToolsPageProperties;
class CListCtrl;

class CGraphicsToolsSheet : public CMFCPropertySheet {
 public:
  enum Pagina { kComandos, kPropiedades, kInformacion, kNumeroPaginas };

  explicit CGraphicsToolsSheet(CDatosGraficos& motor);
  ~CGraphicsToolsSheet() override;

  // The panel as a visible child of the parent, showing the stored group; false when that fails.
  bool Crear(HWND parent);
  void MarcarPaginas();
  void MarcarPagina(Pagina pagina) { m_marcas[pagina] = true; }
  bool EstaMarcada(Pagina pagina) const { return m_marcas[pagina]; }

  // The marked pages brought up to date, commands first.
  void RefrescarHerramientas();
  void RefrescarPropiedades();
  void RefrescarInformacion();
  // A command's row shows its texts and use counts again.
  void ActualizarComando(const CCommandsTable& tabla, UINT id);
  void SeleccionarPagina(int pagina);
  int PaginaActual() const { return GetActiveIndex(); }

  CGraphicsToolsPageCommands& Comandos() { return *m_comandos; }
  CGraphicsToolsPageProperties& Propiedades() { return *m_propiedades; }
  CGraphicsToolsPageInformation& Informacion() { return *m_informacion; }
  CListCtrl* ListaComandos() const;
  // The small pictures of the command table's commands.
  const CImageList* ImagenesComandos() const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT tipo, int cx, int cy);
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  DECLARE_MESSAGE_MAP()

 private:
  CDatosGraficos& m_motor;
  std::unique_ptr<CGraphicsToolsPageCommands> m_comandos;
  std::unique_ptr<CGraphicsToolsPageProperties> m_propiedades;
  std::unique_ptr<CGraphicsToolsPageInformation> m_informacion;
  bool m_marcas[kNumeroPaginas] = {};
  bool m_pestanasPreparadas = false;
  std::array<CString, kNumeroPaginas> m_nombres;  // the pages' names, the tabs' tips
};
