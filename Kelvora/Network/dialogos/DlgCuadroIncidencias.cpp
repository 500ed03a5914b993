/*
 * Keeps the incidences in m_incidencias and mirrors them as rows of a list while the window
 * exists. Incidences may arrive before the window does; OnInitDialog then creates their rows. Each
 * row carries its entity id as item data, through which the selection leads back to the drawing or
 * to the element's own editor. Callers adding many rows can bracket them with RetenerFilas, and
 * closing the modeless window hides and empties it, ready for the next use.
 */
#include "Kelvora/Network/dialogos/DlgCuadroIncidencias.h"

#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Network/res/Dialogos.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"

namespace {

enum { kColumnaTipo, kColumnaEntidad, kColumnaMensaje };

CString Entero(long valor) { return nuConvertFltToIntlStr(double(valor), 0, 2); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCuadroIncidencias, CDialogEx)
  ON_BN_CLICKED(IDC_INCIDENCIAS_SELECCIONAR, &CDlgCuadroIncidencias::OnSeleccionar)
  ON_BN_CLICKED(IDC_INCIDENCIAS_EDITAR, &CDlgCuadroIncidencias::OnEditar)
  ON_NOTIFY(NM_CLICK, IDC_INCIDENCIAS_LISTA, &CDlgCuadroIncidencias::OnClicLista)
  ON_NOTIFY(NM_DBLCLK, IDC_INCIDENCIAS_LISTA, &CDlgCuadroIncidencias::OnDobleClicLista)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_INCIDENCIAS_LISTA, &CDlgCuadroIncidencias::OnCambioLista)
END_MESSAGE_MAP()

CDlgCuadroIncidencias::CDlgCuadroIncidencias() : CDialogEx(IDD_CUADRO_INCIDENCIAS) {}

// The window is destroyed here, while m_lista and the other members it uses still exist.
CDlgCuadroIncidencias::~CDlgCuadroIncidencias() {
  if (m_hWnd) DestroyWindow();
}

BOOL CDlgCuadroIncidencias::Create(CWnd* padre) {
  m_pParentWnd = padre;
  return CDialogEx::Create(IDD_CUADRO_INCIDENCIAS, padre);
}

void CDlgCuadroIncidencias::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_INCIDENCIAS_LISTA, m_lista);
}

BOOL CDlgCuadroIncidencias::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  ConfigurarBotonImagen(GetDlgItem(IDC_INCIDENCIAS_SELECCIONAR), IDB_CONSULTAR, IDS_TIP_CONSULTAR, m_iconos[0]);
  ConfigurarBotonImagen(GetDlgItem(IDC_INCIDENCIAS_EDITAR), IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[1]);
  // Only the button is hidden; Escape and the close box still reach OnCancel.
  GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  // The message column is wider than the list: long texts are read by scrolling sideways.
  const int anchos[] = {0, cliente.Width() * 2 / 18, cliente.Width() * 25 / 18};
  for (int columna = kColumnaTipo; columna <= kColumnaMensaje; ++columna)
    m_lista.InsertColumn(columna, CargarCadena(IDS_COLUMNAS_INCIDENCIAS + UINT(columna)), LVCFMT_LEFT, anchos[columna]);
  // Rows for the incidences received before the window existed, added with redraw off and counted
  // once at the end.
  RetenerFilas(TRUE);
  for (const auto& incidencia : m_incidencias) AnadirFila(*incidencia);
  RetenerFilas(FALSE);
  // Called for its effect on the buttons: with no row selected, both are disabled.
  DameEntidadSeleccionada();
  nuAjustarEtiquetas(this);
  return TRUE;
}

int CDlgCuadroIncidencias::Anadir(int tipo, DWORD idEntidad, const CString& texto) {
  auto incidencia = std::make_unique<CIncidencia>();
  incidencia->m_nTipo = tipo;
  incidencia->m_idEntidad = idEntidad;
  incidencia->m_strTexto = texto;
  // The row is made before the move, which leaves the local pointer empty. The count returned
  // already includes the new incidence.
  AnadirFila(*incidencia);
  m_incidencias.push_back(std::move(incidencia));
  return DameNumeroIncidencias();
}

