/*
 * Edits the general data of the current project, creates, opens and saves projects, and sets the
 * logo. DoDataExchange ties the controls to the fields of the application's m_pProntuario and then
 * has the two tab dialogs exchange theirs. New and open first offer to save the changes, then act
 * on the project and reload the page; saving first collects the page's values. The tab dialogs are
 * built over one project object, so CrearPestanas must run whenever that object is replaced.
 */
#include "Kelvora/Shell/paginas/PageGeneral.h"

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/ProyectoCerrado.h"
#include "Kelvora/Shell/aplicacion/ImagenVersion.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/res/PaginaGeneral.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Path.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr int kAltoPestanas = 44;  // the tab strip (the toolkit needs this much); the tab's dialog lies under it
constexpr int kAnchoImagenPestana = 16;

struct BotonArchivo {
  int id;
  UINT imagen, tip;
};
// In the order of CPageGeneral::m_botones.
constexpr BotonArchivo kBotones[] = {
    {IDC_GENERAL_NUEVO, IDB_NUEVO, IDS_TIP_NUEVO},
    {IDC_GENERAL_ABRIR, IDB_ABRIR, IDS_TIP_ABRIR},
    {IDC_GENERAL_GUARDAR, IDB_GUARDAR, IDS_TIP_GUARDAR},
    {IDC_GENERAL_GUARDAR_COMO, IDB_GUARDAR_COMO, IDS_TIP_GUARDAR_COMO},
    {IDC_GENERAL_ELEGIR_LOGO, IDB_ELEGIR_LOGO, IDS_TIP_ELEGIR_LOGO},
    {IDC_GENERAL_QUITAR_LOGO, IDB_QUITAR_LOGO, IDS_TIP_QUITAR_LOGO},
};
// The place of the remove-logo row in kBotones, and so in m_botones; it has to follow when the
// rows are reordered.
constexpr int kBotonQuitarLogo = 5;

// Gives the control's rectangle in the page's client coordinates, the ones in which its children
// are placed. A null control gives an empty rectangle.
CRect RectanguloEnPagina(CWnd& pagina, CWnd* control) {
  CRect rect;
  if (!control) return rect;
  control->GetWindowRect(&rect);
  pagina.ScreenToClient(&rect);
  return rect;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageGeneral, CMFCPropertyPage)
  ON_WM_CTLCOLOR()
  ON_MESSAGE(WM_KICKIDLE, &CPageGeneral::OnKickIdle)
  ON_BN_CLICKED(IDC_GENERAL_NUEVO, &CPageGeneral::OnNuevo)
  ON_BN_CLICKED(IDC_GENERAL_ABRIR, &CPageGeneral::OnAbrir)
  ON_BN_CLICKED(IDC_GENERAL_GUARDAR, &CPageGeneral::OnGuardar)
  ON_BN_CLICKED(IDC_GENERAL_GUARDAR_COMO, &CPageGeneral::OnGuardarComo)
  ON_BN_CLICKED(IDC_GENERAL_ELEGIR_LOGO, &CPageGeneral::OnElegirLogo)
  ON_BN_CLICKED(IDC_GENERAL_QUITAR_LOGO, &CPageGeneral::OnQuitarLogo)
END_MESSAGE_MAP()

CPageGeneral::CPageGeneral(UINT plantilla) : CMFCPropertyPage(plantilla) {}

