/*
 * Runs the drawing bar, a modeless window whose tabs share one area: controls and tool bars are
 * created once and SeleccionarPestana shows or hides them. User choices travel through the message
 * map to the engine in m_motor, and the engine's state comes back through ActualizarControles,
 * ActualizarComboCapas and LlenarHipervinculos. The bars in m_barras match cad::BarrasPropiedades
 * by index, and placement, lookup and tab ownership rest on that order. Menu pictures live in a
 * registry that refers to this object's image list and bars, so the destructor withdraws them.
 * Closing hides the window; destroying it stores its position, which AjustarVentanaEnPantalla
 * reads back.
 */
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"

#include <algorithm>
#include <cstring>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Tools/IconosMenu.h"
#include "OstrelaCAD/Tools/PosicionBarra.h"
#include "OstrelaCAD/res/BarrasHerramientas.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/FindReplaceDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/NaturalSize.h"
#include "Platform/Ui/ScreenDpi.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

constexpr UINT kImagenesPestanas = 143, kImagenesMenu = 136;
// The commands of the menu strip's pictures, in image order.
constexpr UINT kComandosImagenesMenu[] = {
    40161, 40162, 40012, 40007, cad::IDS_SALIR, cad::IDS_DESHACER_PUNTO, 40022, 40023, 40010, 40062,
    cad::IDS_TERMINAR, cad::IDS_CERRAR, cad::IDS_CREAR_COPIA, 40008, 40028};
// The bars whose buttons give menu items their pictures.
constexpr UINT kBarrasIconosMenu[] = {21, 38, 39, 41, 42};
constexpr int kAnchoPestana = 10, kAltoPestana = 12, kAnchoMinimoPestana = 8;
constexpr UINT kTitulosPestanas[CDrawPropertiesDialog::kNumeroPestanas] = {
    cad::IDS_PESTANA_PROPIEDADES_DIBUJO, cad::IDS_PESTANA_NAVEGACION,  cad::IDS_PESTANA_DIBUJO,
    cad::IDS_PESTANA_EDICION,            cad::IDS_PESTANA_ALINEACION,  cad::IDS_PESTANA_REFERENCIAS,
    cad::IDS_PESTANA_TABLAS_HERRAMIENTAS};
// The controls of the first tab.
constexpr int kControlesPropiedades[] = {cad::IDC_BARRA_CAPAS,         cad::IDC_BARRA_ROTULO_TRAZO,
                                         cad::IDC_BARRA_ROTULO_RELLENO, cad::IDC_BARRA_COLOR_TRAZO,
                                         cad::IDC_BARRA_ESTILO_TRAZO,   cad::IDC_BARRA_COLOR_RELLENO,
                                         cad::IDC_BARRA_ESTILO_RELLENO};
// The twelve bars in the order of cad::BarrasPropiedades: 43 beside the hyperlink list, then each tab
// from the second on owns the pair 2t - 2 (first row, or beside the list) and 2t - 1 (second row).
constexpr int kBarraHipervinculos = 0;
// Tab 1 owns bars 0 and 1, tab 6 owns bars 10 and 11. Tab 0 gives -2, which is no bar: it has the
// layer bar and the property controls instead.
int PrimeraBarraDe(int pestana) { return 2 * pestana - 2; }
// Bar 6 is even and goes on the first row, bar 7 on the second; together they are the pair of tab
// 4.
bool EnSegundaFila(std::size_t barra) { return barra % 2 == 1; }

// Limits the text taken from a selected entity to propose as the search text.
constexpr std::size_t kLargoFindString = 128;
constexpr DWORD kFlagsBuscarPorDefecto = FR_DOWN;
constexpr const char* kValorBuscar = "FindString";
constexpr const char* kValorReemplazar = "ReplaceString";
constexpr const char* kValorFlagsBuscar = "FindReplaceFlags";

// Which draw property each button edits (CambiaPropiedadDibujo's mask).
struct BotonPropiedad {
  int id;
  int mascara;
};
// The masks are separate bits, and OnValorElegido passes the one of the button that was used, so a
// pick changes one property.
constexpr BotonPropiedad kBotonesPropiedad[] = {
    {cad::IDC_BARRA_COLOR_TRAZO, 1},
    {cad::IDC_BARRA_ESTILO_TRAZO, 2},
    {cad::IDC_BARRA_COLOR_RELLENO, 4},
    {cad::IDC_BARRA_ESTILO_RELLENO, 8},
};

