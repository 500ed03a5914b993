/*
 * Hosts the OstrelaCAD drawing in a scroll view and links it to the network project. Windows
 * messages go down to OstrelaCAD through the sgOn calls, mostly with the view's own processing as
 * well, and OstrelaCAD answers with WM_SG messages. Those about entities are passed to the project
 * only while the schema is the drawing in use, so work on the detail sheet doesn't alter the
 * network. Operations and measurements need only the main sheet. Inicializar has to attach the
 * window before its drawing options are set.
 */
#include "Kelvora/Shell/esquema/Q4cadWndCtrl.h"

#include <cmath>

#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Gdi/DC.h"

IMPLEMENT_DYNCREATE(CQ4cadWndCtrl, CScrollView)

BEGIN_MESSAGE_MAP(CQ4cadWndCtrl, CScrollView)
  ON_WM_SIZE()
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_SETCURSOR()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(WM_SG_PREPARARDC, &CQ4cadWndCtrl::OnPrepararDC)
  ON_MESSAGE(WM_SG_PARAMETROSSCROLL, &CQ4cadWndCtrl::OnParametrosScroll)
  ON_MESSAGE(WM_SG_DIBUJOMODIFICADO, &CQ4cadWndCtrl::OnDibujoModificado)
  ON_MESSAGE(WM_SG_ENTIDADCREADA, &CQ4cadWndCtrl::OnEntidadCreada)
  ON_MESSAGE(WM_SG_ENTIDADDUPLICADA, &CQ4cadWndCtrl::OnEntidadDuplicada)
  ON_MESSAGE(WM_SG_ENTIDADBORRADA, &CQ4cadWndCtrl::OnEntidadBorrada)
  ON_MESSAGE(WM_SG_ENTIDADMODIFICADA, &CQ4cadWndCtrl::OnEntidadModificada)
  ON_MESSAGE(WM_SG_EDITARSELECCION, &CQ4cadWndCtrl::OnEditarSeleccion)
  ON_MESSAGE(WM_SG_CORTAR, &CQ4cadWndCtrl::OnCopiar)
  ON_MESSAGE(WM_SG_COPIAR, &CQ4cadWndCtrl::OnCopiar)
  ON_MESSAGE(WM_SG_PEGAR, &CQ4cadWndCtrl::OnPegar)
  ON_MESSAGE(WM_SG_ENTIDADBAJOCURSOR, &CQ4cadWndCtrl::OnEntidadBajoCursor)
  ON_MESSAGE(WM_SG_INICIOOPERACION, &CQ4cadWndCtrl::OnInicioOperacion)
  ON_MESSAGE(WM_SG_FINOPERACION, &CQ4cadWndCtrl::OnFinOperacion)
  ON_MESSAGE(WM_SG_OPERACIONCANCELADA, &CQ4cadWndCtrl::OnOperacionCancelada)
  ON_MESSAGE(WM_SG_MEDIDA, &CQ4cadWndCtrl::OnMedida)
  ON_MESSAGE(WM_SG_MEDIDAAREA, &CQ4cadWndCtrl::OnMedidaArea)
  ON_UPDATE_COMMAND_UI(ID_INDICADOR_LONGITUD, &CQ4cadWndCtrl::OnUpdateIndicadorLongitud)
  ON_UPDATE_COMMAND_UI(ID_INDICADOR_X, &CQ4cadWndCtrl::OnUpdateIndicadorX)
  ON_UPDATE_COMMAND_UI(ID_INDICADOR_Y, &CQ4cadWndCtrl::OnUpdateIndicadorY)
END_MESSAGE_MAP()

namespace {

// The entity type that stands for network elements: OnEntidadBorrada compares it with the type in
// wParam.
constexpr int kTipoSimbolo = 5;
constexpr int kModoEsquema = 1;
constexpr int kAreaCliente = 1;  // HTCLIENT

// Null until the application, its sheet and the sheet's window all exist, and again once the
// window is gone. Notifications that arrive at such times are dropped by the callers.
CPropSheet* Hoja() {
  CKelvora* aplicacion = DameKelvora();
  return aplicacion && aplicacion->m_pHoja && aplicacion->m_pHoja->m_hWnd ? aplicacion->m_pHoja : nullptr;
}

}  // namespace

// The looser of the two gates: the active page and the drawing mode don't matter, so operations
// and measurements are reported from the detail sheet too.
CProntuario* ProyectoConHoja() { return Hoja() ? DameProyecto() : nullptr; }

