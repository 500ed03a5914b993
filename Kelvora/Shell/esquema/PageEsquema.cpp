/*
 * Runs the drawing page, one window that serves both the schema and the detail sheet. The property
 * sheet holds the mode requested and the mode in use; on activation the page shows the matching
 * tool bar and view, and on leaving it saves the zoom window in the project for that mode. Keys go
 * first to the accelerators, then to the CAD, then to the base page, and commands the page does
 * not handle are routed outside it. The schema bar's drop-downs depend on the project's grid and
 * pipe length, so the bar is reloaded when either changes. Project and sheet can both be missing,
 * and the code tests for that.
 */
#include "Kelvora/Shell/esquema/PageEsquema.h"

#include <algorithm>
#include <iterator>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/esquema/ComandosEsquema.h"
#include "Kelvora/Shell/hoja/PropSheet.h"
#include "Kelvora/Shell/res/Paginas.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CPageEsquema, CPropertyPage)

BEGIN_MESSAGE_MAP(CPageEsquema, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(WM_INITMENUPOPUP, &CPageEsquema::OnInitMenuPopup)
  ON_MESSAGE(WM_KICKIDLE, &CPageEsquema::OnKickIdle)
  ON_COMMAND(ID_GUARDAR, &CPageEsquema::OnGuardar)
  ON_UPDATE_COMMAND_UI(ID_GUARDAR, &CPageEsquema::OnUpdateGuardar)
  ON_COMMAND(ID_PLANTILLA_FONDO, &CPageEsquema::OnPlantillaFondo)
  ON_COMMAND(ID_DESHACER, &CPageEsquema::OnDeshacer)
  ON_UPDATE_COMMAND_UI(ID_DESHACER, &CPageEsquema::OnUpdateDeshacer)
  ON_COMMAND(ID_REHACER, &CPageEsquema::OnRehacer)
  ON_UPDATE_COMMAND_UI(ID_REHACER, &CPageEsquema::OnUpdateRehacer)
  ON_COMMAND(ID_EDITAR, &CPageEsquema::OnEditar)
  ON_UPDATE_COMMAND_UI(ID_EDITAR, &CPageEsquema::OnUpdateConSeleccion)
  ON_COMMAND(ID_COPIAR, &CPageEsquema::OnCopiar)
  ON_UPDATE_COMMAND_UI(ID_COPIAR, &CPageEsquema::OnUpdateCopiar)
  ON_COMMAND(ID_CORTAR, &CPageEsquema::OnCortar)
  ON_UPDATE_COMMAND_UI(ID_CORTAR, &CPageEsquema::OnUpdateCortar)
  ON_COMMAND(ID_PEGAR, &CPageEsquema::OnPegar)
  ON_UPDATE_COMMAND_UI(ID_PEGAR, &CPageEsquema::OnUpdatePegar)
  ON_COMMAND(ID_SELECCIONAR_TODO, &CPageEsquema::OnSeleccionarTodo)
  ON_UPDATE_COMMAND_UI(ID_SELECCIONAR_TODO, &CPageEsquema::OnUpdateSeleccionarTodo)
  ON_COMMAND(ID_ROTAR, &CPageEsquema::OnRotar)
  ON_UPDATE_COMMAND_UI(ID_ROTAR, &CPageEsquema::OnUpdateConSeleccion)
  ON_COMMAND(ID_VOLTEAR, &CPageEsquema::OnVoltear)
  ON_UPDATE_COMMAND_UI(ID_VOLTEAR, &CPageEsquema::OnUpdateConSeleccion)
  ON_UPDATE_COMMAND_UI(ID_SIN_USO, &CPageEsquema::OnUpdateSinUso)
  ON_COMMAND(ID_ELIMINAR, &CPageEsquema::OnEliminar)
  ON_UPDATE_COMMAND_UI(ID_ELIMINAR, &CPageEsquema::OnUpdateConSeleccion)
  ON_COMMAND(ID_CALCULAR, &CPageEsquema::OnCalcular)
  ON_COMMAND_RANGE(ID_ROTULACION_REDUCIDA, ID_ROTULACION_COMPLETA, &CPageEsquema::OnRotulacion)
  ON_UPDATE_COMMAND_UI_RANGE(ID_ROTULACION_REDUCIDA, ID_ROTULACION_COMPLETA, &CPageEsquema::OnUpdateRotulacion)
  ON_COMMAND(ID_CONFIGURAR_ROTULACION, &CPageEsquema::OnConfigurarRotulacion)
  ON_COMMAND(ID_CONFIGURAR_ENTRAMADO, &CPageEsquema::OnConfigurarEntramado)
  ON_COMMAND(ID_CONFIGURAR_TABLA, &CPageEsquema::OnConfigurarTabla)
  ON_COMMAND(ID_VER_REJILLA, &CPageEsquema::OnVerRejilla)
  ON_UPDATE_COMMAND_UI(ID_VER_REJILLA, &CPageEsquema::OnUpdateVerRejilla)
  ON_COMMAND_RANGE(ID_CUADRICULA_METRO, ID_CUADRICULA_MEDIO_METRO, &CPageEsquema::OnCuadricula)
  ON_UPDATE_COMMAND_UI_RANGE(ID_CUADRICULA_METRO, ID_CUADRICULA_MEDIO_METRO, &CPageEsquema::OnUpdateCuadricula)
  ON_COMMAND(ID_VER_PLANTILLA, &CPageEsquema::OnVerPlantilla)
  ON_UPDATE_COMMAND_UI(ID_VER_PLANTILLA, &CPageEsquema::OnUpdateVerPlantilla)
  ON_COMMAND(ID_ELIMINAR_PLANTILLA, &CPageEsquema::OnEliminarPlantilla)
  ON_UPDATE_COMMAND_UI(ID_ELIMINAR_PLANTILLA, &CPageEsquema::OnUpdateConPlantilla)
  ON_COMMAND(ID_CALIBRAR_PLANTILLA, &CPageEsquema::OnCalibrarPlantilla)
  ON_UPDATE_COMMAND_UI(ID_CALIBRAR_PLANTILLA, &CPageEsquema::OnUpdateConPlantilla)
  ON_COMMAND(ID_GIRAR_PLANTILLA, &CPageEsquema::OnGirarPlantilla)
  ON_UPDATE_COMMAND_UI(ID_GIRAR_PLANTILLA, &CPageEsquema::OnUpdateConPlantilla)
  ON_COMMAND_RANGE(ID_AUMENTAR_BRILLO, ID_REDUCIR_BRILLO, &CPageEsquema::OnBrilloPlantilla)
  ON_UPDATE_COMMAND_UI_RANGE(ID_AUMENTAR_BRILLO, ID_REDUCIR_BRILLO, &CPageEsquema::OnUpdateConPlantilla)
  ON_COMMAND_RANGE(ID_MOVER_PLANTILLA_DERECHA, ID_MOVER_PLANTILLA_ABAJO, &CPageEsquema::OnMoverPlantilla)
  ON_COMMAND(ID_MEDIR_DISTANCIA, &CPageEsquema::OnMedirDistancia)
  ON_COMMAND(ID_MEDIR_AREA, &CPageEsquema::OnMedirArea)
  ON_COMMAND(ID_ETIQUETA, &CPageEsquema::OnEtiqueta)
  ON_UPDATE_COMMAND_UI(ID_ETIQUETA, &CPageEsquema::OnUpdateEtiqueta)
  ON_COMMAND(ID_PUNTERO, &CPageEsquema::OnPuntero)
  ON_UPDATE_COMMAND_UI(ID_PUNTERO, &CPageEsquema::OnUpdatePuntero)
  ON_COMMAND(ID_ZOOM_TODO, &CPageEsquema::OnZoomTodo)
  ON_COMMAND(ID_ZOOM_VENTANA, &CPageEsquema::OnZoomVentana)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_VENTANA, &CPageEsquema::OnUpdateZoomVentana)
  ON_COMMAND(ID_ZOOM_PREVIO, &CPageEsquema::OnZoomPrevio)
  ON_COMMAND(ID_ENCUADRE, &CPageEsquema::OnEncuadre)
  ON_UPDATE_COMMAND_UI(ID_ENCUADRE, &CPageEsquema::OnUpdateEncuadre)
  ON_COMMAND(ID_VER_TOOLTIPS, &CPageEsquema::OnVerTooltips)
  ON_UPDATE_COMMAND_UI(ID_VER_TOOLTIPS, &CPageEsquema::OnUpdateVerTooltips)
  ON_COMMAND(ID_VER_AVISOS, &CPageEsquema::OnVerAvisos)
  ON_UPDATE_COMMAND_UI(ID_VER_AVISOS, &CPageEsquema::OnUpdateVerAvisos)
  ON_COMMAND(ID_VISTA_IMPRESION, &CPageEsquema::OnVistaImpresion)
  ON_UPDATE_COMMAND_UI(ID_VISTA_IMPRESION, &CPageEsquema::OnUpdateVistaImpresion)
  ON_UPDATE_COMMAND_UI(ID_INDICADOR_LONGITUD, &CPageEsquema::OnUpdateIndicadorLongitud)
  ON_UPDATE_COMMAND_UI(ID_INDICADOR_X, &CPageEsquema::OnUpdateIndicadorX)
  ON_UPDATE_COMMAND_UI(ID_INDICADOR_Y, &CPageEsquema::OnUpdateIndicadorY)