// The number is assigned by the system at run time, which is why the map uses
// ON_REGISTERED_MESSAGE for it.
const UINT kMensajeBuscar = RegisterWindowMessage(FINDMSGSTRING);

// Gives the child's rectangle in the parent's client coordinates, the ones MoveWindow expects for
// a child window.
CRect RectanguloHijo(const CWnd& padre, const CWnd& hijo) {
  CRect rect;
  hijo.GetWindowRect(&rect);
  padre.ScreenToClient(&rect);
  return rect;
}

}  // namespace

// The first matching entry wins, so order counts. Command 40008 lies inside the range 40003 to
// 40023, but its own entry comes earlier and sends it to OnPropiedades; with the range placed
// above, it would go to the current tool. The range form is also used for the single id 40062,
// because it passes the id to the handler.
BEGIN_MESSAGE_MAP(CDrawPropertiesDialog, CDialog)
  ON_WM_DESTROY()
  ON_MESSAGE(WM_INITMENUPOPUP, &CDrawPropertiesDialog::OnInitMenuPopup)
  ON_MESSAGE(WM_KICKIDLE, &CDrawPropertiesDialog::OnKickIdle)
  ON_MESSAGE(cad::kMsgValorElegido, &CDrawPropertiesDialog::OnValorElegido)
  ON_REGISTERED_MESSAGE(kMensajeBuscar, &CDrawPropertiesDialog::OnBuscarReemplazar)
  ON_CBN_SELCHANGE(cad::IDC_BARRA_CAPAS, &CDrawPropertiesDialog::OnCambioCapa)
  ON_CBN_SELCHANGE(cad::IDC_BARRA_HIPERVINCULOS, &CDrawPropertiesDialog::OnCambioHipervinculo)
  // Commands the engine's table carries.
  ON_COMMAND_RANGE(57634, 57637, &CDrawPropertiesDialog::OnComandoMotor)
  ON_UPDATE_COMMAND_UI_RANGE(57634, 57637, &CDrawPropertiesDialog::OnUpdateComandoMotor)
  ON_COMMAND_RANGE(33100, 33128, &CDrawPropertiesDialog::OnComandoMotor)
  ON_UPDATE_COMMAND_UI_RANGE(33100, 33128, &CDrawPropertiesDialog::OnUpdateComandoMotor)
  ON_COMMAND_RANGE(33130, 33140, &CDrawPropertiesDialog::OnComandoMotor)
  ON_UPDATE_COMMAND_UI_RANGE(33130, 33140, &CDrawPropertiesDialog::OnUpdateComandoMotor)
  ON_COMMAND_RANGE(33200, 33211, &CDrawPropertiesDialog::OnComandoMotor)
  ON_UPDATE_COMMAND_UI_RANGE(33200, 33211, &CDrawPropertiesDialog::OnUpdateComandoMotor)
  ON_COMMAND_RANGE(33300, 33320, &CDrawPropertiesDialog::OnComandoMotor)
  ON_UPDATE_COMMAND_UI_RANGE(33300, 33320, &CDrawPropertiesDialog::OnUpdateComandoMotor)
  ON_COMMAND_RANGE(33700, 33708, &CDrawPropertiesDialog::OnComandoMotor)
  ON_UPDATE_COMMAND_UI_RANGE(33700, 33708, &CDrawPropertiesDialog::OnUpdateComandoMotor)
  // Snaps, grid, ortho and the print view.
  ON_COMMAND_RANGE(33801, 33810, &CDrawPropertiesDialog::OnReferenciaFija)
  ON_UPDATE_COMMAND_UI_RANGE(33801, 33810, &CDrawPropertiesDialog::OnUpdateReferenciaFija)
  ON_COMMAND_RANGE(40043, 40051, &CDrawPropertiesDialog::OnReferenciaAutomatica)
  ON_UPDATE_COMMAND_UI_RANGE(40043, 40051, &CDrawPropertiesDialog::OnUpdateReferenciaAutomatica)
  ON_COMMAND(40052, &CDrawPropertiesDialog::OnConfigurarReferencias)
  ON_COMMAND(40109, &CDrawPropertiesDialog::OnOrtogonal)
  ON_UPDATE_COMMAND_UI(40109, &CDrawPropertiesDialog::OnUpdateOrtogonal)
  ON_COMMAND(40111, &CDrawPropertiesDialog::OnVerEntramado)
  ON_COMMAND(40112, &CDrawPropertiesDialog::OnImantarEntramado)
  ON_UPDATE_COMMAND_UI(40112, &CDrawPropertiesDialog::OnUpdateImantarEntramado)
  ON_COMMAND(40125, &CDrawPropertiesDialog::OnDefinirEntramado)
  ON_UPDATE_COMMAND_UI(40125, &CDrawPropertiesDialog::OnUpdateSiempre)
  ON_COMMAND(40124, &CDrawPropertiesDialog::OnVistaImpresion)
  ON_UPDATE_COMMAND_UI(40124, &CDrawPropertiesDialog::OnUpdateVistaImpresion)
  ON_COMMAND(40029, &CDrawPropertiesDialog::OnAreaImpresion)
  // Layers, draw order and hyperlinks.
  ON_COMMAND_RANGE(32906, 32911, &CDrawPropertiesDialog::OnBotonCapa)
  ON_UPDATE_COMMAND_UI_RANGE(32906, 32911, &CDrawPropertiesDialog::OnUpdateBotonCapa)
  ON_COMMAND_RANGE(40131, 40138, &CDrawPropertiesDialog::OnOrden)
  ON_UPDATE_COMMAND_UI_RANGE(40131, 40138, &CDrawPropertiesDialog::OnUpdateOrden)
  ON_COMMAND(2606, &CDrawPropertiesDialog::OnSeguirHipervinculo)
  ON_UPDATE_COMMAND_UI(2606, &CDrawPropertiesDialog::OnUpdateSeguirHipervinculo)
  ON_COMMAND(40072, &CDrawPropertiesDialog::OnEditarHipervinculo)
  ON_UPDATE_COMMAND_UI(40072, &CDrawPropertiesDialog::OnUpdateConSeleccion)
  ON_COMMAND(40008, &CDrawPropertiesDialog::OnPropiedades)
  ON_UPDATE_COMMAND_UI(40008, &CDrawPropertiesDialog::OnUpdateConSeleccion)
  ON_COMMAND(40028, &CDrawPropertiesDialog::OnSalirEdicionBloque)
  ON_COMMAND_RANGE(2650, 2651, &CDrawPropertiesDialog::OnRepetir)
  ON_COMMAND(40030, &CDrawPropertiesDialog::OnConvertirEnPuntero)
  ON_COMMAND(40031, &CDrawPropertiesDialog::OnConvertirEnTextoMultilinea)
  // The selection box (window or lasso) is the tools' shared setting, which the selecting tool reads.
  ON_COMMAND_RANGE(40161, 40162, &CDrawPropertiesDialog::OnComandoHerramienta)
  ON_UPDATE_COMMAND_UI_RANGE(40161, 40162, &CDrawPropertiesDialog::OnUpdateModoSeleccion)
  // The tools' own commands go to the current tool.
  ON_COMMAND_RANGE(cad::IDS_TERMINAR, cad::IDS_DESHACER_PUNTO, &CDrawPropertiesDialog::OnComandoHerramienta)
  ON_UPDATE_COMMAND_UI_RANGE(cad::IDS_TERMINAR, cad::IDS_DESHACER_PUNTO, &CDrawPropertiesDialog::OnUpdateComandoHerramienta)
  ON_COMMAND_RANGE(40003, 40023, &CDrawPropertiesDialog::OnComandoHerramienta)
  ON_UPDATE_COMMAND_UI_RANGE(40003, 40023, &CDrawPropertiesDialog::OnUpdateComandoHerramienta)
  ON_COMMAND_RANGE(40062, 40062, &CDrawPropertiesDialog::OnComandoHerramienta)
  ON_UPDATE_COMMAND_UI(40062, &CDrawPropertiesDialog::OnUpdateComandoHerramienta)
