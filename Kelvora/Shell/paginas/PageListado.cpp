/*
 * Builds the project's listing as an HTML file and shows it in the page's browser, with tool bar
 * commands to choose, restyle, configure, print and export it. GenerarListado asks the project for
 * the document, and MostrarListado keeps the resulting path in m_strRutaListado, which the PDF and
 * spreadsheet exports read later. Rebuilding on activation hangs on m_bRegenerar: a timer sets it
 * and OnSetActive consumes it. Choosing another listing rebuilds at once, whereas a change of
 * style or budget options goes through OnSetActive. The project and the application context are
 * fetched anew in each handler, and may be null.
 */
#include "Kelvora/Shell/paginas/PageListado.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/dialogos/DlgConfigPresupuesto.h"
#include "Kelvora/Shell/hoja/BarraPagina.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/Messages.h"

namespace {

constexpr UINT kPeriodoRegenerar = 300;  // ms
constexpr int kAnchoComboEstilos = 200;
// Height given to the combo at creation; for a drop-down list it takes in the opened list, not
// just the closed box.
constexpr int kAltoListaEstilos = 200;
constexpr const char* kExtensionEstilo = ".css";

bool Calculado() {
  const CProntuario* proyecto = DameProyecto();
  return proyecto && proyecto->m_bCalculado;
}

}  // namespace

// A folder that cannot be opened sets the error code instead of throwing, so the loop never starts
// and the result is empty. The extension test ignores case and compares the last four characters,
// so kExtensionEstilo must stay four long: "Claro.v2.CSS" passes and gives "Claro.v2".
std::vector<CString> DameNombresEstilos(const CString& carpeta) {
  namespace fs = std::filesystem;
  std::vector<CString> nombres;
  std::error_code error;
  for (fs::directory_iterator it(kv::NativePath(carpeta), error), fin; !error && it != fin;
       it.increment(error)) {
    const CString nombre = kv::FromNativePath(it->path().filename().string());
    if (it->is_directory(error) || nombre.Right(4).CompareNoCase(kExtensionEstilo) != 0) continue;
    nombres.push_back(nombre.Left(nombre.ReverseFind('.')));
  }
  std::sort(nombres.begin(), nombres.end(), [](const CString& a, const CString& b) {
    // Names that differ only in case compare equal here; the case-sensitive comparison then
    // settles them, so their order does not depend on how the folder was read.
    const int orden = a.CompareNoCase(b);
    return orden != 0 ? orden < 0 : a < b;
  });
  return nombres;
}

CString DameRutaHojaCalculo(const CString& rutaListado) { return kv::PathWithExtension(rutaListado, ".csv"); }

// The listing ids are handled as one range, so they must stay consecutive. The style id is mapped
// both as a command and as a combo selection change, and both lead to OnEstilo.
BEGIN_MESSAGE_MAP(CPageListado, CMFCPropertyPage)
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_MESSAGE(WM_KICKIDLE, &CPageListado::OnKickIdle)
  ON_COMMAND_RANGE(ID_PRESUPUESTO, ID_MEMORIA_CALCULO, &CPageListado::OnListado)
  ON_UPDATE_COMMAND_UI_RANGE(ID_PRESUPUESTO, ID_MEMORIA_CALCULO, &CPageListado::OnUpdateListado)
  ON_COMMAND(ID_CONFIGURAR_PAGINA, &CPageListado::OnConfigurarPagina)
  ON_COMMAND(ID_PRESENTACION_PRELIMINAR, &CPageListado::OnPresentacionPreliminar)
  ON_COMMAND(ID_IMPRIMIR_LISTADO, &CPageListado::OnImprimir)
  ON_COMMAND(ID_GUARDAR_COMO_LISTADO, &CPageListado::OnGuardarComo)
  ON_COMMAND(ID_EXPORTAR_PDF_LISTADO, &CPageListado::OnExportarPdf)
  ON_COMMAND(ID_EXPORTAR_HOJA_CALCULO, &CPageListado::OnExportarHojaCalculo)
  ON_UPDATE_COMMAND_UI(ID_CONFIGURAR_PAGINA, &CPageListado::OnUpdateCalculado)
  ON_UPDATE_COMMAND_UI(ID_PRESENTACION_PRELIMINAR, &CPageListado::OnUpdateCalculado)
  ON_UPDATE_COMMAND_UI(ID_IMPRIMIR_LISTADO, &CPageListado::OnUpdateCalculado)
  ON_UPDATE_COMMAND_UI(ID_GUARDAR_COMO_LISTADO, &CPageListado::OnUpdateCalculado)
  ON_UPDATE_COMMAND_UI(ID_EXPORTAR_PDF_LISTADO, &CPageListado::OnUpdateCalculado)
  ON_UPDATE_COMMAND_UI(ID_EXPORTAR_HOJA_CALCULO, &CPageListado::OnUpdateCalculado)
  ON_COMMAND(ID_CONFIGURAR_PRESUPUESTO, &CPageListado::OnConfigurarPresupuesto)
  ON_UPDATE_COMMAND_UI(ID_CONFIGURAR_PRESUPUESTO, &CPageListado::OnUpdateConfigurarPresupuesto)
  ON_COMMAND(ID_ESTILO_LISTADO, &CPageListado::OnEstilo)
  ON_CBN_SELCHANGE(ID_ESTILO_LISTADO, &CPageListado::OnEstilo)
