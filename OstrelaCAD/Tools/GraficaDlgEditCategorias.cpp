/*
 * Edits a chart's category names as the rows of a one-column list, with the axis chosen by radio
 * buttons. The rows are a working copy: OnInitDialog fills them from the caller's vector, the
 * handlers work on the list, and OnOK writes the names back through the reference, so Cancel
 * leaves them as they were. Adding, deleting and cell editing go through helpers shared with the
 * series dialog.
 */
#include "OstrelaCAD/Tools/GraficaDlgEditCategorias.h"

#include "OstrelaCAD/Tools/GraficaDlgEditSerie.h"
#include "OstrelaCAD/res/DialogsGrafica.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

BEGIN_MESSAGE_MAP(CGraficaDlgEditCategorias, CDialog)
  ON_BN_CLICKED(IDC_CATEGORIAS_ANADIR, &CGraficaDlgEditCategorias::OnAnadir)
  ON_BN_CLICKED(IDC_CATEGORIAS_BORRAR, &CGraficaDlgEditCategorias::OnBorrar)
  ON_NOTIFY(NM_DBLCLK, IDC_CATEGORIAS_LISTA, &CGraficaDlgEditCategorias::OnDobleClic)
  ON_NOTIFY(LVN_ENDLABELEDIT, IDC_CATEGORIAS_LISTA, &CGraficaDlgEditCategorias::OnFinEdicion)
END_MESSAGE_MAP()

CGraficaDlgEditCategorias::CGraficaDlgEditCategorias(std::vector<CString>& categorias, int ejeCategorias,
                                                     int bloqueado, CWnd* padre)
    : CDialog(IDD_GRAFICA_CATEGORIAS, padre), m_ejeCategorias(ejeCategorias), m_categorias(categorias),
      m_bloqueado(bloqueado) {}

BOOL CGraficaDlgEditCategorias::OnInitDialog() {
  // The base call runs DoDataExchange, which binds m_lista; the list cannot be used before it.
  CDialog::OnInitDialog();
  m_lista.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  CString titulo;
  titulo.LoadString(IDS_CATEGORIAS);
  m_lista.InsertColumn(0, titulo, LVCFMT_LEFT, cliente.Width());
  for (const CString& categoria : m_categorias) AnadeFilaSeleccionada(m_lista, categoria);
  // When locked, rows can be neither added nor deleted, but a double click still opens a cell for
  // renaming.
  if (m_bloqueado)
    for (int id : {IDC_CATEGORIAS_ANADIR, IDC_CATEGORIAS_BORRAR, IDC_CATEGORIAS_GRUPO, IDC_CATEGORIAS_EJE_X,
                   IDC_CATEGORIAS_EJE_Y})
      GetDlgItem(id)->EnableWindow(FALSE);
  return TRUE;
}

void CGraficaDlgEditCategorias::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CATEGORIAS_LISTA, m_lista);
  DDX_Radio(dx, IDC_CATEGORIAS_EJE_X, m_ejeCategorias);
}

void CGraficaDlgEditCategorias::OnOK() {
  // Text in an open cell is not in its row yet, so the edit is ended, keeping the text, before the
  // rows are read.
  if (m_lista.IsEditing()) m_lista.CancelInPlaceEdit(TRUE);
  if (!UpdateData(TRUE)) return;
  m_categorias.clear();
  for (int i = 0; i < m_lista.GetItemCount(); ++i) m_categorias.push_back(m_lista.GetItemText(i, 0));
  EndDialog(IDOK);
}

BOOL CGraficaDlgEditCategorias::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Commands of the in-place cell editor are offered to the list first; what it does not take
  // follows the normal route.
  if (LOWORD(wParam) == CListCtrlEx::kEditorId && m_lista.OnEditorCommand(wParam, lParam)) return TRUE;
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CGraficaDlgEditCategorias::PreTranslateMessage(MSG* mensaje) {
  return TeclaDeEdicion(m_lista, mensaje) || CDialog::PreTranslateMessage(mensaje);
}

void CGraficaDlgEditCategorias::OnAnadir() {
  UpdateData(TRUE);
  CString sinNombre;
  sinNombre.LoadString(IDS_SIN_NOMBRE);
  AnadeFilaSeleccionada(m_lista, sinNombre);
  m_lista.SetFocus();
}

void CGraficaDlgEditCategorias::OnBorrar() {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  if (fila >= 0) BorraFilaYSelecciona(m_lista, fila);
}

void CGraficaDlgEditCategorias::OnDobleClic(NMHDR* /*header*/, LRESULT* result) {
  *result = 0;
  EditaCeldaBajoRaton(m_lista);
}

void CGraficaDlgEditCategorias::OnFinEdicion(NMHDR* header, LRESULT* result) { *result = AceptaTextoEditado(header); }
