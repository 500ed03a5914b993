/*
 * Opens an editor over a cell, stores the text it returns and moves on to the next cell. A click
 * or F2 calls EditSubItem directly; a key that ended an edit posts WM_EDIT_CELL, which OnEditCell
 * clamps and passes to the same method. A closing editor calls EndEdit, whose notification goes to
 * the parent and, once reflected, reaches OnReflectedNotify, where the cell is written and
 * WM_CELL_CHANGED sent. Scrolling and column tracking take the focus first, which makes an open
 * editor close.
 */
#include "OstrelaBIM/UiKit/ListCtrlEx.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/UiKit/InPlaceCombo.h"
#include "OstrelaBIM/UiKit/InPlaceEdit.h"
#include "OstrelaBIM/UiKit/ListRowSort.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/ListCells.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Reflect.h"

namespace bimui {
namespace {

constexpr int kNarrowestColumn = 4;  // this wide or narrower: not edited
constexpr int kComboLeft = 2, kComboTop = 1, kComboRight = 3, kComboRows = 6;
constexpr int kEditLeft = 4, kEditRight = 3;
constexpr double kTolerance = 1e-8;

bool Holds(const std::vector<int>& columns, int column) {
  return std::find(columns.begin(), columns.end(), column) != columns.end();
}

bool HasDigit(const CString& text) { return std::strpbrk(text.GetString(), "0123456789") != nullptr; }

// The cell after (step 1) or before (step -1) the one a key left, Shift turning the way round.
void Neighbour(UINT key, int& row, int& column) {
  // A negative state means Shift is down. Shift+Tab in column 2 gives column 1, and Shift+Up goes
  // down a row; the result may lie outside the list, which OnEditCell and EditSubItem deal with.
  const int way = ::GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
  switch (key) {
    case VK_RETURN:
    case VK_DOWN: row += way; break;
    case VK_UP: row -= way; break;
    case VK_TAB:
    case VK_RIGHT: column += way; break;
    case VK_LEFT: column -= way; break;
    default: break;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CListCtrlEx, CListCtrl)
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_LBUTTONDOWN()
  ON_NOTIFY(HDN_BEGINTRACKA, 0, &CListCtrlEx::OnBeginTrack)
  ON_NOTIFY(HDN_BEGINTRACKW, 0, &CListCtrlEx::OnBeginTrack)
  ON_MESSAGE(WM_REFLECT_BASE + WM_NOTIFY, &CListCtrlEx::OnReflectedNotify)
  ON_MESSAGE(WM_EDIT_CELL, &CListCtrlEx::OnEditCell)
END_MESSAGE_MAP()

bool CListCtrlEx::IsEditable(int column) const {
  return !Holds(m_aNoEditCols1, column) && !Holds(m_aNoEditCols2, column);
}

int CListCtrlEx::EditorKind(int column) const {
  return column < int(m_aEditorKind.size()) ? m_aEditorKind[std::size_t(column)] : kTextEditor;
}

CWnd* CListCtrlEx::EditSubItem(int row, int column) {
  if (!IsEditable(column) || !EnsureVisible(row, TRUE)) return nullptr;
  // Must come before EditorKind and the per-column arrays below, which are indexed without a test
  // for a negative column.
  if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount()) return nullptr;
  if (GetColumnWidth(column) <= kNarrowestColumn) return nullptr;
  const int kind = EditorKind(column);
  if (kind != kTextEditor && kind != kListEditor) return nullptr;

  // The cell's left edge is the row's left plus the widths before it: with widths 100 and 80,
  // column 2 starts 180 pixels in.
  int offset = 0;
  for (int c = 0; c < column; ++c) offset += GetColumnWidth(c);
  CRect bounds, client;
  kv::ListItemRect(*this, row, bounds);
  GetClientRect(&client);
  // A cell starting left of the client area or beyond its right edge is scrolled to the left edge.
  // The row rectangle is read again because the scroll moved it.
  if (bounds.left + offset < 0 || bounds.left + offset > client.right) {
    kv::ListScroll(*this, CSize(bounds.left + offset, 0));
    kv::ListItemRect(*this, row, bounds);
  }
  SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  const CString text = GetItemText(row, column);
  const int width = GetColumnWidth(column);

  if (kind == kListEditor) {
    CRect cell(bounds.left + offset + kComboLeft, bounds.top - kComboTop, 0, 0);
    cell.right = std::min(client.right, cell.left + width - kComboRight);
    // A combo box's created height includes its dropped list: rows of 20 pixels give 120 in all.
    cell.bottom = cell.top + kComboRows * bounds.Height();
    const DWORD style = column < int(m_aComboStyle.size()) ? m_aComboStyle[std::size_t(column)] : CBS_DROPDOWNLIST;
    auto* combo = new CInPlaceCombo(row, column, text);
    if (!combo->Create(style | WS_CHILD | WS_VISIBLE | WS_VSCROLL, cell, this, 0)) {
      delete combo;
      return nullptr;
    }
    if (column < int(m_aChoices.size()) && m_aChoices[std::size_t(column)]) {
      const CStringList& choices = *m_aChoices[std::size_t(column)];
      for (POSITION at = choices.GetHeadPosition(); at;) {
        const CString& choice = choices.GetNext(at);
        const int index = combo->AddString(choice);
        // Only an exact match, case included, is preselected.
        if (choice == text) combo->SetCurSel(index);
      }
    }
    combo->Start();
    return combo;
  }

  DWORD alignment = ES_LEFT;
  switch (kv::ListColumnAlignment(*this, column)) {
    case LVCFMT_RIGHT: alignment = ES_RIGHT; break;
    case LVCFMT_CENTER: alignment = ES_CENTER; break;
    default: break;
  }
  CRect cell(bounds.left + offset + kEditLeft, bounds.top, 0, bounds.bottom);
  // The box stops at the client area's right edge, even when the column runs on past it.
  cell.right = std::min(client.right, cell.left + width - kEditRight);
  auto* edit = new CInPlaceEdit(row, column, text, m_bValidate);
  if (!edit->Create(WS_BORDER | WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | alignment, cell, this, 0)) {
    delete edit;
    return nullptr;
  }
  edit->Start();
  return edit;
}

int CListCtrlEx::HitTestEx(CPoint point, int* column) const {
  if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) return -1;
  const int top = kv::ListTopIndex(*this);
  // One row more than a full page, so that a partly visible last row can be hit: top 10 with 5 per
  // page tests rows 10 to 15. In an empty list the bound is -1 and the loop does not run.
  const int last = std::min(top + kv::ListCountPerPage(*this), GetItemCount() - 1);
  for (int row = top; row <= last; ++row) {
    CRect bounds;
    if (!kv::ListItemRect(*this, row, bounds) || !bounds.PtInRect(point)) continue;
    int left = bounds.left;
    for (int c = 0; c < GetColumnCount(); ++c) {
      const int width = GetColumnWidth(c);
      // Both edges count, so a point on a shared border belongs to the left column: with a first
      // width of 100, x = left + 100 is column 0. The output column is not touched when -1 is
      // returned.
      if (point.x >= left && point.x <= left + width) {
        if (column) *column = c;
        return row;
      }
      left += width;
    }
  }
  return -1;
}

int CListCtrlEx::OnCompareItems(const CString& first, const CString& second) {
  // One cell without a digit is enough to compare both as texts. With digits in both, "9" sorts
  // before "10", which a text comparison would reverse.
  if (!HasDigit(first) || !HasDigit(second)) return std::strcmp(first.GetString(), second.GetString());
  const double a = nuConvertIntlStrToFlt(first), b = nuConvertIntlStrToFlt(second);
  if (std::fabs(a) < kTolerance && std::fabs(b) < kTolerance) return std::strcmp(first.GetString(), second.GetString());
  return a > b || std::fabs(a - b) < kTolerance ? 1 : -1;
}

void CListCtrlEx::SortByColumn(int column, bool ascending) {
  // The comparison gets the address of this call's own parameter, so the sort has to finish before
  // the method returns. Descending order swaps the two texts instead of negating the result.
  SortRowsByColumnText(
      *this, column,
      [](const CString& first, const CString& second, const void* context) {
        const bool up = *static_cast<const bool*>(context);
        return up ? OnCompareItems(first, second) : OnCompareItems(second, first);
      },
      &ascending);
}

BOOL CListCtrlEx::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F2) {
    // F2 takes the first selected row and its first editable column, and is consumed even when no
    // editor opens.
    const int row = GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0) {
      for (int column = 0; column < GetColumnCount(); ++column) {
        if (!IsEditable(column)) continue;
        EditSubItem(row, column);
        break;
      }
    }
    return TRUE;
  }
  return CListCtrl::PreTranslateMessage(msg);
}