END_MESSAGE_MAP()

CDrawPropertiesDialog::CDrawPropertiesDialog(CDatosGraficos& motor)
    : CDialog(cad::IDD_BARRA_PROPIEDADES), m_motor(motor) {
  const auto recursos = cad::BarrasPropiedades();
  // Only the bars listed in kBarrasIconosMenu are registered. This happens before their windows
  // exist, so it is the objects that are registered.
  for (std::size_t i = 0; i < m_barras.size(); ++i)
    if (std::ranges::find(kBarrasIconosMenu, recursos[i].id) != std::end(kBarrasIconosMenu))
      cad::RegistraBarraIconosMenu(m_barras[i]);
}

CDrawPropertiesDialog::~CDrawPropertiesDialog() {
  // Destroyed here, while the object is still of this class, so that WM_DESTROY reaches OnDestroy
  // and the position is saved. In the base destructor this class's message map would no longer
  // apply.
  if (m_hWnd) DestroyWindow();
  // The registry was given the address of m_imagenesMenu, so it has to let go before the member is
  // destroyed.
  cad::OlvidaListaIconosMenu(&m_imagenesMenu);
  // Goes over the whole array, including the bars that the constructor did not register.
  for (const CHiColorToolBar& barra : m_barras) cad::OlvidaBarraIconosMenu(barra);
}

