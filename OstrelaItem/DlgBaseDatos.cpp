/*
 * Runs the editing of an item base over a list whose rows point at the caller's items.
 * OnInitDialog builds columns and rows from what was set beforehand, so headers and items must be
 * given before the dialog runs. A changed cell reaches its item through OnEndLabelEdit, while
 * adding and deleting change the caller's array at once. OnOK then puts that array in the order of
 * the rows.
 */
#include "OstrelaItem/DlgBaseDatos.h"

#include <algorithm>

namespace {

constexpr WPARAM kTeclaF2 = 0x71;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgBaseDatos, CDialog)
  ON_NOTIFY(NM_CUSTOMDRAW, IDC_BD_LISTA, &CDlgBaseDatos::OnCustomDraw)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_BD_LISTA, &CDlgBaseDatos::OnItemChanged)
  ON_NOTIFY(LVN_ENDLABELEDIT, IDC_BD_LISTA, &CDlgBaseDatos::OnEndLabelEdit)
  ON_NOTIFY(NM_DBLCLK, IDC_BD_LISTA, &CDlgBaseDatos::OnDblClk)
  ON_BN_CLICKED(IDC_BD_NUEVO, &CDlgBaseDatos::OnNuevo)
  ON_BN_CLICKED(IDC_BD_MODIFICAR, &CDlgBaseDatos::OnModificar)
  ON_BN_CLICKED(IDC_BD_ELIMINAR, &CDlgBaseDatos::OnEliminar)
END_MESSAGE_MAP()

CDlgBaseDatos::CDlgBaseDatos(CWnd* parent) : CDialog(IDD_BASE_DATOS, parent) {}

CDlgBaseDatos::~CDlgBaseDatos() = default;

// Must come before SetCabecera, which ignores a column outside this count.
void CDlgBaseDatos::SetNumColumnas(int count) { m_cabeceras.SetSize(std::max(count, 0)); }

void CDlgBaseDatos::SetCabecera(int column, const CString& header) {
  if (column >= 0 && column < m_cabeceras.GetSize()) m_cabeceras[column] = header;
}

// The column settings live in the list object and not in its window, so they can be made before
// the dialog is created.
void CDlgBaseDatos::SetEditable(int column, BOOL editable) { m_lista.SetColumnEditable(column, editable); }

void CDlgBaseDatos::SetNumerica(int column, BOOL numeric) { m_lista.SetColumnNumeric(column, numeric); }

void CDlgBaseDatos::SetStringList(int column, const CStringList* options) { m_lista.SetStringList(column, options); }

// The row data is the pointer CItem::InsertarEnLista stored. It is read back as a CObject and
// checked by dynamic_cast, so zero data or an object of another class gives null.
CItem* CDlgBaseDatos::ItemDeFila(int row) const {
  if (row < 0 || row >= m_lista.GetItemCount()) return nullptr;
  return dynamic_cast<CItem*>(reinterpret_cast<CObject*>(m_lista.GetItemData(row)));
}

void CDlgBaseDatos::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_BD_LISTA, m_lista);
}

BOOL CDlgBaseDatos::OnInitDialog() {
  CDialog::OnInitDialog();
  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  while (m_lista.GetColumnCount() > 0) m_lista.DeleteColumn(0);
  CRect area;
  m_lista.GetClientRect(&area);
  const int count = GetNumColumnas();
  // The columns share the width equally, less 2 pixels each and never under 40: 400 pixels give 3
  // columns 131 each, but 12 columns get 40 instead of 31.
  for (int c = 0; c < count; ++c)
    m_lista.InsertColumn(c, m_cabeceras[c], m_lista.IsColumnNumeric(c) ? LVCFMT_RIGHT : LVCFMT_LEFT,
                         count ? std::max(area.Width() / count - 2, 40) : 60);
  if (m_pItems)
    for (INT_PTR i = 0; i < m_pItems->GetSize(); ++i)
      if (auto* item = dynamic_cast<CItem*>(m_pItems->GetAt(i))) item->InsertarEnLista(m_lista, m_lista.GetItemCount());
  if (CItem* first = ItemDeFila(0)) first->SeleccionarEnLista(m_lista);
  // Neither button has an entry in this message map, so both are hidden; the null tests allow a
  // template without them.
  if (CWnd* w = GetDlgItem(IDC_BD_IMPORTAR)) w->ShowWindow(SW_HIDE);
  if (CWnd* w = GetDlgItem(IDC_BD_COPIAR)) w->ShowWindow(SW_HIDE);
  SetDlgItemText(IDC_BD_DESCRIPCION, "");
  LRESULT ignored = 0;
  OnCustomDraw(nullptr, &ignored);
  ActualizarBotones();
  return TRUE;
}