END_MESSAGE_MAP()

namespace {

// Values of the sheet's m_nModoDibujoPedido and m_nModoDibujoActual, which choose the tool bar,
// the pens and the saved view.
constexpr int kModoEsquema = 1, kModoDetalle = 2;
constexpr int kAnchoLongitud = 120, kAnchoCoordenada = 80;
// The order fixes the pane numbers 0 to 3 that RecolocarControles uses; the first, ID_SEPARATOR,
// is the pane that stretches.
constexpr UINT kIndicadores[] = {ID_SEPARATOR, ID_INDICADOR_LONGITUD, ID_INDICADOR_X, ID_INDICADOR_Y};
constexpr int kTamanoImagen = 32;
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Null when the page's parent is not a CPropSheet, so callers test the result and fall back to the
// schema mode.
CPropSheet* Hoja(const CPropertyPage& pagina) { return dynamic_cast<CPropSheet*>(pagina.GetSheet()); }

// A command's short name: its string after the line break.
CString NombreCorto(UINT comando) {
  // A command without a string gives an empty name. "Gira la selección\nRotar" gives "Rotar", and
  // a string with no line break is returned whole.
  const CString cadena(kv::LoadModuleString(comando) ? kv::LoadModuleString(comando) : "");
  const int salto = cadena.Find('\n');
  return salto < 0 ? cadena : cadena.Mid(salto + 1);
}

// The head of a command's family in the drop-down menus, whose picture its members share.
UINT CabezaFamilia(UINT comando) {
  struct Familia {
    UINT primero, ultimo;
  };
  // Both limits are inclusive and the ranges do not overlap: 34047 gives 34041, and 34085 gives
  // 34084, not 34081. They repeat the ids of the menu tables in ComandosEsquema.cpp and must be
  // kept in step with them.
  constexpr Familia kFamilias[] = {
      {34031, 34039}, {34061, 34066}, {34041, 34049}, {34071, 34072}, {34084, 34085}, {34081, 34083}};
  for (const Familia& f : kFamilias)
    if (comando >= f.primero && comando <= f.ultimo) return f.primero;
  return comando;
}

}  // namespace

