#include "Platform/Ui/ListCells.h"

#include "Platform/Ui/WxPch.h"

namespace kv {

namespace {

wxListCtrl* Widget(const CListCtrl& list) { return dynamic_cast<wxListCtrl*>(list.GetWidget()); }

}  // namespace

int ListTopIndex(const CListCtrl& list) {
  const wxListCtrl* widget = Widget(list);
  return widget ? std::max(0, int(widget->GetTopItem())) : 0;
}

int ListCountPerPage(const CListCtrl& list) {
  if (const wxListCtrl* widget = Widget(list)) return widget->GetCountPerPage();
  return list.GetItemCount();  // without a widget every row counts as shown
}

BOOL ListItemRect(const CListCtrl& list, int item, CRect& rect) {
  const int columns = list.GetColumnCount();
  if (columns == 0) return FALSE;
  CRect first, last;
  if (!list.GetSubItemRect(item, 0, LVIR_BOUNDS, first) || !list.GetSubItemRect(item, columns - 1, LVIR_BOUNDS, last))
    return FALSE;
  rect = CRect(first.left, first.top, last.right, first.bottom);
  return TRUE;
}

int ListGroupHeaderAt(const CListCtrl& list, CPoint point) {
  wxListCtrl* widget = Widget(list);
  const ListViewData& data = ListViewStateOf(list.m_hWnd);
  if (!widget || !widget->InReportView() || !data.groupView) return -1;
  const std::vector<ListViewRow> rows = ShownListRows(data);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    wxRect band;
    if (rows[r].item < 0 && widget->GetItemRect(long(r), band) && band.Contains(point.x, point.y))
      return data.groups[std::size_t(rows[r].group)].id;
  }
  return -1;
}

BOOL ListScroll(CListCtrl& list, CSize amount) {
  wxListCtrl* widget = Widget(list);
  return widget && widget->ScrollList(amount.cx, amount.cy);
}

int ListColumnAlignment(const CListCtrl& list, int column) {
  const ListViewData& data = ListViewStateOf(list.m_hWnd);
  if (column < 0 || column >= int(data.columns.size())) return LVCFMT_LEFT;
  return data.columns[std::size_t(column)].format & LVCFMT_JUSTIFYMASK;
}

}  // namespace kv
