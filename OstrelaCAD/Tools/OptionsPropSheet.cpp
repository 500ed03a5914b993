/*
 * Runs the options sheet and its four pages, whose public members are the values edited. The sheet
 * owns the pages as members and adds them in a fixed order; each page moves its values to and from
 * its controls in DoDataExchange, except the colour page, which copies the colour from its bar as
 * soon as one is chosen. The index of the last active page outlives the sheet in a static member.
 */
#include "OstrelaCAD/Tools/OptionsPropSheet.h"

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Resources.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ToolTip.h"

using namespace cad;

namespace {

constexpr int kDistanciaMaxima = 100;
constexpr int kColumnasPaleta = 12, kNivelesPaleta = 6;
constexpr int kAnchoNavegacion = 100;
constexpr UINT kBitmapIconosPaginas = 164;  // one 32 x 32 icon a page, in page order
constexpr int kLadoIconoPagina = 32;
constexpr COLORREF kTransparenteIconos = RGB(255, 0, 255);

}  // namespace

// ---- Navegación ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(COptionsPageNavigation, CMFCPropertyPage)
  ON_BN_CLICKED(IDC_RUEDA_IZQUIERDA, &COptionsPageNavigation::OnRadioRueda)
  ON_BN_CLICKED(IDC_RUEDA_DERECHA, &COptionsPageNavigation::OnRadioRueda)
END_MESSAGE_MAP()

COptionsPageNavigation::COptionsPageNavigation() : CMFCPropertyPage(IDD_OPCIONES_NAVEGACION) {}

// The base call comes first because it puts m_modoRueda into the radio buttons. The labels take no
// part in that exchange, so they are set here from the same value.
BOOL COptionsPageNavigation::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  m_raton.reset(kv::CreateIconFromPng(kv::FindEmbedded(CadModule().Name(), kBitmapRaton)));
  // The static control does not take ownership of the icon; m_raton keeps it alive as long as the
  // page.
  SendDlgItemMessage(IDC_RUEDA_DIBUJO, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_raton.get()));
  MuestraEtiquetas(m_modoRueda);
  return TRUE;
}

void COptionsPageNavigation::DoDataExchange(CDataExchange* dx) { DDX_Radio(dx, IDC_RUEDA_IZQUIERDA, m_modoRueda); }

// Asks the button rather than m_modoRueda, which keeps its old value until the next data exchange.
void COptionsPageNavigation::OnRadioRueda() {
  MuestraEtiquetas(IsDlgButtonChecked(IDC_RUEDA_DERECHA) ? 1 : 0);
}

// Mode 0 zooms out when the wheel goes forward: the labels of that side show, the others hide.
void COptionsPageNavigation::MuestraEtiquetas(int modo) {
  const int izquierda = modo == 0 ? SW_SHOW : SW_HIDE, derecha = modo == 0 ? SW_HIDE : SW_SHOW;
  const struct {
    int id;
    int mostrar;
  } kEtiquetas[] = {{IDC_RUEDA_ALEJAR_ARRIBA, izquierda}, {IDC_RUEDA_ACERCAR_ABAJO, izquierda},
                    {IDC_RUEDA_ACERCAR_ARRIBA, derecha},  {IDC_RUEDA_ALEJAR_ABAJO, derecha}};
  for (const auto& etiqueta : kEtiquetas)
    if (CWnd* control = GetDlgItem(etiqueta.id)) control->ShowWindow(etiqueta.mostrar);
}

// ---- Referencias a entidades -----------------------------------------------------------------

BEGIN_MESSAGE_MAP(COptionsPageRefents, CMFCPropertyPage)
  ON_BN_CLICKED(IDC_MARCAR_TODO, &COptionsPageRefents::OnMarcarTodo)
  ON_BN_CLICKED(IDC_DESMARCAR_TODO, &COptionsPageRefents::OnDesmarcarTodo)
END_MESSAGE_MAP()

COptionsPageRefents::COptionsPageRefents() : CMFCPropertyPage(IDD_OPCIONES_REFERENCIAS) {}

// Bit i stands for check box i: boxes 0 and 3 marked give 0x1 | 0x8 = 0x9.
DWORD COptionsPageRefents::TiposAutomaticos() const {
  DWORD bits = 0;
  for (int i = 0; i < 9; ++i)
    if (m_automaticas[i]) bits |= DWORD(1) << i;
  return bits;
}

// The inverse of TiposAutomaticos; bits above 0x100 are dropped.
void COptionsPageRefents::AsignaTiposAutomaticos(DWORD bits) {
  for (int i = 0; i < 9; ++i) m_automaticas[i] = (bits >> i) & 1 ? TRUE : FALSE;
}