END_MESSAGE_MAP()

CPageListado::CPageListado() : CMFCPropertyPage(IDD_PAGINA_LISTADO) {}

BOOL CPageListado::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  CargarImagenesBarra(m_imagenes, "res/images/117.png");
  const int alto = CrearBarraPagina(m_barra, *this, IDR_BARRA_LISTADO, paginas::BarraListado(), &m_imagenes);
  // The style button becomes the style combo, in the bar's row where the button was.
  const int boton = m_barra.CommandToIndex(ID_ESTILO_LISTADO);
  // The button's rectangle has to be read before the button is removed, as it gives the combo its
  // left edge.
  const CRect sitio = m_barra.GetItemRect(boton);
  m_barra.RemoveButton(boton);
  m_comboEstilos.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
                        CRect(sitio.left, 0, sitio.left + kAnchoComboEstilos, kAltoListaEstilos), this,
                        ID_ESTILO_LISTADO);
  CargarEstilos();

  CRect cliente;
  GetClientRect(&cliente);
  // The browser starts below the bar, at the height CrearBarraPagina returned.
  m_html.Crear(this, CRect(0, alto, cliente.right, cliente.bottom));
  SetTimer(kTimerRegenerarListado, kPeriodoRegenerar);
  ColocarControles();
  nuAjustarEtiquetas(this);
  return TRUE;
}

// Does nothing until the combo has its window. The folder name is appended directly, so the
// templates path must already end in a separator.
void CPageListado::CargarEstilos() {
  if (!m_comboEstilos.m_hWnd) return;
  m_comboEstilos.ResetContent();
  for (const CString& nombre : DameNombresEstilos(DameCarpetaPlantillas() + "Estilos"))
    m_comboEstilos.AddString(nombre);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  // The first style stays selected when the one in force is not among the files. With no files the
  // combo has no selection, which OnEstilo meets as a negative index.
  int elegido = 0;
  for (int i = 0; aplicacion && i < m_comboEstilos.GetCount(); ++i) {
    CString texto;
    m_comboEstilos.GetLBText(i, texto);
    if (texto == aplicacion->m_strCSS) {
      elegido = i;
      break;
    }
  }
  m_comboEstilos.SetCurSel(elegido);
}

void CPageListado::ColocarControles() {
  AjustarControles(*this, m_barra, &m_html);
  // Size messages can arrive while the dialog is being created, before the bar and the combo
  // exist.
  if (!m_comboEstilos.m_hWnd || !m_barra.m_hWnd) return;
  // Centres the closed combo in the bar's height and keeps its left edge: a bar of 40 and a combo
  // of 24 give a top of 8, while a bar of 20 would give -2 and is held at 0.
  const int hueco = m_barra.CalcFixedLayout(FALSE, TRUE).cy;
  CRect combo;
  m_comboEstilos.GetWindowRect(&combo);
  ScreenToClient(&combo);
  m_comboEstilos.SetWindowPos(nullptr, combo.left, std::max(0, (hueco - combo.Height()) / 2), 0, 0,
                              SWP_NOSIZE | SWP_NOACTIVATE);  // above the bar
}