bool CListCtrlEx::Validate(CString& text, int row, int column) const {
  // Any text passes when checking is off or no callback is set. The callback may rewrite the text,
  // and the editor then hands the rewritten one to EndEdit.
  return !m_bValidate || !m_pfnValidate || m_pfnValidate(text, GetItemData(row), row, column);
}

void CListCtrlEx::EndEdit(int row, int column, const CString& text, UINT lastKey, bool moveOn) {
  if (moveOn && lastKey) {
    int nextRow = row, nextColumn = column;
    Neighbour(lastKey, nextRow, nextColumn);
    // Posted, since the caller is an editor still being destroyed; the next one opens only after
    // the text below has been delivered.
    PostMessage(WM_EDIT_CELL, WPARAM(nextRow), LPARAM(nextColumn));
  }
  CWnd* parent = GetParent();
  if (!parent) return;
  // The notification carries a writable pointer, so it gets a copy, which outlives the synchronous
  // SendMessage.
  CString shown = text;
  NMLVDISPINFO info{};
  info.hdr.hwndFrom = m_hWnd;
  info.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
  info.hdr.code = LVN_ENDLABELEDIT;
  info.item.mask = LVIF_TEXT;
  info.item.iItem = row;
  info.item.iSubItem = column;
  info.item.pszText = shown.GetBuffer();
  info.item.cchTextMax = shown.GetLength();
  parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
  shown.ReleaseBuffer();
}