BOOL CPageGeneral::OnInitDialog() {
  // The base call runs the first DoDataExchange, which attaches the controls used below. The tabs
  // do not exist yet, so their part of that exchange is skipped.
  CMFCPropertyPage::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);

  const CRect banner = RectanguloEnPagina(*this, &m_marcoImagen);
  m_marcoImagen.ShowWindow(SW_HIDE);
  DibujarVersionEnImagen(nullptr, banner, m_bitmap, m_imagen);

  for (int i = 0; i < int(std::size(kBotones)); ++i)
    ConfigurarBotonImagen(&m_botones[i], kBotones[i].imagen, kBotones[i].tip, m_iconos[i]);

  // This control only marks the area of the tabs. Hiding it does not change its rectangle, which
  // CrearPestana measures again for each dialog.
  CWnd* marco = GetDlgItem(IDC_GENERAL_MARCO_PESTANAS);
  marco->ShowWindow(SW_HIDE);
  CRect tira = RectanguloEnPagina(*this, marco);
  tira.bottom = tira.top + kAltoPestanas;
  m_pestanas.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, tira, this, IDC_GENERAL_PESTANAS);
  CString imagenes;
  imagenes.Format("res/images/%u.png", IDB_PESTANAS_GENERAL);
  const auto png = kv::FindEmbedded(ModuloPrograma().Name(), imagenes.GetString());
  m_imagenesPestanas.Create(kAnchoImagenPestana, kAnchoImagenPestana, ILC_COLOR32 | ILC_MASK, 0, 0);
  if (!png.empty()) m_imagenesPestanas.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  m_pestanas.SetImageList(&m_imagenesPestanas);
  // The tab constant is both the position of the item and the index of its image, so the images in
  // the strip must follow the same order.
  m_pestanas.InsertItem(kPestanaConfig, kv::LoadModuleString(IDS_PESTANA_CONFIGURACION), kPestanaConfig);
  m_pestanas.InsertItem(kPestanaOpciones, kv::LoadModuleString(IDS_PESTANA_CALCULO), kPestanaOpciones);
  CrearPestanas();

  nuAjustarEtiquetas(this);
  return TRUE;
}

void CPageGeneral::CrearPestanas() {
  // The windows are destroyed while their objects still exist; the pointers are then emptied,
  // which is what makes CrearPestana build the dialogs anew.
  for (CWnd* pestana : {static_cast<CWnd*>(m_pTabConfig.get()), static_cast<CWnd*>(m_pTabOpciones.get())})
    if (pestana && pestana->m_hWnd) pestana->DestroyWindow();
  m_pTabConfig.reset();
  m_pTabOpciones.reset();
  // GetCurSel is -1 while no tab is selected, and the configuration tab is then taken. Only the
  // tab shown is rebuilt now; the other waits until the user goes to it.
  MostrarPestana(m_pestanas.GetCurSel() < 0 ? kPestanaConfig : m_pestanas.GetCurSel());
}

