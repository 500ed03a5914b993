/*
 * Adds in-place editing of cells to a report list. A click is turned into a row and column, and
 * EditaCelda lays a CInPlaceEdit over that cell. Kept text comes back as a reflected
 * LVN_ENDLABELEDIT, is stored in the cell and is then announced to the parent. The editor closes
 * when it loses the focus, so scrolling and column resizing first take the focus back to the list.
 */
#include "OstrelaFIE/Dialogos/ListCtrlMP.h"

#include <algorithm>

#include "OstrelaFIE/Dialogos/InPlaceEdit.h"
#include "Platform/Ui/ListCells.h"
#include "Platform/Ui/Reflect.h"

namespace {

constexpr int kAnchoMinimo = 5;  // narrower columns are not edited
constexpr int kMargenEditor = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CListCtrlMP, CListCtrl)
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_LBUTTONDOWN()
  ON_NOTIFY(HDN_BEGINTRACKA, 0, &CListCtrlMP::OnBeginTrack)
  ON_NOTIFY(HDN_BEGINTRACKW, 0, &CListCtrlMP::OnBeginTrack)
  ON_MESSAGE(WM_REFLECT_BASE + WM_NOTIFY, &CListCtrlMP::OnReflectedNotify)
END_MESSAGE_MAP()

void CListCtrlMP::SetColumnaEditable(int column, int flag) {
  // The two vectors run in parallel: the flag of columns[i] is at index i of the second. A column
  // already listed has its flag replaced, so it never appears twice.
  std::vector<int>& columns = columnasEditables[0];
  auto found = std::find(columns.begin(), columns.end(), column);
  if (found != columns.end()) {
    columnasEditables[1][std::size_t(found - columns.begin())] = flag;
    return;
  }
  columns.push_back(column);
  columnasEditables[1].push_back(flag);
}

int CListCtrlMP::EsColumnaEditable(int column) const {
  const std::vector<int>& columns = columnasEditables[0];
  auto found = std::find(columns.begin(), columns.end(), column);
  return found == columns.end() ? 1 : columnasEditables[1][std::size_t(found - columns.begin())];
}

int CListCtrlMP::CeldaEnPunto(CPoint point, int& column) const {
  column = 0;
  // One row beyond the full page is included for a row partly in view, limited to the last row. In
  // an empty list the limit is -1 and the loop does not run.
  const int last = std::min(kv::ListTopIndex(*this) + kv::ListCountPerPage(*this), GetItemCount() - 1);
  for (int row = kv::ListTopIndex(*this); row <= last; ++row) {
    CRect bounds;
    if (!kv::ListItemRect(*this, row, bounds) || !bounds.PtInRect(point)) continue;
    int left = bounds.left;
    for (int c = 0; c < GetColumnCount(); ++c) {
      int width = GetColumnWidth(c);
      // Both edges count, so a point on a border belongs to the left column: with widths 600 and
      // 60 starting at 0, x = 600 gives column 0.
      if (point.x >= left && point.x <= left + width) {
        column = c;
        return row;
      }
      left += width;
    }
    // Inside the row but past its last column: the row is returned with column 0.
    return row;
  }
  return -1;
}

