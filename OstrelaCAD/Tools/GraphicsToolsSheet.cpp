#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"

#include "OstrelaBIM/Control/CommandsTable.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageCommands.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageInformation.h"
#include "OstrelaCAD/Tools/GraphicsToolsPageProperties.h"
#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "OstrelaCAD/Tools/IconosMenu.h"
#include "Platform/Ui/TabToolTips.h"

namespace {
constexpr UINT kImagenesPestanas = 135;
constexpr int kAltoPestanas = 44;
constexpr int kMargen = 1;  // the tabs leave one pixel free on each side
// The tabs show only their pictures: their names are their tips.
constexpr const char* kNombresPaginas[CGraphicsToolsSheet::kNumeroPaginas] = {"Comandos", "Propiedades", "Información"};
}  // namespace

BEGIN_MESSAGE_MAP(CGraphicsToolsSheet, CWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CGraphicsToolsSheet::CGraphicsToolsSheet(CDatosGraficos& motor)
    : m_motor(motor),
      m_comandos(std::make_unique<CGraphicsToolsPageCommands>(motor)),
      m_propiedades(std::make_unique<CGraphicsToolsPageProperties>(motor)),
      m_informacion(std::make_unique<CGraphicsToolsPageInformation>(motor)) {}

CGraphicsToolsSheet::~CGraphicsToolsSheet() {
  if (m_hWnd) DestroyWindow();
  cad::OlvidaListaIconosMenu(&m_comandos->ImagenesPequenas());
}

bool CGraphicsToolsSheet::Crear(HWND parent) {
  if (!parent) return false;
  CRect cliente;
  ::GetClientRect(parent, &cliente);
  if (!CreateEx(0, "CGraphicsToolsSheet", "", WS_CHILD | WS_VISIBLE, cliente, CWnd::FromHandle(parent), 0))
    return false;
  CRect pestanas(kMargen, kMargen, std::max(cliente.Width() - kMargen, kMargen + 1), kAltoPestanas);
  if (!m_pestanas.Create(WS_CHILD | WS_VISIBLE | TCS_TOOLTIPS, pestanas, this, IDC_PESTANAS)) return false;
  cad::CargarListaImagenesNormal(cad::MapaBitsModulo(kImagenesPestanas), m_imagenesPestanas);
  m_pestanas.SetImageList(&m_imagenesPestanas);
  for (int i = 0; i < kNumeroPaginas; ++i) m_pestanas.InsertItem(i, "", i);
  const CRect area = AreaPaginas();
  if (!m_comandos->Crear(*this, area) || !m_propiedades->Crear(*this, area) || !m_informacion->Crear(*this, area))
    return false;
  SeleccionarPagina(kComandos);
  m_comandos->SeleccionarGrupoActual();
  return true;
}

CRect CGraphicsToolsSheet::AreaPaginas() const {
  CRect cliente;
  GetClientRect(&cliente);
  return CRect(kMargen, kAltoPestanas + kMargen, std::max(cliente.right - kMargen, kMargen + 1),
               std::max(cliente.bottom - kMargen, kAltoPestanas + kMargen + 1));
}

CWnd* CGraphicsToolsSheet::Pagina(int pagina) const {
  switch (pagina) {
    case kComandos: return m_comandos.get();
    case kPropiedades: return m_propiedades.get();
    case kInformacion: return m_informacion.get();
    default: return nullptr;
  }
}

void CGraphicsToolsSheet::OnSize(UINT, int cx, int) {
  if (!m_pestanas.m_hWnd) return;
  m_pestanas.MoveWindow(kMargen, kMargen, std::max(cx - 2 * kMargen, 1), kAltoPestanas - kMargen);
  const CRect area = AreaPaginas();
  for (int i = 0; i < kNumeroPaginas; ++i)
    if (CWnd* pagina = Pagina(i); pagina && pagina->m_hWnd) pagina->MoveWindow(area);
}

BOOL CGraphicsToolsSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* cabecera = reinterpret_cast<const NMHDR*>(lParam);
  if (cabecera && cabecera->idFrom == UINT_PTR(IDC_PESTANAS) && cabecera->code == TCN_SELCHANGE) {
    SeleccionarPagina(m_pestanas.GetCurSel());
    return TRUE;
  }
  if (cabecera && cabecera->hwndFrom == m_pestanas.m_hWnd && cabecera->code == TTN_GETDISPINFO &&
      cabecera->idFrom < UINT_PTR(kNumeroPaginas)) {
    reinterpret_cast<NMTTDISPINFO*>(lParam)->lpszText = const_cast<char*>(kNombresPaginas[cabecera->idFrom]);
    return TRUE;
  }
  return CWnd::OnNotify(wParam, lParam, result);
}

// The page shown is brought up to date when it was marked while hidden.
void CGraphicsToolsSheet::SeleccionarPagina(int pagina) {
  if (m_pestanas.GetCurSel() != pagina) m_pestanas.SetCurSel(pagina);
  for (int i = 0; i < kNumeroPaginas; ++i)
    if (CWnd* p = Pagina(i); p && p->m_hWnd) p->ShowWindow(i == pagina ? SW_SHOW : SW_HIDE);
  if (pagina == kInformacion) m_informacion->Actualizar();
}

CListCtrl* CGraphicsToolsSheet::ListaComandos() const { return m_comandos->Lista().m_hWnd ? &m_comandos->Lista() : nullptr; }

const CImageList* CGraphicsToolsSheet::ImagenesComandos() const { return &m_comandos->ImagenesPequenas(); }

void CGraphicsToolsSheet::MarcarPaginas() {
  for (bool& marca : m_marcas) marca = true;
  m_comandos->Marcar();
  m_informacion->Marcar();
}

void CGraphicsToolsSheet::RefrescarHerramientas() {
  m_marcas[kComandos] = false;
  m_comandos->ActualizarGrupo();
}

void CGraphicsToolsSheet::RefrescarPropiedades() {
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