// A tab's dialog is made when the tab is first shown, over the project there is then.
void CPageGeneral::CrearPestana(int pestana) {
  // The dialog is bound to the project object of this moment and not to the application's pointer,
  // so it does not follow a later replacement.
  CProntuario& proyecto = *DameKelvora()->m_pProntuario;
  CDialog* hecha = nullptr;
  if (pestana == kPestanaConfig && !m_pTabConfig) {
    m_pTabConfig = std::make_unique<CDlgTabConfig>(proyecto);
    m_pTabConfig->Create(IDD_TAB_CONFIG, this);
    hecha = m_pTabConfig.get();
  } else if (pestana == kPestanaOpciones && !m_pTabOpciones) {
    m_pTabOpciones = std::make_unique<CDlgTabOpciones>(proyecto);
    m_pTabOpciones->Create(IDD_TAB_OPCIONES, this);
    hecha = m_pTabOpciones.get();
  }
  // There is nothing to place when the tab had been made before or its window could not be
  // created.
  if (!hecha || !hecha->m_hWnd) return;
  CRect area = RectanguloEnPagina(*this, GetDlgItem(IDC_GENERAL_MARCO_PESTANAS));
  // The dialog gets the marked area less the strip: a marker 300 high leaves 256 for it.
  area.top += kAltoPestanas;
  hecha->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPageGeneral::MostrarPestana(int pestana) {
  // The strip is moved only when it shows another tab, as when a refused value calls the user back
  // to a tab that is not in view.
  if (m_pestanas.GetCurSel() != pestana) m_pestanas.SetCurSel(pestana);
  CrearPestana(pestana);
  if (m_pTabConfig) m_pTabConfig->ShowWindow(pestana == kPestanaConfig ? SW_SHOW : SW_HIDE);
  if (m_pTabOpciones) m_pTabOpciones->ShowWindow(pestana == kPestanaOpciones ? SW_SHOW : SW_HIDE);
}

void CPageGeneral::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  CKelvora& aplicacion = *DameKelvora();
  CProntuario& proyecto = *aplicacion.m_pProntuario;
  DDX_Control(dx, IDC_GENERAL_IMAGEN, m_imagen);
  DDX_Control(dx, IDC_GENERAL_MARCO_IMAGEN, m_marcoImagen);
  for (int i = 0; i < int(std::size(kBotones)); ++i) DDX_Control(dx, kBotones[i].id, m_botones[i]);
  // The file name and the sheet's title are derived from the application's path, so they are only
  // shown and never read back. With no file open the title is the program's name alone.
  if (!dx->m_bSaveAndValidate) {
    CString archivo = kv::PathFileName(aplicacion.m_strArchivo);
    DDX_Text(dx, IDC_GENERAL_FICHERO, archivo);
    const CString programa = kv::LoadModuleString(IDS_TITULO_PROGRAMA);
    CString titulo = programa;
    if (!archivo.IsEmpty()) titulo.Format("%s - %s", programa.GetString(), archivo.GetString());
    if (CPropertySheet* hoja = GetSheet()) hoja->SetTitle(titulo);
  }
  DDX_Text(dx, IDC_GENERAL_DESCRIPCION, proyecto.m_strDescripcion);
  DDX_Text(dx, IDC_GENERAL_AUTOR, proyecto.m_strAutor);
  // A project without a date shows today's and keeps none until it is saved.
  if (dx->m_bSaveAndValidate || !proyecto.m_strFecha.IsEmpty())
    DDX_Text(dx, IDC_GENERAL_FECHA, proyecto.m_strFecha);
  else if (m_fecha.m_hWnd)
    m_fecha.SetTime(COleDateTime::GetCurrentTime());
  DDX_Text(dx, IDC_GENERAL_REFERENCIA, proyecto.m_strReferencia);
  DDX_Text(dx, IDC_GENERAL_TITULARES, proyecto.m_strTitulares);
  DDX_Text(dx, IDC_GENERAL_CIF, proyecto.m_strCifNif);
  DDX_Text(dx, IDC_GENERAL_DIRECCION, proyecto.m_strDireccion);
  DDX_Text(dx, IDC_GENERAL_CP, proyecto.m_strCodigoPostal);
  DDX_Text(dx, IDC_GENERAL_PAIS, proyecto.m_strPais);
  // Attached after the date's exchange: on the first pass m_fecha has no window yet, and the test
  // of m_hWnd above skips SetTime.
  DDX_Control(dx, IDC_GENERAL_FECHA, m_fecha);

  // A true answer also proves that the tab exists, which the calls inside rely on. The diameter
  // lists are refilled after the exchange, when the tab's values are already in place.
  if (IntercambiarPestana(dx, m_pTabOpciones.get(), kPestanaOpciones)) {
    m_pTabOpciones->RellenarDiametrosPrincipal();
    m_pTabOpciones->RellenarDiametrosTomas();
  }
  if (IntercambiarPestana(dx, m_pTabConfig.get(), kPestanaConfig)) m_pTabConfig->Actualizar();
}

// Answers true when the tab exchanged its data, and false when the tab does not exist or could not
// load. A value refused while saving does not return: it leaves by an exception.
bool CPageGeneral::IntercambiarPestana(CDataExchange* dx, CDialog* pestana, int indice) {
  if (!pestana || !pestana->m_hWnd) return false;
  if (pestana->UpdateData(dx->m_bSaveAndValidate)) return true;
  if (!dx->m_bSaveAndValidate) return false;
  // The tab told the user and put the focus on the value it refused: the page stays, on that tab,
  // so that neither that value nor the ones typed after it are lost.
  MostrarPestana(indice);
  // The exception ends the whole exchange, and the page's UpdateData(TRUE) catches it and answers
  // FALSE, so Guardar stops before it writes the file.
  AfxThrowUserException();
}

BOOL CPageGeneral::OnSetActive() {
  // The logo's file may have appeared or gone while another page was active, so the button is
  // checked at each activation.
  ActualizarBotonLogo();
  return CMFCPropertyPage::OnSetActive();
}

BOOL CPageGeneral::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* cabecera = reinterpret_cast<const NMHDR*>(lParam);
  if (cabecera && int(wParam) == IDC_GENERAL_PESTANAS && cabecera->code == TCN_SELCHANGE) {
    MostrarPestana(m_pestanas.GetCurSel());
    return TRUE;
  }
  if (cabecera && int(wParam) == IDC_GENERAL_FECHA && cabecera->code == DTN_DROPDOWN) {
    // Adds to the calendar's present styles the one that leaves out the line with today's date.
    m_fecha.SetMonthCalStyle(m_fecha.GetMonthCalStyle() | MCS_NOTODAY);
    return TRUE;
  }
  if (cabecera && int(wParam) == IDC_GENERAL_FECHA && cabecera->code == DTN_DATETIMECHANGE) {
    // This only marks the project as modified; the date itself reaches m_strFecha at the next
    // saving exchange.
    if (CProntuario* proyecto = DameKelvora()->m_pProntuario) proyecto->MarcarProyectoModificado();
    return TRUE;
  }
  return CMFCPropertyPage::OnNotify(wParam, lParam, result);
}

