/*
 * Keeps at most one editor window open over a cell and settles what happens to its text.
 * EditSubLabel opens it, and every normal end goes through CancelInPlaceEdit: the validation
 * callback, then the parent, then the cell. CloseEditor destroys the window and tells the parent.
 * Destroying the editor or moving the focus can send notifications back into this class, so
 * m_ending marks an end in progress and makes nested calls harmless.
 */
#include "OstrelaItem/ListCtrlEx.h"

#include "Platform/Ui/WidgetQueries.h"

// One pointer serves all lists of the program, so the hook tells them apart by the list it is
// given.
void (*CListCtrlEx::m_lpfnCreateCombo)(CWnd*, int, int) = nullptr;

CListCtrlEx::CListCtrlEx() = default;

CListCtrlEx::~CListCtrlEx() { CloseEditor(); }

// Grows the table on demand: asking for column 3 of an empty table makes 4 entries, and columns 0
// to 2 get the defaults. Callers must rule out negative columns.
CListCtrlEx::Column& CListCtrlEx::Settings(int column) {
  if (column >= int(m_columns.size())) m_columns.resize(std::size_t(column) + 1);
  return m_columns[std::size_t(column)];
}

const CListCtrlEx::Column* CListCtrlEx::FindSettings(int column) const {
  return column >= 0 && column < int(m_columns.size()) ? &m_columns[std::size_t(column)] : nullptr;
}

void CListCtrlEx::SetColumnEditable(int column, BOOL editable) {
  if (column >= 0) Settings(column).editable = editable;
}

// A column without settings counts as editable, but it must exist in the list; before the columns
// are inserted the answer is FALSE.
BOOL CListCtrlEx::IsColumnEditable(int column) const {
  const Column* c = FindSettings(column);
  return column >= 0 && column < GetColumnCount() && (!c || c->editable);
}

void CListCtrlEx::SetColumnNumeric(int column, BOOL numeric) {
  if (column >= 0) Settings(column).numeric = numeric;
}

// Unlike IsColumnEditable this does not ask whether the column exists yet, which OnInitDialog
// needs to choose the alignment while inserting it.
BOOL CListCtrlEx::IsColumnNumeric(int column) const {
  const Column* c = FindSettings(column);
  return c && c->numeric;
}

void CListCtrlEx::SetStringList(int column, const CStringList* options) {
  if (column >= 0) Settings(column).options = options;
}

const CStringList* CListCtrlEx::GetStringList(int column) const {
  const Column* c = FindSettings(column);
  return c ? c->options : nullptr;
}

BOOL CListCtrlEx::GetCellRect(int row, int column, CRect& rect) const {
  return GetSubItemRect(row, column, LVIR_BOUNDS, rect);
}

BOOL CListCtrlEx::CellUnderMouse(int& row, int& column) const {
  CPoint at;
  if (!kv::MousePositionIn(m_hWnd, at)) return FALSE;
  // Tests each cell's rectangle in turn; row and column are left untouched when none holds the
  // pointer.
  for (int r = 0; r < GetItemCount(); ++r)
    for (int c = 0; c < GetColumnCount(); ++c) {
      CRect cell;
      if (GetCellRect(r, c, cell) && cell.PtInRect(at)) {
        row = r;
        column = c;
        return TRUE;
      }
    }
  return FALSE;
}

CWnd* CListCtrlEx::EditSubLabel(int row, int column) {
  if (!m_hWnd || row < 0 || row >= GetItemCount() || !IsColumnEditable(column)) return nullptr;
  // When the open edit is refused, its own editor is returned, so a non-null result may belong to
  // another cell; GetEditRow and GetEditColumn tell which.
  if (m_editor && !CancelInPlaceEdit(TRUE)) return m_editor.get();
  CWnd* parent = GetParent();
  if (!parent) return nullptr;
  // Scrolling moves the cell, so this comes before its rectangle is taken.
  EnsureVisible(row, FALSE);
  // The hook runs only for columns that already have options, and before they are read below, so
  // it can change them for this row.
  if (m_lpfnCreateCombo && GetStringList(column)) m_lpfnCreateCombo(this, row, column);
  CRect cell;
  GetCellRect(row, column, cell);
  // The editor is the list's sibling, laid over the cell.
  ClientToScreen(&cell);
  parent->ScreenToClient(&cell);
  const CString text = GetItemText(row, column);
  m_editRow = row;
  m_editColumn = column;
  if (const CStringList* options = GetStringList(column)) {
    auto combo = std::make_unique<CComboBox>();
    // A combo box's height includes its drop-down part, so a cell at top 60 gets a bottom of 260.
    cell.bottom = cell.top + 200;
    if (!combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, cell, parent, kEditorId)) return nullptr;
    for (POSITION p = options->GetHeadPosition(); p;) combo->AddString(options->GetNext(p));
    // A cell text that is not among the choices gives -1 and leaves nothing selected; EditorText
    // then returns the cell's own text.
    combo->SetCurSel(combo->FindStringExact(-1, text));
    m_editor = std::move(combo);
    m_combo = true;
  } else {
    auto edit = std::make_unique<CEdit>();
    if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | (IsColumnNumeric(column) ? ES_RIGHT : ES_LEFT),
                      cell, parent, kEditorId))
      return nullptr;
    edit->SetWindowText(text);
    // All the text is selected, so typing replaces it.
    edit->SetSel(0, -1);
    m_editor = std::move(edit);
    m_combo = false;
  }
  m_editor->SetFocus();
  parent->SendMessage(WM_USER + 104, 0, LPARAM(column));
  if (m_combo) static_cast<CComboBox*>(m_editor.get())->ShowDropDown(TRUE);
  return m_editor.get();
}

