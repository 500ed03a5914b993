/*
 * Manages dimension styles in an icon list backed by the dialog's own table, m_tabla. Tool bar,
 * accelerators and popup send the same command ids, so one message map serves them and the update
 * handlers decide from the selected row what is enabled. Each command hands the list to the table,
 * except renaming, which runs through the list's label edit and ends in AplicarNombre. List rows
 * carry style pointers as item data, so rows and table have to change together. OnInitDialog must
 * finish before resizing may lay out the controls, which m_iniciado guards.
 */
#include "OstrelaCAD/Tools/DlgTablaEstilosAcotacion.h"

#include <iterator>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Tools/DialogoLista.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Menus.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/Menu.h"

using namespace cad;

namespace {

constexpr int kAnchoMinimo = 760, kAltoMinimo = 400;
constexpr int kLadoImagen = 32;
constexpr COLORREF kMascara = RGB(255, 0, 255);
constexpr const char* kImagenesEstilos = "res/images/126.png";  // a style, the current style
constexpr const char* kImagenesBarra = "res/images/32.png";     // the tool bar's buttons in order

// Tool bar 32 (0: a separator).
constexpr UINT kBotones[] = {ID_ESTILO_NUEVO, ID_ESTILO_DUPLICAR, 0, ID_ESTILO_ELIMINAR, 0,
                             ID_ESTILO_NOMBRE, ID_ESTILO_MODIFICAR, 0, ID_ESTILO_ACTUAL};
// Accelerators 32.
constexpr ACCEL kAceleradores[] = {
    {FVIRTKEY | FNOINVERT, VK_INSERT, ID_ESTILO_NUEVO},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'C', ID_ESTILO_DUPLICAR},
    {FVIRTKEY | FNOINVERT, VK_DELETE, ID_ESTILO_ELIMINAR},
    {FVIRTKEY | FNOINVERT, VK_F2, ID_ESTILO_NOMBRE},
    {FVIRTKEY | FALT | FNOINVERT, VK_RETURN, ID_ESTILO_MODIFICAR},
    {FVIRTKEY | FCONTROL | FNOINVERT, 'A', ID_ESTILO_ACTUAL},
};

// The dialog's place, kept from one opening to the next within the run.
CRect g_lugar;

// The strip is cut into squares of kLadoImagen, with kMascara as the transparent colour; cuenta
// sizes the list at the start.
void CargaImagenes(CImageList& imagenes, const char* recurso, int cuenta) {
  imagenes.Create(kLadoImagen, kLadoImagen, ILC_COLOR32 | ILC_MASK, cuenta, 0);
  const auto png = kv::FindEmbedded(CadModule().Name(), recurso);
  imagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kMascara);
}

// Null gives false, so callers that need a style must test the pointer as well.
bool EsEstandar(const CEstiloAcotacion* estilo) { return estilo && estilo->strNombre == kNombreEstiloEstandar; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTablaEstilosAcotacion, CDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(WM_KICKIDLE, &CDlgTablaEstilosAcotacion::OnKickIdle)
  ON_COMMAND(ID_ESTILO_NUEVO, &CDlgTablaEstilosAcotacion::Nuevo)
  ON_COMMAND(ID_ESTILO_DUPLICAR, &CDlgTablaEstilosAcotacion::Duplicar)
  ON_COMMAND(ID_ESTILO_ELIMINAR, &CDlgTablaEstilosAcotacion::Eliminar)
  ON_COMMAND(ID_ESTILO_NOMBRE, &CDlgTablaEstilosAcotacion::CambiarNombre)
  ON_COMMAND(ID_ESTILO_MODIFICAR, &CDlgTablaEstilosAcotacion::Modificar)
  ON_COMMAND(ID_ESTILO_ACTUAL, &CDlgTablaEstilosAcotacion::HacerActual)
  ON_UPDATE_COMMAND_UI(ID_ESTILO_DUPLICAR, &CDlgTablaEstilosAcotacion::OnUpdateUnico)
  ON_UPDATE_COMMAND_UI(ID_ESTILO_MODIFICAR, &CDlgTablaEstilosAcotacion::OnUpdateUnico)
  ON_UPDATE_COMMAND_UI(ID_ESTILO_ELIMINAR, &CDlgTablaEstilosAcotacion::OnUpdateEliminar)
  ON_UPDATE_COMMAND_UI(ID_ESTILO_NOMBRE, &CDlgTablaEstilosAcotacion::OnUpdateNombre)
  ON_UPDATE_COMMAND_UI(ID_ESTILO_ACTUAL, &CDlgTablaEstilosAcotacion::OnUpdateActual)
  ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_LISTA_ESTILOS, &CDlgTablaEstilosAcotacion::OnBeginLabelEdit)
  ON_NOTIFY(LVN_ENDLABELEDIT, IDC_LISTA_ESTILOS, &CDlgTablaEstilosAcotacion::OnEndLabelEdit)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA_ESTILOS, &CDlgTablaEstilosAcotacion::OnDblClk)