// Picture number of a command, or -1 when it has none. The command itself is tried before its
// family's head, so ID_TUBERIA_45 finds its own picture, 25, while 34033 is not in the strip and
// takes that of 34031, which is 5.
int ImagenComandoEsquema(UINT comando) {
  const std::span<const UINT> comandos = esquema::ComandosConImagen();
  for (const UINT buscado : {comando, CabezaFamilia(comando)}) {
    const auto it = std::find(comandos.begin(), comandos.end(), buscado);
    if (it != comandos.end()) return int(it - comandos.begin());
  }
  return -1;
}

// The accelerator table lives as long as the page object, not its window: it is made here, used by
// PreTranslateMessage and freed in the destructor.
CPageEsquema::CPageEsquema() : CMFCPropertyPage(IDD_PAGINA_ESQUEMA) {
  const std::span<const ACCEL> teclas = esquema::Aceleradores();
  m_hAceleradores = CreateAcceleratorTable(teclas.data(), int(teclas.size()));
}

CPageEsquema::~CPageEsquema() { DestroyAcceleratorTable(m_hAceleradores); }

// Ties m_ctrlCad to the dialog's control. The base OnInitDialog triggers this exchange, so the
// control has no window before that call returns.
void CPageEsquema::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kIdVentanaCad, m_ctrlCad);
}

