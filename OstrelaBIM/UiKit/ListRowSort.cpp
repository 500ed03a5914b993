/*
 * Copies the column's texts and the rows' data out first, so that the sort callback compares the
 * copies by index and need not ask the list for text while its rows move.
 */
#include "OstrelaBIM/UiKit/ListRowSort.h"

#include <vector>

#include "Platform/Ui/ListCtrl.h"

void SortRowsByColumnText(CListCtrl& list, int column, CellTextCompare compare, const void* context) {
  struct Sorting {
    std::vector<CString> texts;
    CellTextCompare compare;
    const void* context;
  } sorting{{}, compare, context};
  std::vector<DWORD_PTR> data;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    sorting.texts.push_back(list.GetItemText(row, column));
    data.push_back(list.GetItemData(row));
    list.SetItemData(row, DWORD_PTR(row));
  }
  list.CListCtrl::SortItems(
      [](LPARAM first, LPARAM second, LPARAM sortData) {
        const auto& s = *reinterpret_cast<const Sorting*>(sortData);
        return s.compare(s.texts[std::size_t(first)], s.texts[std::size_t(second)], s.context);
      },
      reinterpret_cast<DWORD_PTR>(&sorting));
  // After the sort a row's item data is its old index: if old row 2 comes first, row 0 reads 2 and
  // gets data[2].
  for (int row = 0; row < list.GetItemCount(); ++row) list.SetItemData(row, data[list.GetItemData(row)]);
}