// Adding needs both the array and the class to create, deleting needs the array, and changing a
// row needs only the selection. Without the edit flag all three are disabled.
void CDlgBaseDatos::ActualizarBotones() {
  const BOOL selected = FilaSeleccionada() >= 0;
  if (CWnd* w = GetDlgItem(IDC_BD_NUEVO)) w->EnableWindow(m_bEdicion && m_pItems && m_pClaseItems);
  if (CWnd* w = GetDlgItem(IDC_BD_MODIFICAR)) w->EnableWindow(m_bEdicion && selected);
  if (CWnd* w = GetDlgItem(IDC_BD_ELIMINAR)) w->EnableWindow(m_bEdicion && selected && m_pItems);
}

BOOL CDlgBaseDatos::ComprobarCelda(const CString&, int, int) { return TRUE; }

void CDlgBaseDatos::ColorFila(int, COLORREF& text, COLORREF& background) {
  text = CLR_DEFAULT;
  background = CLR_DEFAULT;
}

// The header is not read and the result may be null, which lets OnInitDialog, OnNuevo and
// OnEliminar call this directly to recolour the rows.
void CDlgBaseDatos::OnCustomDraw(NMHDR*, LRESULT* result) {
  for (int row = 0; row < m_lista.GetItemCount(); ++row) {
    COLORREF text = CLR_DEFAULT, background = CLR_DEFAULT;
    ColorFila(row, text, background);
    m_lista.SetItemColors(row, text, background);
  }
  if (result) *result = 0;
}

void CDlgBaseDatos::OnItemChanged(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  // Another row picked: an edit open on the old one ends, keeping its text when it may.
  if (change && (change->uNewState & LVIS_SELECTED) && m_lista.IsEditing() && m_lista.GetEditRow() != change->iItem)
    m_lista.CancelInPlaceEdit(TRUE);
  ActualizarBotones();
  if (result) *result = 0;
}

// The result is the answer CancelInPlaceEdit waits for: FALSE keeps the editor open with its text
// refused, TRUE lets the list write the text into the cell.
void CDlgBaseDatos::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
  auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
  *result = FALSE;
  if (!info->item.pszText) return;
  const CString text(info->item.pszText);
  const int row = info->item.iItem, column = info->item.iSubItem;
  if (!ComprobarCelda(text, row, column)) return;
  if (CItem* item = ItemDeFila(row)) {
    // UpdateData takes an array by reference, so an empty one is passed when the dialog has none.
    CObArray none;
    item->UpdateData(text, column, m_pItems ? *m_pItems : none);
  }
  *result = TRUE;
}

void CDlgBaseDatos::OnDblClk(NMHDR* header, LRESULT* result) {
  if (result) *result = 0;
  if (!m_bEdicion) return;
  int row = -1, column = -1;
  // A double click on a read-only cell does nothing; it does not fall through to the first
  // editable column.
  if (m_lista.CellUnderMouse(row, column)) {
    if (m_lista.IsColumnEditable(column)) m_lista.EditSubLabel(row, column);
    return;
  }
  const auto* n = reinterpret_cast<const NMLISTVIEW*>(header);
  if (n && n->iItem >= 0) EditarFila(n->iItem);
}