BOOL CPageEsquema::OnInitDialog() {
  CProntuario* proyecto = DameProyecto();
  // Read before any set-up, because the calls that follow can mark the project as modified; the
  // value is put back at the end.
  const int modificado = proyecto ? proyecto->m_bModificado : 0;
  CMFCPropertyPage::OnInitDialog();
  m_ctrlCad.Inicializar();

  const auto png = kv::FindEmbedded(ModuloPrograma().Name(), "res/images/112.png");
  // Both bars draw from this one list, so it must be filled before they are loaded. If the strip
  // is not found the list stays empty and the bars are still created.
  m_imagenes.Create(kTamanoImagen, kTamanoImagen, ILC_COLOR32 | ILC_MASK, 0, 0);
  if (!png.empty()) m_imagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kMagenta);
  // Both bars are created visible; OnSetActive then shows the one for the requested mode and hides
  // the other.
  for (auto [barra, id] : {std::pair{&m_barEsquema, UINT(IDR_BARRA_ESQUEMA)}, {&m_barDetalle, UINT(IDR_BARRA_DETALLE)}}) {
    barra->CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, CRect(), id);
    barra->SetOwner(this);
  }
  CargarBarraEsquema();
  m_barEstado.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR);
  m_barEstado.SetOwner(this);
  m_barEstado.SetIndicators(kIndicadores, int(std::size(kIndicadores)));
  m_barDetalle.LoadToolBar(esquema::BarraDetalle(), &m_imagenes);
  // The picture comes from the command's place in the strip, not from the button's place in the
  // bar: ID_ZOOM_TODO is button 6 here but picture 16. Separators have id 0 and are skipped.
  for (int i = 0; i < m_barDetalle.GetCount(); ++i)
    if (m_barDetalle.GetItemID(i))
      m_barDetalle.SetButtonInfo(i, m_barDetalle.GetItemID(i), TBBS_BUTTON, ImagenComandoEsquema(m_barDetalle.GetItemID(i)));
  RecolocarControles();

  // Print pens: colour index, width in millimetres, print colour.
  sgSetPlumilla(5, 0.18, 5);
  sgSetPlumilla(246, 0.18, 7);
  sgSetPlumilla(247, 0.35, 7);
  sgSetPlumilla(248, 0.5, 7);
  sgSetPlumilla(249, 0.7, 7);
  sgSetPlumilla(254, 0.18, 254);

  // The set-up's notifications do not make the project modified.
  if (proyecto) {
    // A project that was already modified when the page opened also loses its calculated mark.
    proyecto->m_bModificado = modificado;
    if (modificado) proyecto->m_bCalculado = 0;
  }
  nuAjustarEtiquetas(this);
  return TRUE;
}

// Loads the schema bar from its template, which puts the original commands back on buttons that
// MostrarComandoEnBoton had changed, then gives each button its picture and reattaches the
// drop-downs.
void CPageEsquema::CargarBarraEsquema() {
  m_barEsquema.LoadToolBar(esquema::BarraEsquema(), &m_imagenes);
  for (int i = 0; i < m_barEsquema.GetCount(); ++i)
    if (const UINT id = m_barEsquema.GetItemID(i))
      m_barEsquema.SetButtonInfo(i, id, TBBS_BUTTON, ImagenComandoEsquema(id));
  // Called directly with the bar's own id, since the handler ignores any other.
  OnResetToolbar(IDR_BARRA_ESQUEMA, 0);
}