// Relies on both editors ending on focus loss: the text box is destroyed at once, the drop-down
// list when its posted message arrives.
void CListCtrlEx::TakeFocus() {
  if (GetFocus() != this) SetFocus();  // closes an open editor
}

void CListCtrlEx::OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  // Before the scroll, because the editor is a child window placed at fixed coordinates and would
  // no longer lie over its cell.
  TakeFocus();
  CListCtrl::OnHScroll(code, position, scrollBar);
}

void CListCtrlEx::OnVScroll(UINT code, UINT position, CScrollBar* scrollBar) {
  TakeFocus();
  CListCtrl::OnVScroll(code, position, scrollBar);
}

void CListCtrlEx::OnBeginTrack(NMHDR*, LRESULT* result) {
  // A new column width would leave the editor misplaced as well; the zero result lets the tracking
  // begin.
  TakeFocus();
  *result = 0;
}

void CListCtrlEx::OnLButtonDown(UINT flags, CPoint point) {
  // The base handler runs first, so the list has dealt with the press before an editor covers the
  // cell.
  CListCtrl::OnLButtonDown(flags, point);
  int column = 0;
  const int row = HitTestEx(point, &column);
  if (row < 0) return;
  // The toolkit gives a press's focus to the list after this handler, which would close an editor
  // opened while the list lacked it.
  TakeFocus();
  EditSubItem(row, column);
}

LRESULT CListCtrlEx::OnReflectedNotify(WPARAM, LPARAM lParam) {
  auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
  if (info->hdr.code == LVN_BEGINLABELEDIT) return 1;  // the list's own label editor is refused
  if (info->hdr.code != LVN_ENDLABELEDIT) return 0;
  // A null text means a cancelled edit: the cell stays as it is and the parent hears of no change.
  if (!info->item.pszText) return 1;
  // Stored before the parent is told, so that its WM_CELL_CHANGED handler can already read the new
  // text from the list.
  SetItemText(info->item.iItem, info->item.iSubItem, info->item.pszText);
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_CELL_CHANGED, WPARAM(info->item.iItem), LPARAM(info->item.iSubItem));
  return 1;
}

LRESULT CListCtrlEx::OnEditCell(WPARAM row, LPARAM column) {
  const int last = GetColumnCount() - 1;
  // Tab in the last of 5 columns asks for column 5 and gets 4, the same cell again; a row of -1
  // becomes 0. A row past the end is left for EditSubItem to reject. The inner max keeps the
  // clamp's upper bound from falling below 0 in a list without columns.
  EditSubItem(std::max(int(row), 0), std::clamp(int(column), 0, std::max(last, 0)));
  return 0;
}

}  // namespace bimui