CProntuario* ProyectoEnModoEsquema() {
  // In this order: the main window, the schema page active, both modes schema.
  CPropSheet* hoja = Hoja();
  if (!hoja) return nullptr;
  if (hoja->GetActiveIndex() != kPaginaEsquema) return nullptr;
  // The requested and the current mode differ while a switch is under way. Requiring both keeps
  // entities created or deleted during the switch from being taken for the user's edits.
  if (hoja->m_nModoDibujoPedido != kModoEsquema || hoja->m_nModoDibujoActual != kModoEsquema) return nullptr;
  return DameProyecto();
}

int CQ4cadWndCtrl::Inicializar() {
  // Must come first: it hands the window to OstrelaCAD, and the options below are set on that
  // drawing.
  OnInitialUpdate();
  sgSetConfigOpt(1, 1);
  sgSetConfigOpt(2, 1);
  sgModificaGFlag(0x80000, 0);
  sgModificaGFlag(0x2, 1);
  sgModificaGFlag(0x100, 1);   // the vertices tool is the pointer
  sgModificaGFlag(0x8000, 1);  // tooltips shown
  sgModificaFlagHerramienta(24, 1, 1);  // connector
  sgModificaFlagHerramienta(12, 1, 1);  // symbol insertion
  sgModificaGFlag(0x20000, 0);
  sgModificaGFlag(0x40000, 0);
  sgAsignaPropiedadesAutRefEnt(0, 10.0, 1);  // no automatic snaps, 10 pixels, calculation layers only
  // Set last, so the mark is never seen before all the options are in place.
  m_bInicializado = 1;
  return 1;
}

void CQ4cadWndCtrl::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  sgOnInitialUpdate(m_hWnd);
}

void CQ4cadWndCtrl::OnDraw(CDC* dc) { sgOnDraw(dc->GetSafeHdc(), dc->GetSafeHdc()); }

void CQ4cadWndCtrl::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  // The scroll view needs a mapping mode before it can prepare a device context, and a paint may
  // come before OstrelaCAD has given any size. The 100 by 100 stands in until OnParametrosScroll
  // sets the real total.
  if (!m_nMapMode) SetScrollSizes(MM_TEXT, CSize(100, 100));  // until OstrelaCAD reports its sizes
  CScrollView::OnPrepareDC(dc, info);
  // Called after the base class, so OstrelaCAD's settings are applied over the view's scroll
  // origin. The print information is null when the request came through OnPrepararDC.
  sgOnPrepareDC(dc->GetSafeHdc(), dc->GetSafeHdc(), info);
}

void CQ4cadWndCtrl::OnSize(UINT tipo, int cx, int cy) {
  CScrollView::OnSize(tipo, cx, cy);
  sgOnSize(tipo, cx, cy);
}

// OstrelaCAD hears of a bar's move with the position before it; it then follows where the bar went.
void CQ4cadWndCtrl::OnVScroll(UINT codigo, UINT posicion, CScrollBar* barra) {
  // If a move takes the bar from 0 to 40, this call receives 0 and sgOnScroll receives 40, which
  // is why the position is read twice and not kept in a variable.
  sgOnVScroll(codigo, posicion, GetScrollPosition());
  CScrollView::OnVScroll(codigo, posicion, barra);
  sgOnScroll(GetScrollPosition());
}

void CQ4cadWndCtrl::OnHScroll(UINT codigo, UINT posicion, CScrollBar* barra) {
  sgOnHScroll(codigo, posicion, GetScrollPosition());
  CScrollView::OnHScroll(codigo, posicion, barra);
  sgOnScroll(GetScrollPosition());
}

BOOL CQ4cadWndCtrl::OnSetCursor(CWnd*, UINT zona, UINT mensaje) {
  // Inside the client area OstrelaCAD picks the cursor; borders and scroll bars keep the system's.
  // TRUE in both cases ends the processing, so nothing else replaces the cursor.
  if (zona == kAreaCliente) sgOnSetCursor(m_hWnd, 1, mensaje);
  else Default();
  return TRUE;
}

BOOL CQ4cadWndCtrl::OnEraseBkgnd(CDC* dc) { return sgOnEraseBkgnd(dc ? dc->GetSafeHdc() : nullptr); }