// Attaches the drop-down menus to the schema bar. The menu resource is loaded on the first call
// and kept, because the buttons hold handles to its sub-menus.
LRESULT CPageEsquema::OnResetToolbar(WPARAM wParam, LPARAM) {
  if (wParam != IDR_BARRA_ESQUEMA) return 0;
  if (!m_menuDesplegables.m_hMenu) m_menuDesplegables.LoadMenu(IDR_MENU_DESPLEGABLES);
  const CProntuario* proyecto = DameProyecto();
  // Fine grid and pipe length choose one of four pipe menus: a fine grid with m_nTipoLongTub at 1
  // gives position 10, kMenuTuberiaC05T6. Without a project the grid counts as coarse and the
  // pipes as short, position 11.
  const bool media = proyecto && (proyecto->m_nFlags & kFlagRejillaFina);
  const bool cortas = !proyecto || proyecto->m_nTipoLongTub == 0;
  const int menuTuberias = media ? (cortas ? kMenuTuberiaC05T4 : kMenuTuberiaC05T6)
                                 : (cortas ? kMenuTuberiaC1T4 : kMenuTuberiaC1T6);
  const std::pair<UINT, int> kDesplegables[] = {
      {ID_PLANTILLA_FONDO, kMenuPlantilla}, {ID_TUBERIA, menuTuberias}, {ID_CAMBIO_NIVEL, 2},
      {ID_ACCESORIO, 3}, {ID_COMPONENTE, 4}, {ID_VALVULA, 5}, {ID_BAJANTE, 6}, {ID_APARATO, 7},
      {ID_ZOOM_TODO, kMenuHerramientas}};
  // Buttons are found by their present command, so this relies on the bar having just been loaded:
  // a pipe button still showing ID_TUBERIA_45 would not be found as ID_TUBERIA. A missing button
  // or sub-menu is passed over.
  for (const auto& [comando, submenu] : kDesplegables) {
    const int boton = m_barEsquema.CommandToIndex(comando);
    if (CMenu* menu = m_menuDesplegables.GetSubMenu(submenu); boton >= 0 && menu)
      m_barEsquema.SetButtonMenu(boton, menu->m_hMenu);
  }
  return 0;
}

// Only a button with a drop-down takes on another command; a plain one is left alone. The style is
// read back and passed on so that only the command and picture change.
void CPageEsquema::MostrarComandoEnBoton(int boton, UINT comando) {
  if (!m_barEsquema.m_hWnd || !m_barEsquema.GetButtonMenu(boton)) return;
  m_barEsquema.SetButtonInfo(boton, comando, m_barEsquema.GetButtonStyle(boton), ImagenComandoEsquema(comando));
}

// The command is remembered for the context menu's repeat item even when the button cannot show
// it.
void CPageEsquema::AsignarBotonDesplegable(int boton, UINT comando) {
  m_nUltimoComando = int(comando);
  MostrarComandoEnBoton(boton, comando);
}

// Reloads the schema bar only when the grid or pipe length differs from what it was last loaded
// for; a reload on every call would undo the commands the user's choices had put on the buttons.
// The result is 1 in every case.
int CPageEsquema::ActualizarBarraHerramientas() {
  const CProntuario* proyecto = DameProyecto();
  if (!proyecto || !m_barEsquema.m_hWnd) return 1;
  const int media = (proyecto->m_nFlags & kFlagRejillaFina) ? 1 : 0;
  const int cortas = proyecto->m_nTipoLongTub == 0 ? 1 : 0;
  if (media != m_nMediaCuadriculaBarra || cortas != m_nTuberiasCortasBarra) {
    CargarBarraEsquema();
    m_nMediaCuadriculaBarra = media;
    m_nTuberiasCortasBarra = cortas;
  }
  return 1;
}

void CPageEsquema::RecolocarControles() {
  // WM_SIZE can arrive while the dialog is still being created, before the bars and the CAD window
  // exist.
  if (!m_barEsquema.m_hWnd || !m_ctrlCad.m_hWnd) return;
  CRect cliente;
  GetClientRect(&cliente);
  const int altoEsquema = m_barEsquema.CalcFixedLayout(FALSE, TRUE).cy;
  const int altoDetalle = m_barDetalle.CalcFixedLayout(FALSE, TRUE).cy;
  const int altoEstado = m_barEstado.CalcFixedLayout(FALSE, TRUE).cy;
  // The two tool bars get the same place at the top because only one is shown at a time; the
  // drawing starts below the schema bar's height in both modes.
  m_barEsquema.MoveWindow(cliente.left, cliente.top, cliente.Width(), altoEsquema);
  m_barDetalle.MoveWindow(cliente.left, cliente.top, cliente.Width(), altoDetalle);
  m_barEstado.MoveWindow(cliente.left, cliente.bottom - altoEstado, cliente.Width(), altoEstado);
  m_barEstado.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 0);
  m_barEstado.SetPaneInfo(1, ID_INDICADOR_LONGITUD, SBPS_NORMAL, kAnchoLongitud);
  m_barEstado.SetPaneInfo(2, ID_INDICADOR_X, SBPS_NORMAL, kAnchoCoordenada);
  m_barEstado.SetPaneInfo(3, ID_INDICADOR_Y, SBPS_NORMAL, kAnchoCoordenada);
  const int arriba = cliente.top + altoEsquema;
  // Two pixels stay free above the status bar. With a client height of 600, a tool bar of 40 and a
  // status bar of 20, the drawing is 538 high.
  m_ctrlCad.MoveWindow(cliente.left, arriba, cliente.Width(), cliente.bottom - altoEstado - arriba - 2);
}

