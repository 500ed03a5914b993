#pragma once
// A list whose cells ask their owner for their colours and whose report view sorts itself by a
// column when its header is clicked (again for the other direction), comparing two items through
// one operation its owner may replace: the column's texts by default.
#include <map>
#include <vector>

#include "Platform/Ui/ListCtrl.h"

class CMFCListCtrl : public CListCtrl {
 public:
  // A cell's colours; CLR_DEFAULT leaves the list's own.
  virtual COLORREF OnGetCellTextColor(int row, int column);
  virtual COLORREF OnGetCellBkColor(int row, int column);
  // Gives every cell the colours its owner answers (after the items changed).
  void RefreshCellColors();
  // Negative, zero or positive for the items of the two data values in the column.
  virtual int OnCompareItems(LPARAM first, LPARAM second, int column);
  void Sort(int column, bool ascending = true);
  // -1 before the first sort.
  int GetSortColumn() const { return m_sortColumn; }
  bool IsAscending() const { return m_ascending; }
  // The column's text of the item that carries the data (during a sort, as the sort began); empty
  // when none does.
  CString ItemTextOfData(LPARAM data, int column) const;

 protected:
  LRESULT OnReflectedNotify(WPARAM wParam, LPARAM header);
  DECLARE_MESSAGE_MAP()

 private:
  int m_sortColumn = -1;
  bool m_ascending = true;
  // The sort column's texts by item data while a sort runs: the items move meanwhile.
  std::map<LPARAM, CString> m_sortTexts;
};

// The selected items of a list, in order.
std::vector<int> SelectedListItems(const CListCtrl& list);