BOOL COptionsPageRefents::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_DISTANCIA))) spin->SetRange32(0, kDistanciaMaxima);
  m_iconosMarcar = kv::LoadModulePictureStrip(kBitmapMarcarTodo);
  const struct {
    int id;
    const char* consejo;
  } kBotones[] = {{IDC_MARCAR_TODO, "Marcar todo"}, {IDC_DESMARCAR_TODO, "Desmarcar todo"}};
  for (std::size_t i = 0; i < std::size(kBotones); ++i) {
    // The buttons receive addresses of elements inside m_iconosMarcar, so the vector must not be
    // resized while the page is open. A strip with fewer than two pictures leaves the remaining
    // buttons without one.
    if (i < m_iconosMarcar.size())
      SendDlgItemMessage(kBotones[i].id, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(&m_iconosMarcar[i]));
    if (CWnd* boton = GetDlgItem(kBotones[i].id)) kv::SetToolTip(boton->m_hWnd, kBotones[i].consejo);
  }
  return TRUE;
}

void COptionsPageRefents::DoDataExchange(CDataExchange* dx) {
  DDX_Radio(dx, kRadiosReferenciaFija[0], m_referenciaFija);
  for (int i = 0; i < 9; ++i) DDX_Check(dx, kChecksReferenciaAutomatica[i], m_automaticas[i]);
  DDX_Check(dx, IDC_SOLO_CAPAS_CALCULO, m_soloCapasCalculo);
  DDX_Text(dx, IDC_DISTANCIA_ENGANCHE, m_distancia);
  // Has to follow the DDX_Text of the distance directly, because a refusal sends the focus back to
  // the control exchanged last. A refusal also ends the exchange, so the check box below is not
  // read.
  DDV_MinMaxInt(dx, m_distancia, 0, kDistanciaMaxima);
  DDX_Check(dx, IDC_RELACIONES_GEOMETRICAS, m_relacionesGeometricas);
}

// Reads the page first, so that a refused distance stops the marking.
void COptionsPageRefents::MarcaTodas(BOOL marcar) {
  if (!UpdateData(TRUE)) return;
  for (BOOL& marca : m_automaticas) marca = marcar;
  // Rewrites every control of the page, not just the nine boxes; the read above is what preserves
  // the user's other pending edits.
  UpdateData(FALSE);
}

// ---- Selección -------------------------------------------------------------------------------

COptionsPageSelection::COptionsPageSelection() : CMFCPropertyPage(IDD_OPCIONES_SELECCION) {}

void COptionsPageSelection::DoDataExchange(CDataExchange* dx) { DDX_Radio(dx, IDC_CURSOR_NORMAL, m_cursor); }

// ---- Colores ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(COptionsPageColors, CMFCPropertyPage)
  ON_COMMAND(IDC_MARCO_COLORES, &COptionsPageColors::OnColorElegido)
END_MESSAGE_MAP()

COptionsPageColors::COptionsPageColors() : CMFCPropertyPage(IDD_OPCIONES_COLORES) {}

BOOL COptionsPageColors::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  CWnd* marco = GetDlgItem(IDC_MARCO_COLORES);
  if (!marco) return TRUE;
  CRect rect;
  // The place is read before the frame is destroyed, and converted from screen to client
  // coordinates because the bar is created as a child of the page.
  marco->GetWindowRect(&rect);
  ScreenToClient(&rect);
  // The frame only marks the place: the bar takes it over, with the frame's id.
  marco->DestroyWindow();
  // Reusing the frame's id matters: the message map ties that id to OnColorElegido, which updates
  // m_color. The bar starts on the current m_color.
  m_barra.Create(this, rect, IDC_MARCO_COLORES, kColumnasPaleta, CrearPaletaPastel(kColumnasPaleta, kNivelesPaleta, 1),
                m_color);
  return TRUE;
}

// ---- the sheet -------------------------------------------------------------------------------

int COptionsPropSheet::s_paginaActiva = 0;

BEGIN_MESSAGE_MAP(COptionsPropSheet, CMFCPropertySheet)
  ON_MESSAGE(WM_KICKIDLE, &COptionsPropSheet::OnKickIdle)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

COptionsPropSheet::COptionsPropSheet(CWnd* parent) : CMFCPropertySheet(IDS_OPCIONES_TITULO, parent) {
  SetLook(PropSheetLook_OutlookBar, kAnchoNavegacion);
  SetIconsList(kBitmapIconosPaginas, kLadoIconoPagina, kTransparenteIconos);
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~PSH_HASHELP;
  // This order has to match both the Pagina enum and the icon strip, and s_paginaActiva stores an
  // index into it.
  AddPage(&m_navegacion);
  AddPage(&m_referencias);
  AddPage(&m_seleccion);
  AddPage(&m_colores);
  // An index outside 0 to 3 opens the first page instead.
  m_psh.nStartPage = UINT(s_paginaActiva >= 0 && s_paginaActiva < kNumeroPaginas ? s_paginaActiva : 0);
}

// Dialog loops send this message when idle. Only the active page has its controls updated, and
// returning 0 asks for no further idle calls.
LRESULT COptionsPropSheet::OnKickIdle(WPARAM, LPARAM) {
  if (CPropertyPage* pagina = GetActivePage()) pagina->UpdateDialogControls(pagina, FALSE);
  return 0;
}

// The index is read before the base handler runs, while the sheet's window still exists. A
// negative index leaves the remembered page unchanged.
void COptionsPropSheet::OnDestroy() {
  if (GetActiveIndex() >= 0) s_paginaActiva = GetActiveIndex();
  CMFCPropertySheet::OnDestroy();
}
