/*
 * Hosts the 3D control, rebuilds the project's model in it on each activation, and turns bar
 * commands, keys and control events into calls on it. OnSetActive clears the page's layer and has
 * the project draw into it; the control reports the new entities through OnEvent, which fills the
 * map of positions used to step between blocks. Framing waits for the first idle turn with the
 * page visible, and m_bConstruido and m_bVistaPreparada carry that state from one to the other. If
 * the control could not be created, Listo stays false and the commands do nothing.
 */
#include "Kelvora/Shell/paginas/PageVista3D.h"

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/EncuadreVista3D.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Shell/detalle/ExportaDetalle.h"
#include "Kelvora/Shell/detalle/ImagenTemporal.h"
#include "Kelvora/Shell/hoja/BarraPagina.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Values of the control's automation interface.
constexpr LONG kHerramientaSeleccion = 0, kHerramientaVistaDinamica = 1, kHerramientaZoom = 2;
constexpr LONG kVistaFrontal = 0;
constexpr SHORT kProyeccionParalela = 1, kNavegacionPrimeraPersona = 2;
// Entity type that OnEntidadesCreadas lets into the map; other created entities are passed over.
constexpr LONG kReferenciaBloque = 2048;
constexpr LONG kAnchoCaptura = 2048;

constexpr DISPID kEventoEntidadesCreadas = 1, kEventoEliminarEntidades = 7, kEventoInfoEntidad = 16;

constexpr const char* kNombreCapa = "App_main";
constexpr SHORT kColorCapa = 150;
// Joined directly to the application folder, whose path must therefore end in a separator.
constexpr const char* kBiblioteca = "Simbolos.sb3";

// The view of each numeric-keypad digit, VK_NUMPAD0 to VK_NUMPAD9.
constexpr LONG kVistaTeclado[10] = {0, 9, 1, 6, 3, 0, 2, 8, 5, 7};

// Dialog units of the control in the template.
constexpr RECT kSitioControl = {7, 7, 7 + 475, 7 + 330};

// Day first, with zero padding and a 24-hour clock: seven minutes and three seconds past nine in
// the morning ends the text with "09:07:03".
CString FechaAhora() {
  const COleDateTime ahora = COleDateTime::GetCurrentTime();
  CString texto;
  texto.Format("%02d/%02d/%04d %02d:%02d:%02d", ahora.GetDay(), ahora.GetMonth(), ahora.GetYear(), ahora.GetHour(),
               ahora.GetMinute(), ahora.GetSecond());
  return texto;
}

}  // namespace

// The export, copy and element commands have no update handler, so the bar leaves them enabled and
// their handlers must check the state themselves. Previous and next share one handler through an
// id range.
BEGIN_MESSAGE_MAP(CPageVista3D, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_MESSAGE(WM_KICKIDLE, &CPageVista3D::OnKickIdle)
  ON_COMMAND(ID_EXPORTAR_PDF_3D, &CPageVista3D::OnExportarPdf)
  ON_COMMAND(ID_EXPORTAR_MAPA_BITS_3D, &CPageVista3D::OnExportarMapaBits)
  ON_COMMAND(ID_COPIAR_3D, &CPageVista3D::OnCopiar)
  ON_COMMAND(ID_ZOOM_TODO_3D, &CPageVista3D::OnZoomTodo)
  ON_COMMAND(ID_ZOOM_VENTANA_3D, &CPageVista3D::OnZoomVentana)
  ON_COMMAND(ID_ZOOM_PREVIO_3D, &CPageVista3D::OnZoomPrevio)
  ON_COMMAND(ID_VISTA_DINAMICA_3D, &CPageVista3D::OnVistaDinamica)
  ON_COMMAND(ID_PLANTA_3D, &CPageVista3D::OnPlanta)
  ON_COMMAND(ID_NAVEGACION_3D, &CPageVista3D::OnNavegacion)
  ON_COMMAND_RANGE(ID_ANTERIOR_ELEMENTO_3D, ID_SIGUIENTE_ELEMENTO_3D, &CPageVista3D::OnElemento)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_TODO_3D, &CPageVista3D::OnUpdateParalela)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_VENTANA_3D, &CPageVista3D::OnUpdateZoomVentana)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_PREVIO_3D, &CPageVista3D::OnUpdateParalela)
  ON_UPDATE_COMMAND_UI(ID_VISTA_DINAMICA_3D, &CPageVista3D::OnUpdateVistaDinamica)
  ON_UPDATE_COMMAND_UI(ID_PLANTA_3D, &CPageVista3D::OnUpdateParalela)
  ON_UPDATE_COMMAND_UI(ID_NAVEGACION_3D, &CPageVista3D::OnUpdateNavegacion)
