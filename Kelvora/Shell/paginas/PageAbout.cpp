/*
 * Runs a property page that shows version data, downloads an update and changes settings that need
 * a restart. OnInitDialog fills the controls and starts a timer; its tick looks up the available
 * version and may start the download. The download job posts its progress and its end to
 * OnDescarga, which puts the controls back and launches the file received. The global
 * g_bDescargando is set once a job has started and cleared when it ends or the page is destroyed.
 * Both combo handlers go through AplicarAlReiniciar and restore the old selection when it answers
 * false.
 */
#include "Kelvora/Shell/paginas/PageAbout.h"

#include <algorithm>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Shell/aplicacion/ImagenVersion.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/aplicacion/Version.h"
#include "Kelvora/Shell/hoja/BarraPagina.h"
#include "Kelvora/Shell/hoja/EstadoDescarga.h"
#include "Kelvora/Shell/online/Actualizacion.h"
#include "Kelvora/Shell/online/EntregaActualizacion.h"
#include "Kelvora/Shell/paginas/CorreoSoporte.h"
#include "Kelvora/Shell/paginas/DlgModulosCargados.h"
#include "Kelvora/Shell/paginas/Navegador.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"
#include "Kelvora/Shell/paginas/Reinicio.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT kPeriodoAbout = 10;  // ms
// Parallel to kNombresIdiomas and kIdentificadoresIdioma: the index is the combo entry, so a
// language has to stand at the same position in all three. Entry 2 is FRA, Français and 0x040C.
constexpr const char* kIdiomas[] = {"ESN", "ENG", "FRA", "ITA"};
constexpr const char* kNombresIdiomas[] = {"Español", "English", "Français", "Italiano"};
// The position of an entry is the number stored in the profile: NPT is stored as 1, the value the
// catalogue page tests for.
constexpr const char* kCatalogos[] = {"BSP", "NPT"};
constexpr WORD kIdentificadoresIdioma[] = {0x040A, 0x0809, 0x040C, 0x0410};
constexpr COLORREF kAzulOscuro = RGB(0, 0, 125);
constexpr COLORREF kRojoOscuro = RGB(125, 0, 0);
// Links of tool bar 119 that stay off whatever their strings hold.
constexpr UINT kEnlacesApagados[] = {32803, 32804, 32805, 32807, 32808};

CString CargarTexto(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

}  // namespace

// An index outside the table, such as the -1 of a combo without selection, gives 0 instead of a
// read past the array.
WORD IdiomaDeEntrada(int entrada) {
  return entrada >= 0 && entrada < int(std::size(kIdentificadoresIdioma)) ? kIdentificadoresIdioma[entrada] : 0;
}

BEGIN_MESSAGE_MAP(CPageAbout, CMFCPropertyPage)
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR()
  ON_MESSAGE(WM_KICKIDLE, &CPageAbout::OnKickIdle)
  ON_MESSAGE(WM_DESCARGA_ACTUALIZACION, &CPageAbout::OnDescarga)
  ON_BN_CLICKED(IDC_ABOUT_DESCARGAR, &CPageAbout::OnDescargar)
  ON_BN_CLICKED(IDC_ABOUT_DETENER, &CPageAbout::OnDetener)
  ON_BN_CLICKED(IDC_ABOUT_MANUAL, &CPageAbout::OnManual)
  ON_BN_CLICKED(IDC_ABOUT_MODULOS, &CPageAbout::OnModulos)
  ON_CBN_SELCHANGE(IDC_ABOUT_IDIOMA, &CPageAbout::OnIdioma)
  ON_CBN_SELCHANGE(IDC_ABOUT_CATALOGO, &CPageAbout::OnCatalogo)
  ON_STN_CLICKED(IDC_ABOUT_FABRICANTE, &CPageAbout::OnFabricante)
  ON_COMMAND_RANGE(ID_ENLACE_FABRICANTE, ID_ULTIMO_ENLACE, &CPageAbout::OnEnlace)
  ON_UPDATE_COMMAND_UI_RANGE(ID_ENLACE_FABRICANTE, ID_ULTIMO_ENLACE, &CPageAbout::OnUpdateEnlace)
  ON_COMMAND(ID_CORREO_SOPORTE, &CPageAbout::OnCorreo)
  ON_UPDATE_COMMAND_UI(ID_CORREO_SOPORTE, &CPageAbout::OnUpdateCorreo)
