#include "Kelvora/Shell/hoja/PropSheet.h"

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/hoja/EstadoDescarga.h"
#include "Kelvora/Shell/hoja/PasosInicio.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/SystemMetrics.h"

#include <filesystem>

namespace {

constexpr int kAnchoBarra = 100;
constexpr int kAnchoIconos = 32;
constexpr UINT kPeriodoInicio = 10;  // ms

// Something at the path, or a path the system cannot look at (a name too long, a folder not to be
// entered): the open then says why it cannot read it. Only a path that names nothing (a missing
// file, a dangling link) is none.
bool AlgoEnRuta(const CString& ruta) {
  std::error_code error;
  return std::filesystem::exists(kv::NativePath(ruta), error) || error;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPropSheet, CMFCPropertySheet)
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_KICKIDLE, &CPropSheet::OnKickIdle)
  ON_MESSAGE(WM_MODO_DIBUJO_PEDIDO, &CPropSheet::OnModoDibujoPedido)
END_MESSAGE_MAP()

CPropSheet::CPropSheet(LPCTSTR titulo, CWnd* padre, UINT paginaInicial)
    : CMFCPropertySheet(titulo, padre, paginaInicial),
      m_pagGeneral(IDD_PAGINA_GENERAL),
      m_pagDetalle(IDD_PAGINA_DETALLE),
      m_pagCatalogo(IDD_PAGINA_CATALOGO) {
  SetLook(PropSheetLook_OutlookBar, kAnchoBarra);
  SetIconsList(IDB_ICONOS_PAGINAS, kAnchoIconos);
  for (CMFCPropertyPage* pagina : std::initializer_list<CMFCPropertyPage*>{
           &m_pagGeneral, &m_pagEsquema, &m_pagDetalle, &m_pagVista3D, &m_pagListado, &m_pagCatalogo, &m_pagAbout})
    AddPage(pagina);
}

CPropSheet::~CPropSheet() {
  DameControlDocumentos().ReleaseDispatch();  // the control goes with the window that holds it
  if (CKelvora* aplicacion = DameKelvora()) {
    ucLimpiarBase(aplicacion->m_lstConfBajantes);
    ucLimpiarBase(aplicacion->m_lstBasesPreciosUser);
    aplicacion->m_listaPrecios.LimpiarListaPrecios();
  }
}

BOOL CPropSheet::PreCreateWindow(CREATESTRUCT& cs) {
  // A resizable captioned window with a system menu and the minimize and maximize boxes.
  cs.style |= WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CAPTION | WS_SYSMENU;
  return CMFCPropertySheet::PreCreateWindow(cs);
}

BOOL CPropSheet::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  if (id == IDCANCEL && code == CN_COMMAND && !handlerInfo) {
    CKelvora* aplicacion = DameKelvora();
    CProntuario* proyecto = DameProyecto();
    if (aplicacion && proyecto && !proyecto->GuardarModificado(aplicacion->m_strArchivo, GetActivePage())) return TRUE;
  }
  return CMFCPropertySheet::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CrearControlDocumentos(CWnd* hoja) {
  (void)hoja;  // the control draws nothing: it needs no window of the sheet
  if (DameControlDocumentos().Create()) return TRUE;
  AfxMessageBox(AfxFormatString1(IDS_NO_CARGA_CONTROL, kv::LoadModuleString(IDS_OSTRELADOC)));
  return FALSE;
}

BOOL CPropSheet::OnInitDialog() {
  CKelvora& aplicacion = *DameKelvora();
  CRect ventana;
  GetWindowRect(&ventana);
  SetWindowPos(nullptr, 0, 0, ventana.Width(), ventana.Height() + GetSystemMetrics(SM_CYMENU),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!CrearControlDocumentos(this)) return FALSE;
  if (!aplicacion.CrearListaImagenes()) return FALSE;
  sgOnCreateMainFrame(m_hWnd);
  sgCreaBarraPropiedades(m_hWnd, 0);
  aplicacion.CargarBases();
  aplicacion.m_pProntuario->AsignarModelosPorDefecto();

  const kv::Profile& perfil = DamePerfilPrograma();
  if (aplicacion.m_strArchivo.IsEmpty())
    aplicacion.m_strArchivo = perfil.GetProfileString(kSeccionPerfil, kPerfilArchivo, "");
  aplicacion.m_strCSS = perfil.GetProfileString(kSeccionPerfil, kPerfilCSS, "Segoe - Office");
  aplicacion.m_nAutoUpdate = int(perfil.GetProfileInt(kSeccionPerfil, kPerfilAutoUpdate, 1));
  if (!AlgoEnRuta(aplicacion.m_strArchivo)) aplicacion.m_strArchivo.Empty();
  // A file that cannot be read leaves a new project without a name, which a save cannot put over it.
  const bool noLeido = !aplicacion.m_strArchivo.IsEmpty() && !aplicacion.m_pProntuario->Abrir(aplicacion.m_strArchivo, 0);
  if (noLeido) aplicacion.m_strArchivo.Empty();

  const BOOL resultado = CMFCPropertySheet::OnInitDialog();
  // The general page may have shown the name before the reading failed.
  if (CPropertyPage* general = GetPage(kPaginaGeneral); noLeido && general && general->GetSafeHwnd())
    general->UpdateData(FALSE);
  aplicacion.m_pProntuario->m_bModificado = 0;
  SetTimer(kTimerInicio, kPeriodoInicio);
  if (CWnd* aceptar = GetDlgItem(IDOK)) {
    aceptar->ShowWindow(SW_HIDE);
    // Disabled too, or Enter would press it and end the program without the save question.
    aceptar->EnableWindow(FALSE);
  }
  if (CWnd* cerrar = GetDlgItem(IDCANCEL)) cerrar->SetWindowText(kv::LoadModuleString(IDS_CERRAR));
  if (aplicacion.m_strArchivo.IsEmpty()) aplicacion.m_pProntuario->NuevoDocumento();

  CRect marco, cliente, boton;
  GetWindowRect(&marco);
  m_sizeMinimo = marco.Size();
  GetClientRect(&cliente);
  GetTabControl()->GetWindowRect(&marco);
  m_nAltoReservado = cliente.Height() - marco.Height();
  GetDlgItem(IDCANCEL)->GetWindowRect(&boton);
  ScreenToClient(&boton);
  m_nMargenBoton = cliente.bottom - boton.bottom;
  m_bDisposicionPendiente = 0;
  AjustarDisposicion();
  nuAjustarEtiquetas(this);
  return resultado;
}