void CPageListado::OnSize(UINT tipo, int cx, int cy) {
  CMFCPropertyPage::OnSize(tipo, cx, cy);
  ColocarControles();
}

CString CPageListado::GenerarListado() {
  CProntuario* proyecto = DameProyecto();
  CString salida;
  // A listing that could not be made must not show the file of an earlier run.
  if (!proyecto || !proyecto->GenerarDocumento(salida)) return CString();
  return salida;
}

void CPageListado::MostrarListado() {
  // The path is stored even when empty, so a failed build also stops the exports from using the
  // previous file.
  m_strRutaListado = GenerarListado();
  if (m_strRutaListado.IsEmpty()) m_html.MostrarEnBlanco();
  else m_html.Navigate(m_strRutaListado);
}

// The flag starts at 1, so the first activation builds. Activations that follow before the next
// timer tick keep the listing already shown.
BOOL CPageListado::OnSetActive() {
  if (m_bRegenerar) {
    MostrarListado();
    m_bRegenerar = 0;
  }
  return CMFCPropertyPage::OnSetActive();
}

// The tick only marks the listing as stale; building it here would reload the browser several
// times a second under the reader.
void CPageListado::OnTimer(UINT_PTR id) {
  if (id == kTimerRegenerarListado) m_bRegenerar = 1;
  CMFCPropertyPage::OnTimer(id);
}

void CPageListado::OnDestroy() {
  // The timer is stopped while the window still exists, since it belongs to that window.
  KillTimer(kTimerRegenerarListado);
  CMFCPropertyPage::OnDestroy();
}

LRESULT CPageListado::OnKickIdle(WPARAM, LPARAM) {
  // TRUE disables buttons that have no command handler.
  if (IsWindowVisible() && m_barra.m_hWnd) m_barra.OnUpdateCmdUI(this, TRUE);
  return 0;
}

void CPageListado::OnListado(UINT id) {
  CProntuario* proyecto = DameProyecto();
  // The command id itself is the stored document kind. Choosing the current one again returns
  // early, without a rebuild.
  if (!proyecto || proyecto->m_nDocumentoListado == int(id)) return;
  proyecto->m_nDocumentoListado = int(id);
  MostrarListado();
}

void CPageListado::OnUpdateListado(CCmdUI* ui) {
  const CProntuario* proyecto = DameProyecto();
  ui->SetRadio(proyecto && proyecto->m_nDocumentoListado == int(ui->m_nID));
}

void CPageListado::OnConfigurarPagina() { m_html.ExecWB(OLECMDID_PAGESETUP); }
void CPageListado::OnPresentacionPreliminar() { m_html.ExecWB(OLECMDID_PRINTPREVIEW); }
void CPageListado::OnImprimir() { m_html.OnFilePrint(); }
void CPageListado::OnGuardarComo() { m_html.ExecWB(OLECMDID_SAVEAS); }

// Being true also guarantees a project, because Calculado is false without one.
bool CPageListado::HayListadoCalculado() const { return Calculado() && !m_strRutaListado.IsEmpty(); }

void CPageListado::OnExportarPdf() {
  if (!HayListadoCalculado()) return;
  COstrelaDoc& documentos = DameControlDocumentos();
  documentos.HTMLToPDFMargins("1.5cm", "1.5cm", "3.0cm", "3.0cm");
  documentos.HTMLToPDFConvert(m_strRutaListado, "", TRUE);
}

void CPageListado::OnExportarHojaCalculo() {
  if (!HayListadoCalculado()) return;
  // The project needs no null check of its own here, as HayListadoCalculado has just required one.
  const CString& texto = DameProyecto()->m_strTextoListado;
  // The text is written byte for byte with its length as the count, so no terminating zero reaches
  // the file.
  const std::vector<BYTE> bytes(reinterpret_cast<const BYTE*>(texto.GetString()),
                                reinterpret_cast<const BYTE*>(texto.GetString()) + texto.GetLength());
  const CString ruta = DameRutaHojaCalculo(m_strRutaListado);
  if (kv::WriteFileAtomically(ruta, bytes)) kv::RunProcess({"xdg-open", ruta}, false);
}

