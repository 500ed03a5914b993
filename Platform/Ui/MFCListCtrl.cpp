#include "Platform/Ui/MFCListCtrl.h"

#include "Platform/Ui/Reflect.h"

BEGIN_MESSAGE_MAP(CMFCListCtrl, CListCtrl)
  ON_MESSAGE(WM_REFLECT_BASE + WM_NOTIFY, &CMFCListCtrl::OnReflectedNotify)
END_MESSAGE_MAP()

COLORREF CMFCListCtrl::OnGetCellTextColor(int, int) { return CLR_DEFAULT; }
COLORREF CMFCListCtrl::OnGetCellBkColor(int, int) { return CLR_DEFAULT; }

void CMFCListCtrl::RefreshCellColors() {
  for (int row = 0; row < GetItemCount(); ++row)
    for (int column = 0; column < GetColumnCount(); ++column) {
      SetCellTextColor(row, column, OnGetCellTextColor(row, column));
      SetCellBkColor(row, column, OnGetCellBkColor(row, column));
    }
}

CString CMFCListCtrl::ItemTextOfData(LPARAM data, int column) const {
  if (column == m_sortColumn && !m_sortTexts.empty()) {
    const auto found = m_sortTexts.find(data);
    return found == m_sortTexts.end() ? CString() : found->second;
  }
  for (int item = 0; item < GetItemCount(); ++item)
    if (LPARAM(GetItemData(item)) == data) return GetItemText(item, column);
  return CString();
}

int CMFCListCtrl::OnCompareItems(LPARAM first, LPARAM second, int column) {
  return ItemTextOfData(first, column).Compare(ItemTextOfData(second, column));
}

namespace {

struct SortContext {
  CMFCListCtrl* list;
  int column;
  bool ascending;
};

int CompareThroughList(LPARAM first, LPARAM second, LPARAM context) {
  const auto& c = *reinterpret_cast<const SortContext*>(context);
  const int order = c.list->OnCompareItems(first, second, c.column);
  return c.ascending ? order : -order;
}

}  // namespace

void CMFCListCtrl::Sort(int column, bool ascending) {
  m_sortColumn = column;
  m_ascending = ascending;
  for (int item = 0; item < GetItemCount(); ++item) m_sortTexts[LPARAM(GetItemData(item))] = GetItemText(item, column);
  SortContext context{this, column, ascending};
  SortItems(CompareThroughList, DWORD_PTR(&context));
  m_sortTexts.clear();
  RefreshCellColors();
}

LRESULT CMFCListCtrl::OnReflectedNotify(WPARAM, LPARAM header) {
  const auto* n = reinterpret_cast<const NMLISTVIEW*>(header);
  if (n->hdr.code != LVN_COLUMNCLICK) return 0;
  Sort(n->iSubItem, n->iSubItem == m_sortColumn ? !m_ascending : true);
  return 0;  // the parent hears of the click too
}

std::vector<int> SelectedListItems(const CListCtrl& list) {
  std::vector<int> items;
  for (int item = list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = list.GetNextItem(item, LVNI_SELECTED))
    items.push_back(item);
  return items;
}