void CPropSheet::AjustarDisposicion() {
  CWnd* barra = GetTabControl();
  CWnd* cerrar = GetDlgItem(IDCANCEL);
  if (!barra || !cerrar) return;
  CRect cliente, rectBarra, rectBoton;
  GetClientRect(&cliente);
  barra->GetWindowRect(&rectBarra);
  ScreenToClient(&rectBarra);
  const int alto = cliente.Height() - m_nAltoReservado;
  barra->SetWindowPos(nullptr, 0, 0, rectBarra.Width(), alto, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (GetKeyState(VK_CONTROL) < 0) return;  // the pages and the button follow on the next size without Ctrl
  cerrar->GetWindowRect(&rectBoton);
  cerrar->SetWindowPos(nullptr, cliente.right - m_nMargenBoton - rectBoton.Width(),
                       cliente.bottom - m_nMargenBoton - rectBoton.Height(), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* pagina = GetPage(i);
    if (!pagina->m_hWnd) continue;
    // As wide as the client area beside the bar: the General page's banner and tabs need it all.
    pagina->SetWindowPos(nullptr, 0, 0, cliente.Width() - rectBarra.Width() - m_nMargenBoton, alto,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

namespace {

// The wheel turns what is under the pointer, not what has the focus. A message already bound
// there goes on as it is, so the widget's own scrolling still runs.
bool RedirigirRueda(const MSG& msg) {
  POINT puntero;
  if (!GetCursorPos(&puntero)) return false;
  const HWND debajo = WindowFromPoint(puntero);
  if (!debajo || debajo == msg.hwnd) return false;
  ::SendMessage(debajo, WM_MOUSEWHEEL, msg.wParam, msg.lParam);
  return true;
}

// The pointer is over the drawing's window.
bool PunteroSobre(const CWnd& ventana) {
  POINT puntero;
  return ventana.m_hWnd && GetCursorPos(&puntero) && WindowFromPoint(puntero) == ventana.m_hWnd;
}

}  // namespace

BOOL CPropSheet::PreTranslateMessage(MSG* msg) {
  if (RetenidoPorDescarga(*msg)) return TRUE;
  if (msg->message == WM_MOUSEWHEEL && RedirigirRueda(*msg)) return TRUE;
  if (msg->message == WM_KEYDOWN && PunteroSobre(m_pagEsquema.m_ctrlCad) && m_pagEsquema.PreTranslateMessage(msg))
    return TRUE;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return TRUE;  // Escape never closes the program
  return CMFCPropertySheet::PreTranslateMessage(msg);
}

void CPropSheet::OnTimer(UINT_PTR id) {
  if (id == kTimerInicio) {
    KillTimer(kTimerInicio);  // first: a step's message box runs the loop, and the timer must not come again
    const CPasosInicio& pasos = PasosInicio();
    const BOOL actualizando = pasos.comprobarActualizacion && pasos.comprobarActualizacion(*this);
    if (!actualizando && pasos.actualizarPrecios) pasos.actualizarPrecios();
  }
  CMFCPropertySheet::OnTimer(id);
}

void CPropSheet::OnSize(UINT tipo, int cx, int cy) {
  CMFCPropertySheet::OnSize(tipo, cx, cy);
  if (!m_bDisposicionPendiente) AjustarDisposicion();
}

void CPropSheet::OnDestroy() {
  if (CProntuario* proyecto = DameProyecto()) proyecto->AsignaCuadroIncidencias(nullptr);
  CMFCPropertySheet::OnDestroy();
}

LRESULT CPropSheet::OnKickIdle(WPARAM wParam, LPARAM lParam) {
  if (CPropertyPage* pagina = GetActivePage(); pagina && pagina->m_hWnd) pagina->SendMessage(WM_KICKIDLE, wParam, lParam);
  return 0;
}

LRESULT CPropSheet::OnModoDibujoPedido(WPARAM wParam, LPARAM) {
  m_nModoDibujoAvisado = int(wParam);
  return 0;
}

void CPropSheet::OnGetMinMaxInfo(MINMAXINFO* info) {
  CMFCPropertySheet::OnGetMinMaxInfo(info);
  if (!m_bDisposicionPendiente) info->ptMinTrackSize = POINT{m_sizeMinimo.cx, m_sizeMinimo.cy};
}