// With column 0 read-only and column 1 editable, this opens column 1; with no editable column it
// gives FALSE.
BOOL CDlgBaseDatos::EditarFila(int row) {
  for (int c = 0; c < m_lista.GetColumnCount(); ++c)
    if (m_lista.IsColumnEditable(c)) return m_lista.EditSubLabel(row, c) != nullptr;
  return FALSE;
}

// The in-place editor is a child of the dialog and not of the list, so its notifications arrive
// here and have to be handed on.
BOOL CDlgBaseDatos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == CListCtrlEx::kEditorId && m_lista.OnEditorCommand(wParam, lParam)) return TRUE;
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CDlgBaseDatos::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    // During an edit these keys belong to the cell. They are consumed even when the text is
    // refused, so Return cannot also press the default button nor Escape close the dialog.
    if (m_lista.IsEditing()) {
      if (msg->wParam == VK_RETURN || msg->wParam == VK_TAB) {
        m_lista.CancelInPlaceEdit(TRUE);
        return TRUE;
      }
      if (msg->wParam == VK_ESCAPE) {
        m_lista.CancelInPlaceEdit(FALSE);
        return TRUE;
      }
    } else if (msg->hwnd == m_lista.m_hWnd && msg->wParam == kTeclaF2 && m_bEdicion && FilaSeleccionada() >= 0) {
      EditarFila(FilaSeleccionada());
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}

void CDlgBaseDatos::OnNuevo() {
  // An open edit ends first; if its text is refused, no item is created and that editor stays
  // open.
  if (!m_bEdicion || !m_pItems || !m_pClaseItems || !m_lista.CancelInPlaceEdit(TRUE)) return;
  auto* item = dynamic_cast<CItem*>(m_pClaseItems->CreateObject());
  if (!item) return;
  m_pItems->Add(item);
  const int row = item->InsertarEnLista(m_lista, m_lista.GetItemCount());
  item->SeleccionarEnLista(m_lista);
  LRESULT ignored = 0;
  OnCustomDraw(nullptr, &ignored);
  EditarFila(row);
}

void CDlgBaseDatos::OnModificar() {
  if (m_bEdicion && FilaSeleccionada() >= 0) EditarFila(FilaSeleccionada());
}

void CDlgBaseDatos::OnEliminar() {
  const int row = FilaSeleccionada();
  CItem* item = ItemDeFila(row);
  if (!m_bEdicion || !item || !m_pItems) return;
  // The edit must end before the row goes, because the list remembers the edited cell by row
  // number.
  m_lista.CancelInPlaceEdit(FALSE);
  // The order matters: the row and the array entry both hold the pointer, so both go before the
  // item is deleted.
  if (!item->EliminarEnLista(m_lista, row)) return;
  item->EliminarEnBase(*m_pItems);
  delete item;
  // The selection moves to the row that took the place, or to the new last one: deleting row 4 of
  // rows 0 to 4 selects min(4, 3) = 3. An emptied list gives -1, hence no item.
  if (CItem* next = ItemDeFila(std::min(row, m_lista.GetItemCount() - 1))) next->SeleccionarEnLista(m_lista);
  LRESULT ignored = 0;
  OnCustomDraw(nullptr, &ignored);
  ActualizarBotones();
  m_lista.SetFocus();
}

void CDlgBaseDatos::OnOK() {
  // A refused cell text keeps the dialog open with its editor.
  if (!m_lista.CancelInPlaceEdit(TRUE)) return;
  if (!UpdateData(TRUE)) return;
  if (m_pItems && m_bEdicion) {
    // The first row's item only serves to reach the virtual method, which rebuilds the array for
    // all rows.
    if (CItem* any = ItemDeFila(0)) any->ActualizarBase(m_lista, *m_pItems);
  }
  EndDialog(IDOK);
}

void CDlgBaseDatos::OnCancel() {
  // The edit is dropped first, since an editor losing the focus would offer its text to be kept.
  m_lista.CancelInPlaceEdit(FALSE);
  CDialog::OnCancel();
}