void CPageEsquema::OnSize(UINT tipo, int cx, int cy) {
  CMFCPropertyPage::OnSize(tipo, cx, cy);
  RecolocarControles();
}

// Sets up the page for the mode the sheet asked for, or for the schema without a sheet. The bars
// are switched even when there is no project.
BOOL CPageEsquema::OnSetActive() {
  CPropSheet* hoja = Hoja(*this);
  CProntuario* proyecto = DameProyecto();
  const int pedido = hoja ? hoja->m_nModoDibujoPedido : kModoEsquema;
  if (m_barEsquema.m_hWnd) m_barEsquema.ShowWindow(pedido == kModoEsquema ? SW_SHOW : SW_HIDE);
  if (m_barDetalle.m_hWnd) m_barDetalle.ShowWindow(pedido == kModoDetalle ? SW_SHOW : SW_HIDE);
  if (pedido == kModoEsquema) {
    sgModificaGFlag(0x200000, 0);
    sgModificaGFlag(0x400000, 1);
    if (m_ctrlCad.m_hWnd) m_ctrlCad.SetFocus();
    if (proyecto) {
      proyecto->AsignarPlumillas(&pedido);
      proyecto->ActivarVistaEsquema(&pedido);
      // The window saved by OnKillActive is restored after the schema view is activated, and only
      // if one was really stored; otherwise the view stays as the activation left it.
      if (const CRegistroVista& vista = proyecto->m_vistaEsquema; vista.m_bValida) {
        sgZoom(1);
        sgZoomVentana(vista.m_dVentana[0], vista.m_dVentana[1], vista.m_dVentana[2], vista.m_dVentana[3]);
      }
      proyecto->AsegurarCuadroIncidencias();
    }
    // Picks up a grid or pipe length that changed since the bar was last loaded.
    ActualizarBarraHerramientas();
  } else if (pedido == kModoDetalle) {
    if (proyecto) proyecto->AsignarPlumillas(&pedido);
    ActivarVistaDetalle();
  }
  // A request counts for one activation: the next one shows the schema unless the detail is asked
  // for again.
  if (hoja) hoja->m_nModoDibujoPedido = kModoEsquema;
  return CMFCPropertyPage::OnSetActive();
}

BOOL CPageEsquema::OnKillActive() {
  CPropSheet* hoja = Hoja(*this);
  CProntuario* proyecto = DameProyecto();
  if (hoja && proyecto) {
    // The zoom is stored under the mode being left, so schema and detail each keep their own
    // window. This must be read before m_nModoDibujoActual is reset below.
    CRegistroVista& vista = hoja->m_nModoDibujoActual == kModoDetalle ? proyecto->m_vistaDetalle : proyecto->m_vistaEsquema;
    double* v = vista.m_dVentana;
    // The record is marked valid only when the rectangle could be read; a failure leaves the
    // earlier mark as it was.
    if (sgGetCurrentZoomRect(&v[0], &v[1], &v[2], &v[3])) vista.m_bValida = 1;
    if (hoja->m_nModoDibujoActual == kModoEsquema && proyecto->m_bCuadroIncidencias)
      if (CCuadroIncidencias* cuadro = proyecto->DameCuadroIncidencias()) cuadro->Mostrar(FALSE);
  }
  if (hoja) hoja->m_nModoDibujoActual = kModoEsquema;
  return CMFCPropertyPage::OnKillActive();
}