// Whatever reaches the bar (clicks, menus, the engine) reads the library's own texts.
LRESULT CDrawPropertiesDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The scope object lives until this message has been handled, so it also covers whatever the
  // handlers call.
  const kv::ModuleScope modulo(cad::CadModule());
  return CDialog::WindowProc(message, wParam, lParam);
}

bool CDrawPropertiesDialog::Crear(HWND frame) {
  // Without a frame there is no owner for the window, and nothing is created.
  if (!frame) return false;
  return Create(cad::IDD_BARRA_PROPIEDADES, CWnd::FromHandle(frame)) != FALSE;
}

// Only attaches controls to members. Their values do not pass through data exchange:
// ActualizarControles writes them.
void CDrawPropertiesDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, cad::IDC_BARRA_PESTANAS, m_pestanas);
  DDX_Control(dx, cad::IDC_BARRA_CAPAS, m_comboCapas);
  DDX_Control(dx, cad::IDC_BARRA_HIPERVINCULOS, m_comboHipervinculos);
  DDX_Control(dx, cad::IDC_BARRA_COLOR_TRAZO, m_colorTrazo);
  DDX_Control(dx, cad::IDC_BARRA_ESTILO_TRAZO, m_estiloTrazo);
  DDX_Control(dx, cad::IDC_BARRA_COLOR_RELLENO, m_colorRelleno);
  DDX_Control(dx, cad::IDC_BARRA_ESTILO_RELLENO, m_estiloRelleno);
}

BOOL CDrawPropertiesDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  for (CChooseColorButton* boton : {&m_colorTrazo, &m_colorRelleno}) boton->Vincula(m_motor);
  // These values stand until the first ActualizarControles brings those of the selection.
  m_colorTrazo.m_nValor = m_colorRelleno.m_nValor = m_estiloTrazo.m_nValor = m_estiloRelleno.m_nValor = -1;

  cad::CargarListaImagenesNormal(cad::MapaBitsModulo(kImagenesPestanas), m_imagenesPestanas);
  m_pestanas.SetImageList(&m_imagenesPestanas);
  // The tabs have a picture and no text; the title of the chosen one appears in the window
  // caption. Picture i and entry i of kTitulosPestanas must therefore mean the same tab.
  for (int i = 0; i < kNumeroPestanas; ++i) m_pestanas.InsertItem(i, "", i);
  m_pestanas.SetItemSize(CSize(kAnchoPestana, kAltoPestana));
  m_pestanas.SetMinTabWidth(kAnchoMinimoPestana);
  cad::CargaImagenesCapas(m_imagenesCapas);
  m_comboCapas.SetImageList(&m_imagenesCapas);
  cad::CargarListaImagenesNormal(cad::MapaBitsModulo(kImagenesMenu), m_imagenesMenu);
  // The position in the array is the picture's index: 40161 takes picture 0 and 40162 picture 1. A
  // command inserted in the middle shifts the pictures of those after it.
  for (int i = 0; i < int(std::size(kComandosImagenesMenu)); ++i)
    cad::RegistraIconoMenu(kComandosImagenesMenu[i], &m_imagenesMenu, i);
  // The two row placeholders are hidden but kept, because ColocarBarras takes the rows' positions
  // from them.
  for (int fila : {cad::IDC_BARRA_FILA1, cad::IDC_BARRA_FILA2})
    if (CWnd* sitio = GetDlgItem(fila)) sitio->ShowWindow(SW_HIDE);
  // The bars must exist before a tab is selected, since selecting hides the ones that belong to
  // other tabs.
  CrearBarras();
  m_pestanas.SetCurSel(0);
  // SetCurSel sends no TCN_SELCHANGE, so the first tab has to be set up by an explicit call.
  SeleccionarPestana(0);
  return TRUE;
}