END_MESSAGE_MAP()

CPageVista3D::CPageVista3D() : CMFCPropertyPage(IDD_PAGINA_VISTA3D) {}

BOOL CPageVista3D::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // The rectangle is in dialog units and must be mapped to pixels before the control is created
  // with it.
  CRect sitio(kSitioControl);
  MapDialogRect(&sitio);
  // A failure is reported but the page still opens with its bar; events are connected only to a
  // control that exists.
  if (m_bim.CreateControl(kClaseOstrelaBIM, this, sitio, kIdControlVista3D)) m_bim.SetEventSink(this);
  else AfxMessageBox(AfxFormatString1(IDS_NO_CARGA_CONTROL, kv::LoadModuleString(IDS_OSTRELABIM)));
  CargarImagenesBarra(m_imagenes, "res/images/115.png");
  CrearBarraPagina(m_barra, *this, IDR_BARRA_VISTA3D, paginas::BarraVista3D(), &m_imagenes);
  AjustarControles(*this, m_barra, m_bim.GetControlWindow());
  if (!Listo()) return TRUE;

  // The reset comes before the import, so the symbol library is loaded into the fresh document.
  m_bim.ResetDocument();
  const CString biblioteca = DameCarpetaAplicacion() + kBiblioteca;
  if (!m_bim.Import(biblioteca)) AfxMessageBox(AfxFormatString1(IDS_NO_ABRE_ARCHIVO, biblioteca), MB_OK);
  return TRUE;
}

BOOL CPageVista3D::OnSetActive() {
  CWaitCursor espera;
  // Both flags drop before the rebuild, so an idle turn cannot frame a half-built model and the
  // update handlers leave the buttons alone until the view is framed.
  m_bVistaPreparada = 0;
  m_bConstruido = 0;
  if (Listo()) {
    // Zero means the layer has not been made yet. It is created and made current once, and later
    // activations empty and reuse it.
    if (m_nCapaApp == 0) {
      m_nCapaApp = m_bim.CreateLayer(kNombreCapa, kColorCapa, 1);
      m_bim.SetCurrentLayer(m_nCapaApp);
    } else {
      m_bim.RequestForRemoveLayerEntities(m_nCapaApp);  // answered through event 7
    }
    // Positions restart at 0, so old entries must go first: after 10 blocks and then 6, positions
    // 6 to 9 would still point to removed entities.
    m_mapElementos.RemoveAll();
    m_nPosicion = 0;
    if (CProntuario* proyecto = DameProyecto()) proyecto->Construir3D(m_bim);  // fills the map through event 1
    // During the build this counter is the next free position; from here on it is the current
    // element. Six blocks fill positions 0 to 5 and leave it at 6, outside the map, hence the
    // reset.
    m_nPosicion = 0;
    m_bConstruido = 1;
  }
  return CMFCPropertyPage::OnSetActive();
}

void CPageVista3D::PrepararVista() {
  m_bVistaPreparada = 1;
  EncuadrarVista3D(m_bim);
}

void CPageVista3D::OnSize(UINT tipo, int cx, int cy) {
  CMFCPropertyPage::OnSize(tipo, cx, cy);
  // Size messages can come before the bar has been created.
  if (m_barra.m_hWnd) AjustarControles(*this, m_barra, m_bim.GetControlWindow());
}

LRESULT CPageVista3D::OnKickIdle(WPARAM, LPARAM) {
  // While the page is hidden the framing stays pending and the buttons are not updated.
  if (!IsWindowVisible()) return 0;
  // The page is drawn by its control alone: the first idle turn after a rebuild, once the page
  // shows, stands for its first paint.
  if (m_bConstruido && !m_bVistaPreparada) PrepararVista();
  if (m_barra.m_hWnd) m_barra.OnUpdateCmdUI(this, TRUE);
  return 0;
}