BOOL CPageEsquema::PreTranslateMessage(MSG* msg) {
  // Accelerators come first so that Ctrl with an arrow or a keypad sign runs its command; the same
  // keys alone fall through to the CAD below.
  if (m_hAceleradores && TranslateAccelerator(m_hWnd, m_hAceleradores, msg)) return TRUE;
  if (msg->message == WM_KEYDOWN) {
    const UINT tecla = UINT(msg->wParam);
    // Escape goes to the CAD as character 27, and returning TRUE keeps it from the dialog
    // handling, where it would act as Cancel.
    if (tecla == VK_ESCAPE) {
      sgOnChar(27, 1, 0);
      return TRUE;
    }
    if (tecla == VK_LEFT || tecla == VK_RIGHT || tecla == VK_UP || tecla == VK_DOWN || tecla == VK_ADD ||
        tecla == VK_SUBTRACT) {
      // Passed on by hand because dialog handling would otherwise use the arrows to move the focus
      // between controls.
      sgOnKeyDown(tecla, UINT(msg->lParam), 0);
      return TRUE;
    }
  }
  return CMFCPropertyPage::PreTranslateMessage(msg);
}

BOOL CPageEsquema::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) {
  // The page's own message map has first refusal. A non-null handlerInfo means the caller only
  // wants to know who would handle the command, so nothing is routed outside in that case.
  if (CMFCPropertyPage::OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  return !handlerInfo && RutarComandoExterno(id, code, extra);
}

// A dialog has no frame window to refresh its bars, so the enabled and checked states are updated
// here at each idle message, for the visible tool bar and the status bar. TRUE greys tool bar
// buttons that have no handler.
LRESULT CPageEsquema::OnKickIdle(WPARAM, LPARAM) {
  if (!IsWindowVisible()) return 0;
  if (m_barEsquema.m_hWnd && m_barEsquema.IsWindowVisible()) m_barEsquema.OnUpdateCmdUI(this, TRUE);
  else if (m_barDetalle.m_hWnd && m_barDetalle.IsWindowVisible()) m_barDetalle.OnUpdateCmdUI(this, TRUE);
  if (m_barEstado.m_hWnd && m_barEstado.IsWindowVisible()) m_barEstado.OnUpdateCmdUI(this, FALSE);
  return 0;
}

LRESULT CPageEsquema::OnInitMenuPopup(WPARAM wParam, LPARAM lParam) {
  CMenu* menu = CMenu::FromHandle(HMENU(wParam));
  // Dialogs do not run the update handlers for their menus, so it is done as each menu opens. A
  // non-zero high word marks the window's system menu, which is left alone.
  if (menu && !HIWORD(DWORD(lParam))) UpdateMenuCommandStates(*menu, *this, FALSE);
  return 0;
}

// Puts "Repetir" and the last command's short name at the top of the context menu, for instance
// "Repetir Insertar tubería" after ID_TUBERIA_45. Nothing is added until a command has been
// remembered.
void CPageEsquema::InsertarRepetir(CMenu& menu) {
  if (!m_nUltimoComando) return;
  // The first time a separator goes in at 0 and the item then pushes it to 1. Later calls delete
  // only the old item at 0, so the single separator stays. The flag holds because the menu is
  // loaded once and kept.
  if (m_bRepetirInsertado) menu.DeleteMenu(0, MF_BYPOSITION);
  else menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
  CString texto;
  texto.Format(kv::LoadModuleString(IDS_REPETIR), NombreCorto(UINT(m_nUltimoComando)).GetString());
  menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, UINT_PTR(m_nUltimoComando), texto);
  m_bRepetirInsertado = 1;
}

void CPageEsquema::OnContextMenu(CWnd* ventana, CPoint punto) {
  if (!ventana || ventana->m_hWnd != m_ctrlCad.m_hWnd) return;
  if (GetKeyState(VK_CONTROL) < 0 || !IsWindowVisible()) return;
  // What a right click does depends on the current tool: tool 1 opens the menu, while tools 15 and
  // 3 use the click to finish what is being drawn. With other tools nothing happens.
  if (sgEsHerramientaActual(1)) {
    if (!m_menuContextual.m_hMenu) m_menuContextual.LoadMenu(IDR_MENU_CONTEXTUAL);
    CMenu* menu = m_menuContextual.GetSubMenu(0);
    if (!menu) return;
    InsertarRepetir(*menu);
    menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, punto.x, punto.y, this);
  } else if (sgEsHerramientaActual(15)) {
    sgEjecutaComandoHerramienta(15, 4, 0);  // the area measure closes its outline
  } else if (sgEsHerramientaActual(3) && sgGetToolData(3) == 5003) {
    sgEjecutaComandoHerramienta(3, 3, 0);  // the pipe polyline ends
  }
}