void CDrawPropertiesDialog::CrearBarras() {
  const DWORD estilo = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;
  // Created with an empty rectangle; ColocarBarras gives the bar its size once the buttons are
  // loaded.
  m_barraCapas.CreateEx(this, TBSTYLE_FLAT, estilo | CBRS_SIZE_FIXED, CRect(0, 0, 0, 0), cad::IDR_BARRA_CAPAS);
  // The layer bar's pictures are chosen by the screen's vertical resolution.
  const int lado = cad::LadoImagenesBarras(kv::ScreenPixelsPerInch().cy);
  cad::CargarListaImagenesNormal(cad::MapaBitsBarra(cad::IDR_BARRA_CAPAS, lado), m_imagenesBarraCapas);
  m_barraCapas.LoadToolBar(cad::BarraCapas().Plantilla(), &m_imagenesBarraCapas);
  const auto recursos = cad::BarrasPropiedades();
  // Each bar is created visible, and the SeleccionarPestana call in OnInitDialog then hides those
  // not on the first tab.
  for (std::size_t i = 0; i < m_barras.size(); ++i) {
    CHiColorToolBar& barra = m_barras[i];
    barra.CreateEx(this, TBSTYLE_FLAT, estilo | CBRS_SIZE_FIXED, CRect(0, 0, 0, 0), recursos[i].id);
    barra.LoadToolBar(recursos[i].Plantilla());
    // The toolkit's displays are all deeper than 8 bits: the full-colour strips always replace.
    barra.AsignarMapaBitsColor(recursos[i].mapaColor);
  }
  // Comes last because the sizes are computed from the loaded buttons.
  ColocarBarras();
}

// The rows' bars at their placeholders with their own size (bar 43 one pixel right of the
// hyperlink list); the layer bar right of the layer list, top-aligned with it.
void CDrawPropertiesDialog::ColocarBarras() {
  // Both placeholders and the layer list must be in the dialog template, as their rectangles are
  // the reference for the layout.
  const CRect filas[2] = {RectanguloHijo(*this, *GetDlgItem(cad::IDC_BARRA_FILA1)),
                          RectanguloHijo(*this, *GetDlgItem(cad::IDC_BARRA_FILA2))};
  const CRect combo = RectanguloHijo(*this, m_comboCapas);
  // The toolkit's bar says how tall it is; its width is that of its buttons.
  const CSize capas(m_barraCapas.CalcFixedLayout(FALSE, TRUE).cx,
                    kv::NaturalSize(m_barraCapas, m_barraCapas.CalcFixedLayout(FALSE, TRUE)).cy);
  m_barraCapas.MoveWindow(combo.right, combo.top, capas.cx, capas.cy);
  const CRect hipervinculos = RectanguloHijo(*this, m_comboHipervinculos);
  // Bars of different tabs are stacked on the same spot: 2, 4 and 6 all start at the first
  // placeholder. This works because only one tab's pair is shown at a time.
  for (std::size_t i = 0; i < m_barras.size(); ++i) {
    const CSize tamano = m_barras[i].CalcFixedLayout(FALSE, TRUE);
    CPoint sitio = filas[EnSegundaFila(i) ? 1 : 0].TopLeft();
    // Only x changes, so bar 0 keeps the height of the first row.
    if (int(i) == kBarraHipervinculos) sitio.x = hipervinculos.right + 1;
    m_barras[i].MoveWindow(sitio.x, sitio.y, tamano.cx, tamano.cy);
  }
}

// Returns null for an id that is not among the resources. The pointer refers to an element of
// m_barras, so it is valid only as long as this dialog.
CHiColorToolBar* CDrawPropertiesDialog::Barra(UINT id) {
  const auto recursos = cad::BarrasPropiedades();
  for (std::size_t i = 0; i < recursos.size(); ++i)
    if (recursos[i].id == id) return &m_barras[i];
  return nullptr;
}

void CDrawPropertiesDialog::SeleccionarPestana(int pestana) {
  CString titulo;
  // The clamp keeps the index inside the title table: -1 reads the first title.
  titulo.LoadString(kTitulosPestanas[std::clamp(pestana, 0, kNumeroPestanas - 1)]);
  SetWindowText(titulo);
  const int mostrar = pestana == 0 ? SW_SHOW : SW_HIDE;
  for (int id : kControlesPropiedades)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(mostrar);
  // The handle tests here and in the loop let the method run before the bars have windows.
  if (m_barraCapas.m_hWnd) m_barraCapas.ShowWindow(mostrar);
  m_comboHipervinculos.ShowWindow(pestana == 1 ? SW_SHOW : SW_HIDE);
  for (std::size_t i = 0; i < m_barras.size(); ++i) {
    if (!m_barras[i].m_hWnd) continue;
    // For tab 3 the test picks bars 4 and 5. For tab 0 it picks none, so the whole array is
    // hidden.
    const bool suya = pestana >= 1 && (int(i) == PrimeraBarraDe(pestana) || int(i) == PrimeraBarraDe(pestana) + 1);
    m_barras[i].ShowWindow(suya ? SW_SHOW : SW_HIDE);
  }
  // The background is erased as well, since hidden controls leave their area to the dialog.
  Invalidate(TRUE);
}