// Input is passed to OstrelaCAD here, ahead of the message map. Cases that break go on to the base
// class afterwards; those that return skip it.
LRESULT CQ4cadWndCtrl::WindowProc(UINT mensaje, WPARAM wParam, LPARAM lParam) {
  const UINT flags = UINT(wParam);
  // Unpacked for every message but used only by the cases where the parameters have this meaning.
  // The coordinates are signed, so a drag that leaves the window to the left or above stays
  // negative.
  const CPoint punto(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  const UINT repeticiones = LOWORD(DWORD(lParam)), banderas = HIWORD(DWORD(lParam));
  // A view takes the keyboard when clicked, so Enter and the keys reach the drawing.
  const auto tomarTeclado = [this] {
    if (::GetFocus() != m_hWnd) SetFocus();
  };
  switch (mensaje) {
    // Within a dialog page, Enter, Tab, Escape and the arrows would otherwise be used for moving
    // between controls or closing the dialog.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: tomarTeclado(); sgOnLButtonDown(flags, punto); break;
    case WM_LBUTTONUP: sgOnLButtonUp(flags, punto); break;
    case WM_LBUTTONDBLCLK: sgOnLButtonDblClk(flags, punto); break;
    case WM_MBUTTONDOWN: tomarTeclado(); sgOnMButtonDown(flags, punto); break;
    case WM_MBUTTONUP: sgOnMButtonUp(flags, punto); break;
    case WM_MBUTTONDBLCLK: sgOnMButtonDblClk(flags, punto); return 0;  // no default processing
    case WM_RBUTTONDOWN: tomarTeclado(); sgOnRButtonDown(flags, punto); break;
    case WM_RBUTTONUP: sgOnRButtonUp(flags, punto); break;
    case WM_RBUTTONDBLCLK: sgOnRButtonDblClk(flags, punto); break;
    case WM_MOUSEMOVE: sgOnMouseMove(flags, punto); break;
    // The low word of wParam has the keys held and the high word the signed turn. Windows gives
    // this point in screen coordinates, unlike the client ones of the other mouse messages.
    // Returning at once keeps the view from scrolling as well.
    case WM_MOUSEWHEEL: return sgOnMouseWheel(LOWORD(DWORD(wParam)), GET_WHEEL_DELTA_WPARAM(wParam), punto);
    case WM_CHAR: sgOnChar(flags, repeticiones, banderas); break;
    case WM_KEYDOWN: sgOnKeyDown(flags, repeticiones, banderas); break;
    case WM_KEYUP: sgOnKeyUp(flags, repeticiones, banderas); break;
    default: break;
  }
  return CScrollView::WindowProc(mensaje, wParam, lParam);
}

LRESULT CQ4cadWndCtrl::OnPrepararDC(WPARAM wParam, LPARAM) {
  // FromHandle only wraps the handle for the call; the device context remains the sender's.
  OnPrepareDC(CDC::FromHandle(HDC(wParam)), nullptr);
  return 0;
}

LRESULT CQ4cadWndCtrl::OnParametrosScroll(WPARAM, LPARAM) {
  CSize total;
  CPoint posicion;
  sgDameParametrosScroll(&total, &posicion);
  // The size goes first because the view limits a scroll position to the range it has; against the
  // old, smaller size the new position could be cut short.
  SetScrollSizes(MM_TEXT, total);
  ScrollToPosition(posicion);
  sgOnScroll(GetScrollPosition());  // where the bars could go, which OstrelaCAD then draws from
  return 0;
}

LRESULT CQ4cadWndCtrl::OnDibujoModificado(WPARAM, LPARAM) {
  if (CProntuario* proyecto = ProyectoEnModoEsquema()) proyecto->MarcarProyectoModificado();
  return 0;
}

LRESULT CQ4cadWndCtrl::OnEntidadCreada(WPARAM wParam, LPARAM lParam) {
  if (CProntuario* proyecto = ProyectoEnModoEsquema()) proyecto->CrearElemento(int(wParam), DWORD(lParam));
  return 0;
}

LRESULT CQ4cadWndCtrl::OnEntidadDuplicada(WPARAM, LPARAM) {
  if (CProntuario* proyecto = ProyectoEnModoEsquema()) proyecto->OnEntidadDuplicada();
  return 0;
}

LRESULT CQ4cadWndCtrl::OnEntidadBorrada(WPARAM wParam, LPARAM lParam) {
  CProntuario* proyecto = ProyectoEnModoEsquema();
  if (!proyecto) return 0;
  // Deleting any entity marks the project as modified, but only a symbol, type 5, is passed on for
  // its element to be dealt with. A deleted line, say, stops at the mark.
  proyecto->MarcarProyectoModificado();
  if (wParam == kTipoSimbolo) proyecto->OnEntidadBorrada(DWORD(lParam));
  return 0;
}

LRESULT CQ4cadWndCtrl::OnEntidadModificada(WPARAM, LPARAM lParam) {
  CProntuario* proyecto = ProyectoEnModoEsquema();
  if (!proyecto) return 0;
  proyecto->MarcarProyectoModificado();
  // A moved symbol takes its element's labels with it.
  if (CElemento* elemento = proyecto->BuscarElemento(DWORD(lParam))) elemento->MoverRotulos();
  return 0;
}

LRESULT CQ4cadWndCtrl::OnEditarSeleccion(WPARAM wParam, LPARAM) {
  CProntuario* proyecto = ProyectoEnModoEsquema();
  // Here wParam is the number of selected entities. The page's edit command opens the same editor,
  // with a count it asks for itself.
  if (proyecto && int(wParam) > 0) proyecto->EditarPropiedadesSeleccion(this, int(wParam));
  return 0;
}

// Serves both the copy and the cut message. Nothing is removed here: for a cut, the deletions are
// the drawing's part, and OnEntidadBorrada handles their notices.
LRESULT CQ4cadWndCtrl::OnCopiar(WPARAM, LPARAM) {
  if (CProntuario* proyecto = ProyectoEnModoEsquema()) proyecto->CopiarElementos();
  return 0;
}

LRESULT CQ4cadWndCtrl::OnPegar(WPARAM, LPARAM) {
  if (CProntuario* proyecto = ProyectoEnModoEsquema()) proyecto->PegarElementos();
  return 0;
}

LRESULT CQ4cadWndCtrl::OnEntidadBajoCursor(WPARAM, LPARAM lParam) {
  if (CProntuario* proyecto = ProyectoEnModoEsquema()) proyecto->MostrarInfoElemento(DWORD(lParam));
  return 0;
}

LRESULT CQ4cadWndCtrl::OnInicioOperacion(WPARAM wParam, LPARAM lParam) {
  if (CProntuario* proyecto = ProyectoConHoja()) proyecto->OnInicioOperacion(UINT(wParam), LONG_PTR(lParam));
  // The three operation messages answer 1 even when there is no project to tell, unlike the other
  // notifications, which answer 0.
  return 1;
}

LRESULT CQ4cadWndCtrl::OnFinOperacion(WPARAM wParam, LPARAM) {
  if (CProntuario* proyecto = ProyectoConHoja()) proyecto->OnFinOperacion(UINT(wParam));
  return 1;
}

LRESULT CQ4cadWndCtrl::OnOperacionCancelada(WPARAM wParam, LPARAM) {
  if (CProntuario* proyecto = ProyectoConHoja()) proyecto->OnOperacionCancelada(UINT(wParam));
  return 1;
}

LRESULT CQ4cadWndCtrl::OnMedida(WPARAM, LPARAM) {
  // The message's parameters aren't used. A distance and a calibration both end here, as both
  // start with sgMedir, and the project's calibration mode tells which it was.
  if (CProntuario* proyecto = ProyectoConHoja()) proyecto->OnMedida();
  return 0;
}

LRESULT CQ4cadWndCtrl::OnMedidaArea(WPARAM, LPARAM) {
  if (CProntuario* proyecto = ProyectoConHoja()) proyecto->OnMedidaArea();
  return 0;
}

// The axis indexes a two-value array, so it must be 0 for x or 1 for y.
CString TextoCoordenadaCursor(int eje) {
  double valores[2] = {0, 0};
  sgLeeBuffer(0, valores);
  return nuConvertFltToIntlStr(valores[eje], 0, 0);
}

CString TextoLongitudAngulo(bool conUnidades) {
  double valores[2] = {0, 0};
  // With no reading in the buffer the text is empty, which leaves the pane blank instead of
  // showing a zero length.
  if (!sgLeeBuffer(7, valores)) return CString();
  // The buffer has the length first and the angle second, in radians: an angle of pi / 2 becomes
  // 90 degrees after the ">" separator.
  const double grados = valores[1] * 180.0 / M_PI;
  if (!conUnidades) return nuConvertFltToIntlStr(valores[0], 0, 0) + ">" + nuConvertFltToIntlStr(grados, 1, 2);
  return cuCadena(valores[0], "Longitud", 1, 3, -1) + ">" + nuConvertFltToIntlStr(grados, 1, 2) + "°";
}

void CQ4cadWndCtrl::OnUpdateIndicadorLongitud(CCmdUI* ui) {
  ui->SetText(TextoLongitudAngulo(false));
  ui->Enable(TRUE);
}

void CQ4cadWndCtrl::OnUpdateIndicadorX(CCmdUI* ui) {
  ui->SetText(TextoCoordenadaCursor(0));
  ui->Enable(TRUE);
}

void CQ4cadWndCtrl::OnUpdateIndicadorY(CCmdUI* ui) {
  ui->SetText(TextoCoordenadaCursor(1));
  ui->Enable(TRUE);
}