CString CListCtrlEx::EditorText() const {
  CString text;
  if (!m_editor) return text;
  if (m_combo) {
    const auto* combo = static_cast<const CComboBox*>(m_editor.get());
    const int selected = combo->GetCurSel();
    if (selected >= 0) combo->GetLBText(selected, text);
    else text = GetItemText(m_editRow, m_editColumn);
  } else {
    m_editor->GetWindowText(text);
  }
  return text;
}

BOOL CListCtrlEx::CancelInPlaceEdit(BOOL keep) {
  // With no edit open, or one already ending, there is nothing to refuse, hence TRUE.
  if (!m_editor || m_ending) return TRUE;
  m_ending = true;
  BOOL accepted = TRUE;
  if (keep) {
    CString text = EditorText();
    if (m_validate && !m_validate(text)) {
      // An unchanged text skips the parent altogether and simply closes the editor. The comparison
      // comes after validation, which may have rewritten the text.
      accepted = FALSE;
    } else if (text != GetItemText(m_editRow, m_editColumn)) {
      NMLVDISPINFO info{};
      info.hdr.hwndFrom = m_hWnd;
      info.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
      info.hdr.code = LVN_ENDLABELEDIT;
      info.item.mask = LVIF_TEXT;
      info.item.iItem = m_editRow;
      info.item.iSubItem = m_editColumn;
      info.item.pszText = text.GetBuffer();
      // SendMessage returns only after the parent has answered, so the local text buffer stays
      // valid for the whole call.
      accepted = GetParent()->SendMessage(WM_NOTIFY, info.hdr.idFrom, LPARAM(&info)) != 0;
      text.ReleaseBuffer();
      // The window is tested again because the parent's handler ran in between.
      if (accepted && m_hWnd) SetItemText(m_editRow, m_editColumn, text);
    }
  }
  if (!accepted) {
    // The mark is cleared before the focus returns, so the edit can be ended again later.
    m_ending = false;
    if (m_editor) m_editor->SetFocus();
    return FALSE;
  }
  CloseEditor();
  m_ending = false;
  if (m_hWnd) SetFocus();
  return TRUE;
}

void CListCtrlEx::CloseEditor() {
  if (!m_editor) return;
  // The member is emptied before the window is destroyed, so a notification sent meanwhile finds
  // no open edit.
  std::unique_ptr<CWnd> editor = std::move(m_editor);
  if (editor->m_hWnd) editor->DestroyWindow();
  m_editRow = m_editColumn = -1;
  if (m_hWnd)
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_USER + 105);
}

BOOL CListCtrlEx::OnEditorCommand(WPARAM wParam, LPARAM) {
  if (!m_editor || LOWORD(wParam) != kEditorId) return FALSE;
  const UINT code = HIWORD(wParam);
  // A pick in the drop-down ends the edit; leaving the editor keeps what it holds, unless the
  // owner refuses it, when the cell keeps its text.
  if (m_combo && code == CBN_SELCHANGE) CancelInPlaceEdit(TRUE);
  else if (code == EN_KILLFOCUS || code == CBN_KILLFOCUS) {
    // Refused text cannot hold the focus here: the editor closes without asking again and the cell
    // stays as it was.
    if (!m_ending && !CancelInPlaceEdit(TRUE)) {
      m_ending = true;
      CloseEditor();
      m_ending = false;
    }
  }
  // Other notifications of the editor, such as text changes, are consumed too.
  return TRUE;
}
