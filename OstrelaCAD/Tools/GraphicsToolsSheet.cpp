/*
 * Builds the tool panel from three page objects it owns and passes refreshes and selections on to
 * them. Crear makes the window and sizes it by hand, which runs the one-time tab setup in OnSize;
 * that setup stores the page captions OnNotify later gives out as tips. A mark per page records
 * that its content is out of date: MarcarPaginas sets the marks and the refresh methods clear
 * them.
 */
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageCommands.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageInformation.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageProperties.h"
#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "OstrelaCAD/Tools/IconosMenu.h"
#include "Platform/Ui/TabToolTips.h"

namespace {
constexpr UINT kImagenesPestanas = 135;
constexpr int kLadoImagenPestana = 16;
constexpr int kAnchoNavegacion = 100;
}  // namespace

BEGIN_MESSAGE_MAP(CGraphicsToolsSheet, CMFCPropertySheet)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CGraphicsToolsSheet::CGraphicsToolsSheet(CDatosGraficos& motor)
    : m_motor(motor),
      m_comandos(std::make_unique<CGraphicsToolsPageCommands>(motor)),
      m_propiedades(std::make_unique<CGraphicsToolsPageProperties>(motor)),
      m_informacion(std::make_unique<CGraphicsToolsPageInformation>(motor)) {
  SetLook(PropSheetLook_OneNoteTabs, kAnchoNavegacion);
  SetIconsList(kImagenesPestanas, kLadoImagenPestana);
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  // The pages are added in the order of the Pagina enum, since its values serve as page indexes
  // here and in m_nombres. The sheet keeps pointers, so the page objects must outlive its window.
  AddPage(m_comandos.get());
  AddPage(m_propiedades.get());
  AddPage(m_informacion.get());
}

CGraphicsToolsSheet::~CGraphicsToolsSheet() {
  // Both steps need the page objects, which are released only after this body ends: the window
  // goes while its pages still exist, and the icon list is forgotten while its address can still
  // be had from m_comandos.
  if (m_hWnd) DestroyWindow();
  cad::OlvidaListaIconosMenu(&m_comandos->ImagenesPequenas());
}

bool CGraphicsToolsSheet::Crear(HWND parent) {
  if (!parent || !Create(CWnd::FromHandle(parent), WS_CHILD | WS_VISIBLE)) return false;
  CRect cliente;
  GetClientRect(&cliente);
  OnSize(SIZE_RESTORED, cliente.Width(), cliente.Height());
  m_comandos->SeleccionarGrupoActual();
  return true;
}

// Whatever reaches the panel (a tab's page made on its first showing) reads the library's own
// templates and texts.
LRESULT CGraphicsToolsSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const kv::ModuleScope modulo(cad::CadModule());
  return CMFCPropertySheet::WindowProc(message, wParam, lParam);
}

// The first time, the tabs lose their names to show their pictures alone and name their pages in
// tips instead.
void CGraphicsToolsSheet::OnSize(UINT tipo, int cx, int cy) {
  CMFCPropertySheet::OnSize(tipo, cx, cy);
  auto* pestanas = static_cast<CTabCtrl*>(GetTabControl());
  // Without a tab control the flag stays false, so the next size message tries the setup again.
  if (m_pestanasPreparadas || !pestanas) return;
  m_pestanasPreparadas = true;
  for (int i = 0; i < kNumeroPaginas; ++i) {
    m_nombres[std::size_t(i)] = GetPage(i)->GetCaption();
    TCITEM item{TCIF_TEXT, 0, 0, const_cast<char*>(""), 0, 0, 0};
    pestanas->SetItem(i, &item);
  }
  pestanas->ModifyStyle(0, TCS_TOOLTIPS);
}

BOOL CGraphicsToolsSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* cabecera = reinterpret_cast<const NMHDR*>(lParam);
  if (cabecera && GetTabControl() && cabecera->hwndFrom == GetTabControl()->m_hWnd && cabecera->code == TTN_GETDISPINFO &&
      cabecera->idFrom < UINT_PTR(kNumeroPaginas)) {
    // The pointer leads into m_nombres, so the text stays valid after the return for as long as
    // the sheet exists.
    reinterpret_cast<NMTTDISPINFO*>(lParam)->lpszText = const_cast<char*>(m_nombres[cabecera->idFrom].GetString());
    return TRUE;
  }
  return CMFCPropertySheet::OnNotify(wParam, lParam, result);
}

void CGraphicsToolsSheet::SeleccionarPagina(int pagina) {
  const kv::ModuleScope modulo(cad::CadModule());
  SetActivePage(pagina);
}

CListCtrl* CGraphicsToolsSheet::ListaComandos() const { return m_comandos->Lista().m_hWnd ? &m_comandos->Lista() : nullptr; }

const CImageList* CGraphicsToolsSheet::ImagenesComandos() const { return &m_comandos->ImagenesPequenas(); }

void CGraphicsToolsSheet::MarcarPaginas() {
  for (bool& marca : m_marcas) marca = true;
  m_comandos->Marcar();
  m_informacion->Marcar();
}

void CGraphicsToolsSheet::RefrescarHerramientas() {
  // The mark is cleared before the update, so a mark set while the update runs is kept for the
  // next refresh.
  m_marcas[kComandos] = false;
  m_comandos->ActualizarGrupo();
}

void CGraphicsToolsSheet::RefrescarPropiedades() {
  // Unlike the other two refreshes, this one tests its own mark, so a call on an unmarked page
  // does nothing.
  if (!m_marcas[kPropiedades]) return;
  m_marcas[kPropiedades] = false;
  m_propiedades->ActualizarPropiedades();
}

void CGraphicsToolsSheet::RefrescarInformacion() {
  m_marcas[kInformacion] = false;
  m_informacion->Actualizar();
}

void CGraphicsToolsSheet::ActualizarComando(const CCommandsTable& tabla, UINT id) {
  if (m_comandos->Lista().m_hWnd) tabla.UpdateListItem(m_comandos->Lista(), id);
}
