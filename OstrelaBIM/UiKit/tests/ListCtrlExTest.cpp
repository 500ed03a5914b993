// The editable list without a display: how two cells compare and how a column sorts its rows
// (numbers as numbers, texts as texts), each row keeping its item data.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/UiKit/ListCtrlEx.h"

namespace {

TEST(ListCtrlExTest, CellsCompareAsNumbersWhenBothHoldOne) {
  struct Case {
    const char* first;
    const char* second;
    int order;
  };
  // Equal numbers give 1 and not 0, as "2" with "2" shows. "0" and "0,0" give -1, so they are
  // compared as texts, where the shorter comes first.
  for (const Case& c : {Case{"10", "9", 1}, Case{"9", "10", -1}, Case{"2", "2", 1}, Case{"abc", "abd", -1},
                        Case{"Tramo", "10", 1}, Case{"0", "0,0", -1}, Case{"-3", "2", -1}}) {
    const int order = bimui::CListCtrlEx::OnCompareItems(c.first, c.second);
    // Only the sign of the answer counts; its size is not fixed.
    EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.order) << c.first << " " << c.second;
  }
}

TEST(ListCtrlExTest, AColumnSortsItsRowsKeepingTheirData) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  bimui::CListCtrlEx list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 1));
  list.InsertColumn(0, "Tramo");
  list.InsertColumn(1, "Longitud");
  const char* rows[][2] = {{"b", "10"}, {"c", "9"}, {"a", "2"}};
  for (int row = 0; row < 3; ++row) {
    list.InsertItem(row, rows[row][0]);
    list.SetItemText(row, 1, rows[row][1]);
    // The data records the row each item started in, so a sort that moved only the texts would be
    // noticed.
    list.SetItemData(row, DWORD_PTR(100 + row));
  }
  auto column = [&](int c) {
    std::vector<CString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, c));
    return texts;
  };
  // As texts, "10" would come before "2". The row holding "2" was inserted third, so its data,
  // 102, must now be first.
  list.SortByColumn(1, true);
  EXPECT_EQ(column(1), (std::vector<CString>{"2", "9", "10"}));
  EXPECT_EQ(list.GetItemData(0), DWORD_PTR(102));
  list.SortByColumn(0, false);
  EXPECT_EQ(column(0), (std::vector<CString>{"c", "b", "a"}));
  parent.DestroyWindow();
}

}  // namespace