END_MESSAGE_MAP()

CPageAbout::CPageAbout() : CMFCPropertyPage(IDD_PAGINA_ABOUT) {}

CPageAbout::~CPageAbout() = default;

void CPageAbout::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_ABOUT_BANNER, m_banner);
  DDX_Control(dx, IDC_ABOUT_IDIOMA, m_comboIdioma);
  DDX_Control(dx, IDC_ABOUT_CATALOGO, m_comboCatalogo);
  // The stop button and the progress bar are globals attached to this page's controls here, so
  // MostrarControlesDescarga and OnDescarga depend on this exchange having run.
  DDX_Control(dx, IDC_ABOUT_DETENER, g_btnDetenerDescarga);
  DDX_Control(dx, IDC_ABOUT_PROGRESO, g_barraDescarga);
  if (CKelvora* aplicacion = DameKelvora()) DDX_Check(dx, IDC_ABOUT_COMPROBAR_INICIO, aplicacion->m_nAutoUpdate);
  DDX_CBIndex(dx, IDC_ABOUT_IDIOMA, m_nIdioma);
  DDX_CBIndex(dx, IDC_ABOUT_CATALOGO, m_nCatalogo);
}

BOOL CPageAbout::OnInitDialog() {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  // A language code that is not in the table leaves m_nIdioma as it was; FRA sets it to 2.
  for (int i = 0; aplicacion && i < int(std::size(kIdiomas)); ++i)
    if (aplicacion->m_strIdioma == kIdiomas[i]) m_nIdioma = i;
  m_nCatalogo = int(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilCatalogo, 0));
  // What the start-up check learnt, taken once.
  kelvora::CEstadoActualizacion& estado = kelvora::EstadoActualizacion();
  // A version already given to the page is kept; the start-up result fills only an empty field.
  if (m_strVersionDisponible.IsEmpty()) m_strVersionDisponible = estado.m_strVersionDisponible;
  // The request is OR-ed in so that one set directly on the page survives, and it is cleared at
  // its source so that a page created later does not start the download again.
  m_bDescargarAlMostrar |= estado.m_bDescargarAlMostrar;
  estado.m_bDescargarAlMostrar = FALSE;
  // The job is given the page's window handle, so it can be created only now that the window
  // exists.
  m_descarga = std::make_unique<kelvora::CDescargaActualizacion>(m_hWnd, WM_DESCARGA_ACTUALIZACION);

  CMFCPropertyPage::OnInitDialog();
  for (const char* nombre : kNombresIdiomas) m_comboIdioma.AddString(nombre);
  for (const char* nombre : kCatalogos) m_comboCatalogo.AddString(nombre);
  // The exchange run by the base OnInitDialog set the selections before these strings were added,
  // so they are set again here.
  m_comboIdioma.SetCurSel(m_nIdioma);
  m_comboCatalogo.SetCurSel(m_nCatalogo);

  CRect marco;
  // This control only marks the place of the banner: its rectangle is taken in page coordinates,
  // it is hidden, and the picture goes to m_banner.
  GetDlgItem(IDC_ABOUT_MARCO_BANNER)->GetWindowRect(&marco);
  ScreenToClient(&marco);
  GetDlgItem(IDC_ABOUT_MARCO_BANNER)->ShowWindow(SW_HIDE);
  DibujarVersionEnImagen(nullptr, marco, m_bitmapBanner, m_banner);

  const struct {
    UINT control, imagen, tip;
  } botones[] = {{IDC_ABOUT_MANUAL, IDB_MANUAL, IDS_TIP_MANUAL},
                 {IDC_ABOUT_DESCARGAR, IDB_DESCARGAR, IDS_TIP_DESCARGAR},
                 {IDC_ABOUT_DETENER, IDB_DETENER, IDS_TIP_DETENER},
                 {IDC_ABOUT_MODULOS, IDB_MODULOS, IDS_TIP_MODULOS}};
  // m_iconos holds one icon for each row and has four places, so a new row also needs a larger
  // array in the class.
  for (std::size_t i = 0; i < std::size(botones); ++i)
    ConfigurarBotonImagen(GetDlgItem(botones[i].control), botones[i].imagen, botones[i].tip, m_iconos[i]);

  CargarImagenesBarra(m_imagenes, "res/images/119.png");
  CrearBarraPagina(m_barra, *this, IDR_BARRA_ENLACES, paginas::BarraEnlaces(), &m_imagenes);
  CRect marca;
  GetDlgItem(IDC_ABOUT_MARCA_ENLACES)->GetWindowRect(&marca);
  ScreenToClient(&marca);
  const CSize tamano = m_barra.CalcFixedLayout(FALSE, TRUE);
  // The bar is made just wide enough to end at the right edge of its last button.
  const int ancho = m_barra.GetItemRect(m_barra.GetCount() - 1).right;
  m_barra.SetWindowPos(nullptr, marca.left, marca.top, ancho, tamano.cy, SWP_NOACTIVATE);

  // The module list needs all three Toolhelp functions; without them its button is hidden, and
  // OnModulos tests the pointers again.
  if (!rec::LookUpToolhelp(m_pfnCreateToolhelp32Snapshot, m_pfnModule32First, m_pfnModule32Next))
    GetDlgItem(IDC_ABOUT_MODULOS)->ShowWindow(SW_HIDE);

  // Must be set before the timer's tick, which compares the available version with it and may pass
  // it to the download job.
  m_strVersionActual = DameVersionEnEjecucion();
  MostrarVersion(*GetDlgItem(IDC_ABOUT_VERSION_ACTUAL), m_strVersionActual);
  LOGFONT descripcion{};
  // The bold font copies the label's own font and changes only the weight. It is a member because
  // SetFont does not hand over ownership: the font has to live as long as the labels use it.
  if (CFont* fuente = GetDlgItem(IDC_ABOUT_VERSION_ACTUAL)->GetFont(); fuente && fuente->GetLogFont(&descripcion)) {
    descripcion.lfWeight = FW_BOLD;
    m_fuenteNegrita.CreateFontIndirect(&descripcion);
    for (UINT id : {IDC_ABOUT_VERSION_ACTUAL, IDC_ABOUT_VERSION_DISPONIBLE, IDC_ABOUT_TITULO})
      GetDlgItem(id)->SetFont(&m_fuenteNegrita);
  }
  g_barraDescarga.SetRange(0, 100);
  CheckDlgButton(IDC_ABOUT_COMPROBAR_INICIO, BST_CHECKED);
  GetDlgItem(IDC_ABOUT_COMPROBAR_INICIO)->EnableWindow(FALSE);
  // The version query is left to the timer so that OnInitDialog returns without waiting for it.
  SetTimer(kTimerAbout, kPeriodoAbout);
  return TRUE;
}