void CDlgCuadroIncidencias::AnadirFila(const CIncidencia& incidencia) {
  // Without a window the incidence stays only in m_incidencias, and OnInitDialog adds its row
  // later.
  if (!m_hWnd) return;
  const int fila = m_lista.InsertItem(m_lista.GetItemCount(), Entero(incidencia.m_nTipo));
  m_lista.SetItemText(fila, kColumnaEntidad, Entero(long(incidencia.m_idEntidad)));
  m_lista.SetItemText(fila, kColumnaMensaje, incidencia.m_strTexto);
  // The selection reads the entity from here, not from the formatted cell text.
  m_lista.SetItemData(fila, incidencia.m_idEntidad);
  if (!m_bRetenido) MostrarNumero();
}

void CDlgCuadroIncidencias::MostrarNumero() { SetDlgItemText(IDC_INCIDENCIAS_NUMERO, Entero(m_lista.GetItemCount())); }

// Adding 1000 rows while held refreshes the count once, on release, instead of 1000 times. Each
// TRUE needs a matching FALSE, or the list stays without redraw.
void CDlgCuadroIncidencias::RetenerFilas(BOOL retener) {
  m_bRetenido = retener != FALSE;
  if (!m_hWnd) return;
  m_lista.SetRedraw(!retener);
  if (!retener) MostrarNumero();
}

void CDlgCuadroIncidencias::Vaciar() {
  m_incidencias.clear();
  if (!m_hWnd) return;
  m_lista.DeleteAllItems();
  MostrarNumero();
  DameEntidadSeleccionada();
}

DWORD CDlgCuadroIncidencias::DameEntidadSeleccionada() {
  POSITION pos = m_lista.GetFirstSelectedItemPosition();
  const DWORD entidad = pos ? DWORD(m_lista.GetItemData(m_lista.GetNextSelectedItem(pos))) : 0;
  // The buttons follow the selection, not the entity: a selected row with entity 0 leaves them
  // enabled, but the handlers then do nothing.
  const BOOL seleccionada = m_lista.GetSelectedCount() > 0;
  GetDlgItem(IDC_INCIDENCIAS_SELECCIONAR)->EnableWindow(seleccionada);
  GetDlgItem(IDC_INCIDENCIAS_EDITAR)->EnableWindow(seleccionada);
  return entidad;
}

void CDlgCuadroIncidencias::OnSeleccionar() {
  if (const DWORD entidad = DameEntidadSeleccionada()) sgSeleccionaEntidad(entidad, 1, 1);
}

void CDlgCuadroIncidencias::OnClicLista(NMHDR*, LRESULT*) {
  if (const DWORD entidad = DameEntidadSeleccionada()) sgSeleccionaEntidad(entidad, 1, 0);
}

// The element is looked up by id at each use and no pointer to it is kept, so an entity the
// project does not find is ignored.
void CDlgCuadroIncidencias::OnEditar() {
  const DWORD entidad = DameEntidadSeleccionada();
  CProntuario* proyecto = DameProyecto();
  CElemento* elemento = entidad && proyecto ? proyecto->BuscarElemento(entidad) : nullptr;
  if (!elemento) return;
  int numero = 1;
  elemento->Editar(this, &numero);
}

void CDlgCuadroIncidencias::Mostrar(BOOL mostrar) {
  if (m_hWnd) ShowWindow(mostrar ? SW_SHOW : SW_HIDE);
}

void CDlgCuadroIncidencias::Ocultar() {
  ShowWindow(SW_HIDE);
  Vaciar();
}

void CDlgCuadroIncidencias::OnOK() {
  // The base handler ends a modal loop, which a modeless window does not have, so that case only
  // hides and empties the list.
  if (IsModal()) return CDialogEx::OnOK();
  if (UpdateData(TRUE)) Ocultar();
}

void CDlgCuadroIncidencias::OnCancel() {
  if (IsModal()) return CDialogEx::OnCancel();
  // Escape or the close box puts this calculation's list away; whether later calculations show
  // the window is the option's own tick box, never a side effect of closing it.
  Ocultar();
}

// Creates the board on first use and keeps it for later calls. A board just created holds no
// incidences, so this call shows it only when an earlier one has gathered some and the option is
// on.
int CProntuario::AsegurarCuadroIncidencias() {
  if (!m_pCuadroIncidencias) {
    auto cuadro = std::make_unique<CDlgCuadroIncidencias>();
    cuadro->Create(AfxGetMainWnd());
    m_pCuadroIncidencias = std::move(cuadro);
  }
  if (m_bCuadroIncidencias && m_pCuadroIncidencias->DameNumeroIncidencias() > 0) m_pCuadroIncidencias->Mostrar(TRUE);
  return 1;
}