CInPlaceEdit* CListCtrlMP::EditaCelda(int row, int column) {
  // EnsureVisible comes last because it scrolls the list, which should happen just for an editable
  // column and a valid row.
  if (!EsColumnaEditable(column) || row < 0 || row >= GetItemCount() || !EnsureVisible(row, FALSE)) return nullptr;
  if (column >= GetColumnCount() || GetColumnWidth(column) < kAnchoMinimo) return nullptr;
  int offset = 0;
  for (int c = 0; c < column; ++c) offset += GetColumnWidth(c);
  CRect bounds, client;
  kv::ListItemRect(*this, row, bounds);
  GetClientRect(&client);
  // When the cell's left edge is out of view, the list scrolls sideways by its distance from the
  // client's left edge. The row's rectangle moves with that, so it is read again.
  if (bounds.left + offset < client.left || bounds.left + offset > client.right) {
    kv::ListScroll(*this, CSize(bounds.left + offset - client.left, 0));
    kv::ListItemRect(*this, row, bounds);
  }
  SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);

  DWORD alignment = ES_LEFT;
  switch (kv::ListColumnAlignment(*this, column)) {
    case LVCFMT_RIGHT: alignment = ES_RIGHT; break;
    case LVCFMT_CENTER: alignment = ES_CENTER; break;
  }
  // With widths 600, 60 and 100 and the row starting at 0, column 2 has offset 660 and the editor
  // spans 662 to 758; a client area 700 wide cuts it to 700.
  CRect cell(bounds.left + offset + kMargenEditor, bounds.top, bounds.left + offset + GetColumnWidth(column) - kMargenEditor,
             bounds.bottom);
  cell.left = std::max(cell.left, client.left);
  cell.right = std::min(cell.right, client.right);
  auto* editor = new CInPlaceEdit(row, column, GetItemText(row, column));
  // Once created, the editor frees itself with its window; if creation fails it is deleted here.
  // The pointer returned is good just until the edit ends.
  if (!editor->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | alignment, cell, this, kIdEditor)) {
    delete editor;
    return nullptr;
  }
  editor->Inicia();
  return editor;
}

void CListCtrlMP::QuitaSeleccion() {
  // The search goes on from the row just cleared, so clearing it does not disturb the walk. The
  // mask leaves the focused state alone.
  for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
    SetItemState(row, 0, LVIS_SELECTED);
}

BOOL CListCtrlMP::PreTranslateMessage(MSG* msg) {
  // With a row selected, Enter is consumed here and does not reach the dialog's default button. It
  // opens column 0 when the list has LVS_EDITLABELS.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    int selected = GetNextItem(-1, LVNI_SELECTED);
    if (selected >= 0) {
      if (GetStyle() & LVS_EDITLABELS) EditaCelda(selected, 0);
      return TRUE;
    }
  }
  return CListCtrl::PreTranslateMessage(msg);
}

void CListCtrlMP::TomaFoco() {
  if (GetFocus() != this) SetFocus();  // ends an open editor
}

void CListCtrlMP::OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  // The editor does not move with the rows, so it has to close before they scroll.
  TomaFoco();
  CListCtrl::OnHScroll(code, position, scrollBar);
}

void CListCtrlMP::OnVScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  TomaFoco();
  CListCtrl::OnVScroll(code, position, scrollBar);
}

void CListCtrlMP::OnBeginTrack(NMHDR*, LRESULT* result) {
  TomaFoco();
  *result = 0;
}

void CListCtrlMP::OnLButtonDown(UINT flags, CPoint point) {
  CListCtrl::OnLButtonDown(flags, point);
  int column = 0;
  int row = CeldaEnPunto(point, column);
  if (row < 0) return;
  // The list takes the focus before the editor opens: the toolkit gives a press's focus to the
  // list after this handler, and that would close an editor opened while the list lacked it.
  if (GetFocus() != this) SetFocus();
  // Column 0 opens on a click just when the list has LVS_EDITLABELS; other columns need no style,
  // and EditaCelda still checks their flag.
  if ((GetStyle() & LVS_EDITLABELS) || column != 0) EditaCelda(row, column);
}

LRESULT CListCtrlMP::OnReflectedNotify(WPARAM, LPARAM lParam) {
  auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
  if (info->hdr.code != LVN_ENDLABELEDIT) return 0;
  if (info->item.pszText) SetItemText(info->item.iItem, info->item.iSubItem, info->item.pszText);
  // Posted, because this runs inside the editor's OnDestroy: the parent handles it after the
  // editor is gone.
  if (CWnd* parent = GetParent()) parent->PostMessage(kCeldaEditada, WPARAM(info->item.iItem), LPARAM(info->item.iSubItem));
  return 1;
}