void CPageAbout::MostrarVersion(CWnd& control, const CString& version) {
  CString texto = version;
  // Points go before commas: the text put in for a comma holds a point, which the other order
  // would space a second time. 1.2,3 becomes 1 . 2 . 3.
  texto.Replace(".", " . ");
  texto.Replace(",", " . ");
  control.SetWindowText(texto);
}

HBRUSH CPageAbout::OnCtlColor(CDC* dc, CWnd* ventana, UINT tipo) {
  // The base class runs first so that it cannot undo the text colours set below; its brush is
  // returned unchanged.
  const HBRUSH pincel = CMFCPropertyPage::OnCtlColor(dc, ventana, tipo);
  switch (ventana->GetDlgCtrlID()) {
    case IDC_ABOUT_VERSION_ACTUAL:
    case IDC_ABOUT_TITULO: dc->SetTextColor(kAzulOscuro); break;
    case IDC_ABOUT_VERSION_DISPONIBLE: dc->SetTextColor(kRojoOscuro); break;
    default: break;
  }
  return pincel;
}

void CPageAbout::OnTimer(UINT_PTR id) {
  if (id == kTimerAbout) {
    // A timer repeats until it is killed, so it is killed before the work and the check runs once.
    KillTimer(kTimerAbout);
    ComprobarVersionDisponible();
    if (m_bDescargarAlMostrar) OnDescargar();
  }
  CMFCPropertyPage::OnTimer(id);
}