END_MESSAGE_MAP()

CDlgTablaEstilosAcotacion::CDlgTablaEstilosAcotacion(const CTablaEstilosAcotacion& estilos, CWnd* parent)
    : CDialog(IDD_TABLA_ESTILOS_ACOTACION, parent) {
  // Edits stay in this copy; the caller's table is taken by const reference and is not touched.
  m_tabla.Copiar(estilos);
}

CDlgTablaEstilosAcotacion::~CDlgTablaEstilosAcotacion() {
  if (m_aceleradores) DestroyAcceleratorTable(m_aceleradores);
}

BOOL CDlgTablaEstilosAcotacion::OnInitDialog() {
  CDialog::OnInitDialog();
  // Order matters from here on: the list is attached before it gets images and rows, both controls
  // exist before they are laid out, and m_iniciado comes last.
  ColocaDialogo(*this, g_lugar, CSize(kAnchoMinimo, kAltoMinimo));
  m_lista.SubclassDlgItem(IDC_LISTA_ESTILOS, this);
  CargaImagenes(m_imagenesLista, kImagenesEstilos, 2);
  m_lista.SetImageList(&m_imagenesLista, LVSIL_NORMAL);
  // Six pictures for the six nonzero ids of kBotones; the zeros are separators and take no
  // picture.
  CargaImagenes(m_imagenesBarra, kImagenesBarra, 6);
  m_barra.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  m_barra.LoadToolBar({kLadoImagen, kLadoImagen, kBotones}, &m_imagenesBarra);
  DisponeDialogoLista(*this, m_barra, m_lista);
  m_tabla.LlenarLista(m_lista);
  m_aceleradores = CreateAcceleratorTable(kAceleradores, int(std::size(kAceleradores)));
  m_iniciado = true;
  return TRUE;
}