// Follows the calculation alone; the two exports check for themselves that a listing was made.
void CPageListado::OnUpdateCalculado(CCmdUI* ui) { ui->Enable(Calculado()); }

// The dialog works on copies of the project's values, and they are written back only on OK, so
// cancelling leaves the project as it was.
void CPageListado::OnConfigurarPresupuesto() {
  CProntuario* proyecto = DameProyecto();
  if (!proyecto) return;
  CDlgConfigPresupuesto dialogo(this);
  dialogo.m_dDescuento = proyecto->m_dDescuento;
  dialogo.m_nMoneda = proyecto->m_nTipoMoneda;
  dialogo.m_dCambio = proyecto->m_dTipoCambio;
  dialogo.m_bParidad = proyecto->m_bParidadEuro;
  dialogo.m_bBaseUsuario = proyecto->m_bBasePreciosUsuario;
  dialogo.m_strBaseUsuario = proyecto->m_strBasePreciosUsuario;
  dialogo.m_bCajas = proyecto->m_nNumCajas;
  dialogo.m_arrConceptos.AddTail(&proyecto->m_arrLineasPresupuesto);
  CargarBasesPreciosUsuario(dialogo.m_listaBases);
  if (dialogo.DoModal() != IDOK) return;  // the dialog empties its item list when it goes

  // Worked out before the copy back, after which both sides would be equal. The discount and the
  // exchange rate are compared within a tolerance. The item list and m_nNumCajas are left out, so
  // changing just those does not write the options to the registry.
  const bool cambiado = std::fabs(dialogo.m_dDescuento - proyecto->m_dDescuento) > kTolerancia ||
                        std::fabs(dialogo.m_dCambio - proyecto->m_dTipoCambio) > kTolerancia ||
                        dialogo.m_nMoneda != proyecto->m_nTipoMoneda ||
                        dialogo.m_bParidad != proyecto->m_bParidadEuro ||
                        dialogo.m_bBaseUsuario != proyecto->m_bBasePreciosUsuario ||
                        dialogo.m_strBaseUsuario != proyecto->m_strBasePreciosUsuario;
  proyecto->m_dDescuento = dialogo.m_dDescuento;
  proyecto->m_nTipoMoneda = dialogo.m_nMoneda;
  proyecto->m_dTipoCambio = dialogo.m_dCambio;
  proyecto->m_bParidadEuro = dialogo.m_bParidad;
  proyecto->m_bBasePreciosUsuario = dialogo.m_bBaseUsuario;
  proyecto->m_strBasePreciosUsuario = dialogo.m_strBaseUsuario;
  proyecto->m_nNumCajas = dialogo.m_bCajas;
  // Emptied first, because AddTail appends and would otherwise double the items.
  proyecto->m_arrLineasPresupuesto.RemoveAll();
  proyecto->m_arrLineasPresupuesto.AddTail(&dialogo.m_arrConceptos);
  if (cambiado) proyecto->GuardarOpcionesEnRegistro();
  proyecto->m_bModificado = 1;

  // The dialog's list is saved before the application's own list is cleared and loaded again.
  SalvarBasesPreciosUsuario(dialogo.m_listaBases);
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    ucLimpiarBase(aplicacion->m_lstBasesPreciosUser);
    CargarBasesPreciosUsuario(aplicacion->m_lstBasesPreciosUser);
  }
  // Goes through the usual activation, so the listing is rebuilt if the timer has marked it since
  // the last build.
  OnSetActive();
}

void CPageListado::OnUpdateConfigurarPresupuesto(CCmdUI* ui) {
  const CProntuario* proyecto = DameProyecto();
  ui->Enable(proyecto && proyecto->m_nDocumentoListado == ID_PRESUPUESTO);
}

// Returns early when the style is already in force. The choice is kept in the application context,
// where CargarEstilos reads it back to select the combo's entry.
void CPageListado::OnEstilo() {
  CContextoAplicacion* aplicacion = DameAplicacion();
  const int elegido = m_comboEstilos.GetCurSel();
  if (!aplicacion || elegido < 0) return;
  CString estilo;
  m_comboEstilos.GetLBText(elegido, estilo);
  if (estilo == aplicacion->m_strCSS) return;
  aplicacion->m_strCSS = estilo;
  OnSetActive();
}