BOOL CDrawPropertiesDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Only the tab control's change of selection is taken here; other notifications go on to the
  // base class.
  const auto* cabecera = reinterpret_cast<const NMHDR*>(lParam);
  if (cabecera && cabecera->idFrom == UINT_PTR(cad::IDC_BARRA_PESTANAS) && cabecera->code == TCN_SELCHANGE) {
    SeleccionarPestana(m_pestanas.GetCurSel());
    // The new tab's bars show their states at once.
    CadApp().OnIdle(1);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

// The close box and Esc only hide the bar; the engine keeps it.
void CDrawPropertiesDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CDrawPropertiesDialog::OnDestroy() {
  // Owned, the dialog has gone already and said so (m_buscar is null): it dies with the bar.
  cad::BarPlacement placement;
  // The position is read and stored before the base call, while the window still has its rectangle
  // and its visible state. A bar the user closed is only hidden, so it is stored as SW_HIDE.
  placement.length = cad::kBarPlacementLength;
  placement.flags = 0;
  placement.showCmd = IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE;
  GetWindowRect(&placement.normalPosition);
  cad::GuardaPosicionBarra(placement);
  CDialog::OnDestroy();
}

// The stored show state counts only when the caller asks for it (1); the stored corner only where
// at least half of the bar stays on the screen.
void CDrawPropertiesDialog::AjustarVentanaEnPantalla(int showCommand) {
  cad::BarPlacement placement;
  // With nothing stored, the caller's value is used as it comes. Called with 0, the bar stays
  // hidden even if it was stored as visible.
  int show = showCommand;
  if (cad::CargaPosicionBarra(placement)) {
    if (showCommand == 1) show = int(placement.showCmd);
    CRect actual, rect;
    // The current size is passed along with the stored rectangle, so that the test works with the
    // bar as it is now.
    GetWindowRect(&actual);
    const CRect pantalla(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // If the stored place is refused, the bar stays where it is. The move does not repaint, as
    // ShowWindow follows.
    if (cad::PosicionBarraAdmitida(CRect(placement.normalPosition), actual.Size(), pantalla, rect))
      MoveWindow(&rect, FALSE);
  }
  ShowWindow(show);
}

LRESULT CDrawPropertiesDialog::OnKickIdle(WPARAM, LPARAM) {
  // A hidden bar is skipped. The TRUE disables buttons that have no handler.
  if (IsWindowVisible() && m_barraCapas.m_hWnd) m_barraCapas.OnUpdateCmdUI(this, TRUE);
  return 0;
}

// A pick of one of the four buttons: the focus back to the drawing, the value to the selection.
LRESULT CDrawPropertiesDialog::OnValorElegido(WPARAM wParam, LPARAM lParam) {
  // The message carries the button's window handle in lParam, so the button is found by comparing
  // handles; an unknown sender is ignored.
  const auto boton = std::ranges::find_if(kBotonesPropiedad, [&](const BotonPropiedad& b) {
    const CWnd* control = GetDlgItem(b.id);
    return control && control->m_hWnd == reinterpret_cast<HWND>(lParam);
  });
  if (boton == std::end(kBotonesPropiedad)) return 0;
  // The view may be gone already, so its handle is tested before it gets the focus.
  if (IsWindow(m_motor.m_hWndVista)) ::SetFocus(m_motor.m_hWndVista);
  // The cast keeps the low 16 bits with their sign, so a low word of 0xFFFF arrives as -1.
  m_motor.CambiaPropiedadDibujo(short(wParam), boton->mascara);
  return 0;
}

// wParam is the popup's handle (the layer's message-map macro for it takes it for an object).
LRESULT CDrawPropertiesDialog::OnInitMenuPopup(WPARAM wParam, LPARAM lParam) {
  CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
  // A nonzero high word marks the window's system menu, which is left alone.
  if (HIWORD(DWORD(lParam)) || !popup) return 0;
  UpdateMenuCommandStates(*popup, *this, TRUE);
  // The table's commands show the panel's pictures while the panel exists.
  const CImageList* comandos = m_motor.m_panelHerramientas ? m_motor.m_panelHerramientas->ImagenesComandos() : nullptr;
  // Registration is repeated for each popup, so the pictures follow the panel as it comes and
  // goes. The lambda captures nothing, and so gets the list through the void pointer as the
  // address of the local variable; returning TRUE continues the enumeration.
  if (m_motor.m_tablaComandos)
    m_motor.m_tablaComandos->EnumCommands(
        [](CCommandItem*, UINT id, int imagen, void* lista) {
          cad::RegistraIconoMenu(id, *static_cast<const CImageList**>(lista), imagen);
          return TRUE;
        },
        &comandos);
  // Must follow the registration above, because it puts the registered pictures on the items.
  cad::PonIconosMenu(*popup);
  return 0;
}

// Goes from the chosen row's text to the engine's layer of that name. Null means that nothing is
// chosen or that the search found no layer.
CCapa* CDrawPropertiesDialog::CapaElegida() const {
  const int elegida = m_comboCapas.GetCurSel();
  if (elegida < 0) return nullptr;
  CString nombre;
  m_comboCapas.GetLBText(elegida, nombre);
  return m_motor.BuscarCapaPorNombre(nombre);
}

void CDrawPropertiesDialog::OnCambioCapa() {
  // CBN_SELCHANGE comes only from the user; the SetCurSel calls in this class do not send it, so
  // refreshing the list does not move the selection to another layer.
  if (CCapa* capa = CapaElegida()) m_motor.CambiaCapaSeleccion(capa);
}

void CDrawPropertiesDialog::OnCambioHipervinculo() {
  // Choosing an entry follows the link at once, without a further button.
  const int elegido = m_comboHipervinculos.GetCurSel();
  if (elegido < 0) return;
  CString destino;
  m_comboHipervinculos.GetLBText(elegido, destino);
  m_motor.SigueHipervinculo(destino);
}

void CDrawPropertiesDialog::ActualizarComboCapas(const CDatosGraficos& motor) {
  const int elegida = m_comboCapas.GetCurSel();
  // The item data is remembered instead of the index, because refilling may move the rows. A layer
  // chosen at row 2 is found again at row 3 if another one now comes before it.
  const DWORD anterior = elegida >= 0 ? DWORD(m_comboCapas.GetItemData(elegida)) : 0;
  motor.LlenaComboCapas(m_comboCapas);
  int eleccion = -1;
  for (int i = 0; i < m_comboCapas.GetCount(); ++i)
    if (DWORD(m_comboCapas.GetItemData(i)) == anterior) eleccion = i;
  // If the layer is no longer listed, eleccion is still -1 and the box is left without a choice.
  m_comboCapas.SetCurSel(eleccion);
}

void CDrawPropertiesDialog::ActualizarControles(const CDatosGraficos& motor) {
  // The engine reduces the selection to one set of shared properties, and the whole bar is
  // refreshed from it.
  const CDatosGraficos::PropiedadesComunes comunes = motor.DamePropiedadesSeleccion();
  m_colorTrazo.m_nValor = comunes.props.colorLinea;
  m_estiloTrazo.m_nValor = comunes.props.estiloLinea;
  m_colorRelleno.m_nValor = comunes.props.colorRelleno;
  m_estiloRelleno.m_nValor = comunes.props.estiloRelleno;
  // The values are stored even without windows; only the repaint needs a handle.
  for (CWnd* boton : std::initializer_list<CWnd*>{&m_colorTrazo, &m_estiloTrazo, &m_colorRelleno, &m_estiloRelleno})
    if (boton->m_hWnd) boton->Invalidate();
  // A zero layer id skips the search and leads to the same empty choice as a layer that is missing
  // from the list.
  const CCapa* capa = comunes.capa ? motor.BuscarCapa(comunes.capa) : nullptr;
  if (!capa || !capa->SeleccionarEnCombo(m_comboCapas)) m_comboCapas.SetCurSel(-1);
  // FindStringExact gives -1 for a text that is not listed, so an unknown hyperlink clears the
  // choice just as an empty one does.
  m_comboHipervinculos.SetCurSel(comunes.hipervinculo.IsEmpty()
                                     ? -1
                                     : m_comboHipervinculos.FindStringExact(-1, comunes.hipervinculo));
  // Called with null too, which resets the layer buttons' states.
  CalcularEstadoCapa(capa);
}

void CDrawPropertiesDialog::CalcularEstadoCapa(const CCapa* capa) {
  if (!capa) {
    // Without a layer the four states read kSinCapa and none of the four changes is permitted.
    m_estadoCapa.fill(kSinCapa);
    m_permisoCapa.fill(false);
    return;
  }
  const DWORD f = capa->m_flags;
  // The order is current, visible, locked, calculation. The second is inverted, as the flag says
  // hidden: a layer with only kCFlagOculta set gives kNo, kNo, kNo, kNo, and one with no flags
  // gives kNo, kSi, kNo, kNo.
  m_estadoCapa = {(f & kCFlagActual) ? kSi : kNo, (f & kCFlagOculta) ? kNo : kSi, (f & kCFlagBloqueada) ? kSi : kNo,
                  (f & kCFlagCalculo) ? kSi : kNo};
  // Same order as the states, so one index serves both arrays. The flags forbid a change, hence
  // the negations.
  m_permisoCapa = {!(f & kCFlagNuncaActual), !(f & kCFlagVisibilidadFija), !(f & kCFlagBloqueoFijo),
                   !(f & kCFlagCalculoFijo)};
}

void CDrawPropertiesDialog::LlenarHipervinculos(const std::vector<CString>& textos, const CString& actual) {
  m_comboHipervinculos.ResetContent();
  for (const CString& texto : textos) m_comboHipervinculos.AddString(texto);
  // The entry is looked up by text, because a sorted list may not keep the order in which the
  // texts were added.
  m_comboHipervinculos.SetCurSel(actual.IsEmpty() ? -1 : m_comboHipervinculos.FindStringExact(-1, actual));
}

void CDrawPropertiesDialog::BuscarReemplazar() {
  // One dialog at a time: a second request brings the open one forward and keeps what was typed in
  // it.
  if (m_buscar) {
    m_buscar->ShowWindow(SW_SHOW);
    m_buscar->SetFocus();
    return;
  }
  CString buscar;
  // The text of a single selected entity is proposed first; with several selected, or an empty
  // text, the last stored search is used.
  if (m_motor.m_seleccion.size() == 1) {
    if (m_motor.m_seleccion[0]->DameTexto(buscar)) buscar = buscar.Left(int(kLargoFindString));
  }
  if (buscar.IsEmpty()) buscar = cad::CadProfile().GetProfileString(cad::kSectionSettings, kValorBuscar, "");
  const CString reemplazar = cad::CadProfile().GetProfileString(cad::kSectionSettings, kValorReemplazar, "");
  const DWORD flags =
      DWORD(cad::CadProfile().GetProfileInt(cad::kSectionSettings, kValorFlagsBuscar, int(kFlagsBuscarPorDefecto)));
  // Allocated with new and not deleted here: a modeless find dialog deletes itself when its window
  // goes. m_buscar only observes it.
  auto* dialogo = new CFindReplaceDialog;
  // FALSE asks for the replace form of the dialog. m_buscar is set only after success, so a failed
  // creation can be tried again.
  if (!dialogo->Create(FALSE, buscar, reemplazar, flags, this)) return;
  m_buscar = dialogo;
}

LRESULT CDrawPropertiesDialog::OnBuscarReemplazar(WPARAM, LPARAM lParam) {
  // The registered message carries the dialog's data in lParam, from which the dialog object is
  // recovered.
  CFindReplaceDialog* dialogo = CFindReplaceDialog::GetNotifier(lParam);
  if (!dialogo) return 0;
  // The closing notice is handled apart from the searches: it stores the texts and options for the
  // next opening and starts no search.
  if (dialogo->IsTerminating()) {
    cad::CadProfile().WriteProfileString(cad::kSectionSettings, kValorBuscar, dialogo->GetFindString());
    cad::CadProfile().WriteProfileString(cad::kSectionSettings, kValorReemplazar, dialogo->GetReplaceString());
    // Whole word and match case are kept; the search always starts downwards.
    cad::CadProfile().WriteProfileInt(cad::kSectionSettings, kValorFlagsBuscar,
                                      int((dialogo->m_fr.Flags & (FR_WHOLEWORD | FR_MATCHCASE)) | FR_DOWN));
    // The dialog is about to delete itself, so the pointer is dropped now and the next
    // BuscarReemplazar creates a new one.
    m_buscar = nullptr;
    return 0;
  }
  // Find next, replace and replace all go through this one call; the flags tell the engine which
  // button was pressed.
  m_motor.CambiaTextoEntidades(dialogo->GetFindString(), dialogo->GetReplaceString(), dialogo->FindNext() != 0,
                               dialogo->ReplaceCurrent() != 0, dialogo->ReplaceAll() != 0,
                               dialogo->MatchWholeWord() != 0, dialogo->MatchCase() != 0);
  return 0;
}