// The keys become commands, but not while a name is typed in place.
BOOL CDlgTablaEstilosAcotacion::PreTranslateMessage(MSG* msg) {
  // While a label is edited, Delete and Ctrl+C belong to the edit box. Translated here, Delete
  // would remove the style instead of a character.
  if (m_aceleradores && !m_editandoNombre && TranslateAccelerator(m_hWnd, m_aceleradores, msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

void CDlgTablaEstilosAcotacion::OnSize(UINT, int, int) {
  // WM_SIZE can arrive while the dialog is being created, before the bar and the list exist.
  if (m_iniciado) DisponeDialogoLista(*this, m_barra, m_lista);
}

void CDlgTablaEstilosAcotacion::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize.x = kAnchoMinimo;
  info->ptMinTrackSize.y = kAltoMinimo;
}

void CDlgTablaEstilosAcotacion::OnDestroy() {
  // Taken while the window still exists; ColocaDialogo gets this rectangle at the next opening.
  GetWindowRect(&g_lugar);
  CDialog::OnDestroy();
}

// The row goes out only if the caller passes a pointer; it starts at -1.
CEstiloAcotacion* CDlgTablaEstilosAcotacion::UnicoSeleccionado(int* fila) const {
  int elegida = -1;
  CEstiloAcotacion* estilo = CTablaEstilosAcotacion::EstiloSeleccionado(m_lista, elegida);
  if (fila) *fila = elegida;
  return estilo;
}

void CDlgTablaEstilosAcotacion::Duplicar() {
  // The true flag asks for a copy, where Nuevo passes false; without a single selected style
  // nothing happens.
  if (UnicoSeleccionado()) m_tabla.NuevoEstiloEnLista(m_lista, true);
}

void CDlgTablaEstilosAcotacion::Eliminar() { m_tabla.BorrarSeleccionado(m_lista); }

void CDlgTablaEstilosAcotacion::CambiarNombre() {
  int fila = -1;
  const CEstiloAcotacion* estilo = UnicoSeleccionado(&fila);
  // EditLabel makes the list send LVN_BEGINLABELEDIT, so OnBeginLabelEdit still has its say.
  if (estilo && !EsEstandar(estilo)) m_lista.EditLabel(fila);
}

void CDlgTablaEstilosAcotacion::Modificar() { m_tabla.EditarSeleccionado(m_lista); }

void CDlgTablaEstilosAcotacion::HacerActual() { m_tabla.HacerActualSeleccionado(m_lista); }

void CDlgTablaEstilosAcotacion::OnBeginLabelEdit(NMHDR*, LRESULT* resultado) {
  // A click on a selected label starts an edit without passing through CambiarNombre, so the
  // standard style is refused here too.
  const CEstiloAcotacion* estilo = UnicoSeleccionado();
  *resultado = !estilo || EsEstandar(estilo);  // TRUE refuses the edit
  // An accepted edit turns the accelerators off until OnEndLabelEdit.
  m_editandoNombre = !*resultado;
}

void CDlgTablaEstilosAcotacion::OnEndLabelEdit(NMHDR* cabecera, LRESULT* resultado) {
  const auto* info = reinterpret_cast<NMLVDISPINFO*>(cabecera);
  // Cleared before anything else, so a cancelled edit, which arrives with a null text, gives the
  // keys back too.
  m_editandoNombre = false;
  if (info->item.pszText) AplicarNombre(info->item.iItem, info->item.pszText);
  *resultado = FALSE;  // the row's text is written by AplicarNombre, never by the list itself
}

bool CDlgTablaEstilosAcotacion::AplicarNombre(int fila, const CString& texto) {
  // The row is checked because the method is public and can be called outside an edit.
  if (fila < 0 || fila >= m_lista.GetItemCount() || texto.IsEmpty()) return false;
  auto* estilo = reinterpret_cast<CEstiloAcotacion*>(m_lista.GetItemData(fila));
  // Finding the style itself is allowed: renaming A to A passes, while renaming B to A is refused
  // if A exists.
  const CEstiloAcotacion* mismoNombre = m_tabla.BuscarEstiloPorNombre(texto);
  if (!estilo || EsEstandar(estilo) || (mismoNombre && mismoNombre != estilo)) return false;
  estilo->strNombre = texto;
  // The row is redrawn with its current-style mark worked out again, since the rename does not
  // change which style is current.
  estilo->ActualizarEnLista(fila, estilo == m_tabla.pEstiloActual, m_lista);
  return true;
}

void CDlgTablaEstilosAcotacion::OnDblClk(NMHDR*, LRESULT* resultado) {
  *resultado = 0;
  Modificar();
}

void CDlgTablaEstilosAcotacion::OnContextMenu(CWnd* ventana, CPoint punto) {
  // A right click on the tool bar or the background opens no popup.
  if (ventana != &m_lista) return;
  CMenu barra;
  if (!barra.LoadMenuIndirect(MenuEstilosAcotacion())) return;
  CMenu* menu = barra.GetSubMenu(0);
  if (!menu) return;
  // The states are set before tracking, using the same update handlers as the tool bar.
  UpdateMenuCommandStates(*menu, *this, FALSE);
  constexpr UINT kModo = TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD;
  // TPM_RETURNCMD returns the id instead of posting it, and 0 if the menu is dismissed; a chosen
  // id is then sent through the message map.
  if (const UINT comando = UINT(menu->TrackPopupMenu(kModo, punto.x, punto.y, this))) SendMessage(WM_COMMAND, comando);
}

LRESULT CDlgTablaEstilosAcotacion::OnKickIdle(WPARAM, LPARAM) {
  // A modal dialog's loop sends WM_KICKIDLE when idle, which is when the buttons follow the
  // selection.
  if (IsWindowVisible() && IsWindow(m_barra.m_hWnd)) m_barra.OnUpdateCmdUI(this, FALSE);
  return 0;
}

void CDlgTablaEstilosAcotacion::OnUpdateUnico(CCmdUI* ui) { ui->Enable(UnicoSeleccionado() != nullptr); }

void CDlgTablaEstilosAcotacion::OnUpdateEliminar(CCmdUI* ui) {
  const CEstiloAcotacion* estilo = UnicoSeleccionado();
  // The table needs its current style, so neither that one nor the standard style can be deleted.
  ui->Enable(estilo && !EsEstandar(estilo) && estilo != m_tabla.pEstiloActual);
}

void CDlgTablaEstilosAcotacion::OnUpdateNombre(CCmdUI* ui) {
  const CEstiloAcotacion* estilo = UnicoSeleccionado();
  ui->Enable(estilo && !EsEstandar(estilo));
}

void CDlgTablaEstilosAcotacion::OnUpdateActual(CCmdUI* ui) {
  const CEstiloAcotacion* estilo = UnicoSeleccionado();
  ui->Enable(estilo != nullptr);
  // The radio mark shows that the selected style is already the current one; the command stays
  // enabled.
  ui->SetRadio(estilo && estilo == m_tabla.pEstiloActual);
}