BOOL CPageVista3D::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_MOUSEWHEEL) {
    POINT puntero;
    // The wheel goes to the window under the pointer, whichever has the focus, so the model can be
    // zoomed without clicking on it first.
    const HWND debajo = GetCursorPos(&puntero) ? WindowFromPoint(puntero) : nullptr;
    if (!debajo) return CMFCPropertyPage::PreTranslateMessage(msg);
    ::SendMessage(debajo, WM_MOUSEWHEEL, msg->wParam, msg->lParam);
    return TRUE;
  }
  if (msg->message != WM_KEYDOWN) return CMFCPropertyPage::PreTranslateMessage(msg);
  // Tab gives view 0. A keypad digit indexes the table: VK_NUMPAD7 gives digit 7 and view 8. The
  // lower bound is tested as well because the subtraction is unsigned and wraps for smaller key
  // codes.
  if (Listo() && msg->wParam == VK_TAB) m_bim.SetPredefinedView(kVistaFrontal, kPanelActivo);
  else if (const WPARAM digito = msg->wParam - VK_NUMPAD0; Listo() && msg->wParam >= VK_NUMPAD0 && digito < 10)
    m_bim.SetPredefinedView(kVistaTeclado[digito], kPanelActivo);
  // TRUE ends the handling of the key press, so Enter and Escape do not reach the dialog's own
  // processing from here.
  return TRUE;  // every other key goes nowhere
}

void CPageVista3D::OnEvent(DISPID id, std::span<const CComVariant> args) {
  // The argument count is checked before indexing. Both entity events carry a reference to an
  // array of ids and then its length.
  if ((id == kEventoEntidadesCreadas || id == kEventoEliminarEntidades) && args.size() >= 2) {
    const auto* entidades = static_cast<const int*>(args[0].Reference());
    if (id == kEventoEntidadesCreadas) OnEntidadesCreadas(entidades, args[1].Long());
    else OnEliminarEntidades(entidades, args[1].Long());
  } else if (id == kEventoInfoEntidad && args.size() >= 2) {
    OnPedirInfoEntidad(args[0].Long(), args[1].Short());
  }
}

// Positions are given without gaps, which OnElemento relies on to step by one: of ids 41, 42 and
// 43, with only 42 a block, position 0 gets 42. A null array adds nothing.
void CPageVista3D::OnEntidadesCreadas(const int* entidades, LONG cuantas) {
  for (LONG i = 0; entidades && i < cuantas; ++i)
    if (m_bim.GetEntityType(entidades[i]) == kReferenciaBloque) m_mapElementos.SetAt(m_nPosicion++, entidades[i]);
}

void CPageVista3D::OnEliminarEntidades(const int* entidades, LONG cuantas) {
  if (!entidades || cuantas <= 0) return;
  // The event's ids are read-only ints, while the removal call takes a LONG array, so they are
  // copied first. The check above keeps a negative count from forming an invalid range.
  std::vector<LONG> ids(entidades, entidades + cuantas);
  m_bim.RemoveEntities(ids.data(), cuantas, FALSE);
}

// Goes from the drawn entity to an element id through the project's map, then to the element. An
// entity missing at either step gets no tool tip. The event's second value is handed back
// unchanged with the text.
void CPageVista3D::OnPedirInfoEntidad(LONG entidad, SHORT valor) {
  const CProntuario* proyecto = DameProyecto();
  DWORD idEntidad = 0;
  if (!proyecto || !proyecto->m_mapNodos.Lookup(entidad, idEntidad)) return;
  if (const CElemento* elemento = proyecto->BuscarElemento(idEntidad))
    m_bim.SetToolTipInfo(elemento->DameTextoResultados(), valor);
}

BOOL CPageVista3D::CapturarVista(const CString& destino) {
  m_bim.SetPaneFlagState(kMarcoVista, 0, kPanelActivo);
  // The result is held so that the frame flag is restored whether or not the capture worked.
  const BOOL capturada = m_bim.CreateBmpFileFromCurrentView(destino, kAnchoCaptura, kPanelActivo);
  m_bim.SetPaneFlagState(kMarcoVista, 1, kPanelActivo);
  return capturada;
}

void CPageVista3D::OnExportarMapaBits() {
  const CString destino = ArchivoTemporalProyecto("bmp");
  if (!Listo() || destino.IsEmpty()) return;
  if (CapturarVista(destino)) kv::RunProcess({"xdg-open", destino}, false);
}