void CPageAbout::ComprobarVersionDisponible() {
  if (m_strVersionDisponible.IsEmpty()) {
    CString version, error;
    int descatalogada = 0;
    if (kelvora::ConsultarActualizacion(kelvora::kProductoKelvora, version, error, descatalogada))
      m_strVersionDisponible = version;
  }
  if (!m_strVersionDisponible.IsEmpty()) {
    MostrarVersion(*GetDlgItem(IDC_ABOUT_VERSION_DISPONIBLE), m_strVersionDisponible);
    // A negative result means that the available version is newer, and the return leaves the
    // download button enabled. An equal or older version, or a query that gave none, falls through
    // to the line that disables it.
    if (CompararVersiones(m_strVersionActual, m_strVersionDisponible) < 0) return;
  }
  GetDlgItem(IDC_ABOUT_DESCARGAR)->EnableWindow(FALSE);
}

// The stop button and the bar take the place of the download button while a job runs. The bar goes
// back to 0 in both directions, so a second download does not start from the old position.
void CPageAbout::MostrarControlesDescarga(bool descargando) {
  g_barraDescarga.SetPos(0);
  g_btnDetenerDescarga.ShowWindow(descargando ? SW_SHOW : SW_HIDE);
  g_barraDescarga.ShowWindow(descargando ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_ABOUT_DESCARGAR)->ShowWindow(descargando ? SW_HIDE : SW_SHOW);
  if (descargando) g_btnDetenerDescarga.UpdateWindow();
}

void CPageAbout::OnDescargar() {
  // Cleared before Iniciar is tried, so a request made in advance is served at most once even when
  // the job does not start.
  m_bDescargarAlMostrar = 0;
  if (!m_descarga->Iniciar(m_strVersionActual)) return;
  // The job's reports are posted, so they are handled only after this handler returns, with the
  // flag and the controls already set.
  g_bDescargando = 1;
  MostrarControlesDescarga(true);
}

// The flag and the controls are not touched here; OnDescarga puts them back when the job reports
// its end.
void CPageAbout::OnDetener() { m_descarga->Detener(); }

// The job's reports, on the UI thread: the worker touches no window.
LRESULT CPageAbout::OnDescarga(WPARAM wParam, LPARAM lParam) {
  if (wParam == kelvora::CDescargaActualizacion::kProgreso) {
    g_barraDescarga.SetPos(int(lParam));
    return 0;
  }
  g_bDescargando = 0;
  m_strArchivoDescargado = m_descarga->Ruta();
  m_strErrorDescarga = m_descarga->Error();
  MostrarControlesDescarga(false);
  // On the end report lParam tells success. Zero or an empty path counts as failure, and by then
  // the flag and the controls are already back to idle.
  if (!lParam || m_strArchivoDescargado.IsEmpty()) {
    // The program stays open: the user may try again later.
    CString texto;
    texto.Format(CargarTexto(IDS_DESCARGA_FALLIDA), m_strErrorDescarga.GetString());
    MessageBox(texto, CargarTexto(IDS_TITULO_DESCARGA), MB_ICONERROR);
    return 0;
  }
  kelvora::EjecutarActualizacion(m_strArchivoDescargado);
  return 0;
}

BOOL CPageAbout::PreTranslateMessage(MSG* msg) {
  // A message that RetenidoPorDescarga claims is swallowed here, before the page and its controls
  // handle it.
  if (RetenidoPorDescarga(*msg)) return TRUE;
  return CMFCPropertyPage::PreTranslateMessage(msg);
}

BOOL CPageAbout::OnQueryCancel() {
  // FALSE refuses the cancel, so the sheet stays open while a download runs.
  if (g_bDescargando) return FALSE;
  return CMFCPropertyPage::OnQueryCancel();
}

void CPageAbout::OnDestroy() {
  KillTimer(kTimerAbout);
  m_descarga.reset();  // stops a download still running and waits for its worker
  // An end report may no longer reach a window that is going away, so the flag is cleared here as
  // well; left set, it would go on telling the rest of the program that a download is running.
  g_bDescargando = 0;
  CMFCPropertyPage::OnDestroy();
}