LRESULT CPageGeneral::OnKickIdle(WPARAM, LPARAM) {
  CWnd* guardar = GetDlgItem(IDC_GENERAL_GUARDAR);
  if (!IsWindowVisible() || !guardar) return 0;
  const CKelvora& aplicacion = *DameKelvora();
  // A project without a file can be saved even when nothing has been modified, so a new one can
  // get its first file.
  guardar->EnableWindow(aplicacion.m_pProntuario->m_bModificado || aplicacion.m_strArchivo.IsEmpty());
  return 0;
}

HBRUSH CPageGeneral::OnCtlColor(CDC* dc, CWnd* ventana, UINT tipo) {
  if (tipo == CTLCOLOR_STATIC && ventana && ventana->GetDlgCtrlID() == IDC_GENERAL_FICHERO) {
    // The brush is made once and kept in a member, because the system goes on using the handle
    // after this handler returns.
    if (!m_brochaFondo.GetSafeHandle()) m_brochaFondo.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
    return static_cast<HBRUSH>(m_brochaFondo.GetSafeHandle());
  }
  return CMFCPropertyPage::OnCtlColor(dc, ventana, tipo);
}

void CPageGeneral::OnNuevo() {
  CKelvora& aplicacion = *DameKelvora();
  // A false answer ends here, with the present project and its file name untouched.
  if (!aplicacion.m_pProntuario->GuardarModificado(aplicacion.m_strArchivo, this)) return;
  auto* nuevo = new CProntuario;
  if (!aplicacion.m_strArchivo.IsEmpty()) RecordarProyectoCerrado(aplicacion.m_strArchivo);
  // The global project pointer is moved only when it refers to this same object, and before the
  // delete, so it is not left on a freed project.
  if (DameProyecto() == aplicacion.m_pProntuario) AsignaProyecto(nuevo);
  delete aplicacion.m_pProntuario;
  aplicacion.m_pProntuario = nuevo;
  aplicacion.m_strArchivo.Empty();
  nuevo->NuevoDocumento();
  nuevo->AsignarModelosPorDefecto();
  CrearPestanas();  // the tabs edited the project that went
  UpdateData(FALSE);
}

void CPageGeneral::OnAbrir() {
  CKelvora& aplicacion = *DameKelvora();
  if (!aplicacion.m_pProntuario->GuardarModificado(aplicacion.m_strArchivo, this)) return;
  // The project object is not replaced here, so the tabs are not rebuilt as in OnNuevo;
  // UpdateData(FALSE) reloads them.
  aplicacion.m_pProntuario->Abrir(aplicacion.m_strArchivo, 1);
  UpdateData(FALSE);
}

void CPageGeneral::Guardar(int guardarComo) {
  // A value refused by the page or by a tab stops the save. The exchange at the end shows the file
  // name and the title again, which a save under another name changes.
  if (!UpdateData(TRUE)) return;
  CKelvora& aplicacion = *DameKelvora();
  aplicacion.m_pProntuario->Guardar(aplicacion.m_strArchivo, guardarComo);
  UpdateData(FALSE);
}

void CPageGeneral::OnGuardar() { Guardar(0); }

void CPageGeneral::OnGuardarComo() { Guardar(1); }

void CPageGeneral::OnElegirLogo() {
  CProntuario::ElegirLogo();
  ActualizarBotonLogo();
}

void CPageGeneral::OnQuitarLogo() {
  // Only the setting is emptied; this handler does not touch the image file.
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilLogo, "");
  ActualizarBotonLogo();
}

void CPageGeneral::ActualizarBotonLogo() {
  // The window test covers a call made before the button is attached. The button is enabled only
  // while the logo's file exists.
  if (m_botones[kBotonQuitarLogo].m_hWnd)
    m_botones[kBotonQuitarLogo].EnableWindow(ArchivoExiste(CProntuario::DameRutaLogo()));
}