void CPageVista3D::OnExportarPdf() {
  const CString html = ArchivoTemporalProyecto("htm");
  if (!Listo() || html.IsEmpty()) return;
  // A scratch picture of its own beside the document, removed however the export ends.
  CImagenTemporal imagen(kv::PathFolder(html), ".bmp");
  if (!imagen.Valida() || !CapturarVista(imagen.Ruta())) return;
  // The page converts what was made even when the document was not built.
  bool construido = false;
  if (!ConstruirDetalle(html, FechaAhora(), imagen.Ruta(), construido)) return;
  COstrelaDoc& documentos = DameControlDocumentos();
  documentos.HTMLToPDFOrientation("Landscape");
  documentos.HTMLToPDFMargins("0mm", "0mm", "0mm", "0mm");
  // The scratch picture is removed when imagen goes out of scope, so this call must stay inside
  // its lifetime.
  documentos.HTMLToPDFConvert(html, "", TRUE);
}

void CPageVista3D::OnCopiar() {
  if (Listo()) m_bim.EditCopy();
}
void CPageVista3D::OnZoomTodo() {
  if (Listo()) m_bim.MakeZoom(kZoomTodo, kPanelActivo);
}
void CPageVista3D::OnZoomVentana() {
  if (Listo()) m_bim.SelectTool(kHerramientaZoom);
}
void CPageVista3D::OnZoomPrevio() {
  if (Listo()) m_bim.MakeZoom(kZoomPrevio, kPanelActivo);
}
void CPageVista3D::OnVistaDinamica() {
  if (!Listo()) return;
  // A toggle: the command leaves the dynamic view for the selection tool, and from any other tool
  // enters it.
  const bool dinamica = m_bim.GetCurrentTool() == kHerramientaVistaDinamica;
  m_bim.SelectTool(dinamica ? kHerramientaSeleccion : kHerramientaVistaDinamica);
}
void CPageVista3D::OnPlanta() {
  if (Listo()) m_bim.SetPredefinedView(kVistaFrontal, kPanelActivo);  // view 0, as the keypad's Tab
}
void CPageVista3D::OnNavegacion() {
  if (!Listo()) return;
  // Any mode other than parallel returns to parallel, so the command always leads back to the
  // projection the zoom and plan buttons need.
  const bool paralela = m_bim.GetPerspectiveMode(kPanelActivo) == kProyeccionParalela;
  m_bim.SetPerspectiveMode(paralela ? kNavegacionPrimeraPersona : kProyeccionParalela, kPanelActivo);
}

void CPageVista3D::OnElemento(UINT id) {
  // The new position is kept only after every check passes. At position 0, "previous" tries -1,
  // finds nothing in the map and stays at 0; the last element behaves likewise with "next".
  const int candidata = m_nPosicion + (id == ID_ANTERIOR_ELEMENTO_3D ? -1 : 1);
  LONG entidad = 0;
  if (!Listo() || !m_mapElementos.Lookup(candidata, entidad) || entidad <= 0 || m_bim.GetEntityType(entidad) <= 0)
    return;
  m_nPosicion = candidata;
  m_bim.EnsureEntitiesVisibility(&entidad, 1, 1, kPanelActivo);
}

void CPageVista3D::OnUpdateParalela(CCmdUI* ui) {
  // Before framing, the button keeps its state. Afterwards it is enabled only in parallel
  // projection.
  if (m_bVistaPreparada) ui->Enable(m_bim.GetPerspectiveMode(kPanelActivo) == kProyeccionParalela);
}
void CPageVista3D::OnUpdateZoomVentana(CCmdUI* ui) {
  if (!m_bVistaPreparada) return;
  // Two states on one button: enabled by the projection, and pressed while the zoom tool is the
  // current one.
  OnUpdateParalela(ui);
  ui->SetRadio(m_bim.GetCurrentTool() == kHerramientaZoom);
}
void CPageVista3D::OnUpdateVistaDinamica(CCmdUI* ui) {
  if (m_bVistaPreparada) ui->SetRadio(m_bim.GetCurrentTool() == kHerramientaVistaDinamica);
}
void CPageVista3D::OnUpdateNavegacion(CCmdUI* ui) {
  if (m_bVistaPreparada) ui->SetCheck(m_bim.GetPerspectiveMode(kPanelActivo) == kNavegacionPrimeraPersona);
}