void CPageAbout::OnManual() {
  CWaitCursor espera;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CString carpeta = DameCarpetaAplicacion() + "Doc/";
  // With FRA this tries Doc/Manual-FRA.pdf and then Doc/Manual.pdf; when neither exists nothing is
  // opened. ESN stands in when there is no application context.
  CString manual = carpeta + "Manual-" + (aplicacion ? aplicacion->m_strIdioma : CString("ESN")) + ".pdf";
  if (!ArchivoExiste(manual)) manual = carpeta + "Manual.pdf";
  if (ArchivoExiste(manual)) kv::RunProcess({"xdg-open", manual}, false);
}

void CPageAbout::OnModulos() {
  if (!m_pfnCreateToolhelp32Snapshot || !m_pfnModule32First || !m_pfnModule32Next) return;
  kelvora::CDlgMdlCharged dialogo(this);
  dialogo.m_pfnCreateToolhelp32Snapshot = m_pfnCreateToolhelp32Snapshot;
  dialogo.m_pfnModule32First = m_pfnModule32First;
  dialogo.m_pfnModule32Next = m_pfnModule32Next;
  dialogo.DoModal();
}

bool CPageAbout::AplicarAlReiniciar(const char* valor, int dato) {
  const int respuesta = AfxMessageBox(IDS_REINICIAR, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (respuesta == IDCANCEL) return false;
  // No keeps the program running: the value is stored and takes effect at the next start.
  if (respuesta == IDNO) {
    DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, valor, dato);
    return true;
  }
  CKelvora* aplicacion = DameKelvora();
  CProntuario* proyecto = DameProyecto();
  // Saving comes before the profile is written: when it is refused nothing has been stored, and
  // the caller can put the combo back.
  if (aplicacion && proyecto && !proyecto->GuardarModificado(aplicacion->m_strArchivo, this)) return false;
  DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, valor, dato);
  // The user has settled by now whether the project is saved, so the mark is removed to keep the
  // close that follows from finding it modified.
  if (proyecto) proyecto->m_bModificado = 0;
  ReiniciarPrograma();
  // Posted, not sent, so the combo's notification is finished before the main window begins to
  // close.
  if (CWnd* principal = AfxGetMainWnd()) principal->PostMessage(WM_CLOSE);
  return true;
}

void CPageAbout::OnIdioma() {
  const int elegido = m_comboIdioma.GetCurSel();
  if (elegido < 0) return;
  // The value stored is the language identifier and not the entry: Français writes 0x040C, which
  // is 1036. m_nIdioma keeps the entry the page started with, to go back to on a refusal.
  if (!AplicarAlReiniciar(kPerfilCodigoIdioma, IdiomaDeEntrada(elegido))) m_comboIdioma.SetCurSel(m_nIdioma);
}

void CPageAbout::OnCatalogo() {
  const int elegido = m_comboCatalogo.GetCurSel();
  if (elegido < 0 || elegido == m_nCatalogo) return;
  if (!AplicarAlReiniciar(kPerfilCatalogo, elegido)) m_comboCatalogo.SetCurSel(m_nCatalogo);
}

void CPageAbout::OnFabricante() { AbrirEnNavegadorWeb(CargarTexto(IDS_ENLACE_PRIMERO)); }

// A link's command id less kDesplazamientoEnlaces is the id of the string that holds its address.
// OnUpdateEnlace uses the same mapping to grey the links whose string is empty, so the two must
// change together.
void CPageAbout::OnEnlace(UINT id) { AbrirEnNavegadorWeb(CargarTexto(id - kDesplazamientoEnlaces)); }

void CPageAbout::OnUpdateEnlace(CCmdUI* ui) {
  const bool apagado = std::find(std::begin(kEnlacesApagados), std::end(kEnlacesApagados), ui->m_nID) !=
                       std::end(kEnlacesApagados);
  ui->Enable(!apagado && !CargarTexto(ui->m_nID - kDesplazamientoEnlaces).IsEmpty());
}

void CPageAbout::OnCorreo() { EnviarProyectoPorCorreo(); }

void CPageAbout::OnUpdateCorreo(CCmdUI* ui) { ui->Enable(HayClienteCorreo()); }

LRESULT CPageAbout::OnKickIdle(WPARAM, LPARAM) {
  // A tool bar inside a dialog page is not refreshed by the main frame, so the page does it at
  // idle time; this call is what reaches OnUpdateEnlace and OnUpdateCorreo.
  if (IsWindowVisible() && m_barra.m_hWnd) m_barra.OnUpdateCmdUI(this, TRUE);
  return 0;
}
