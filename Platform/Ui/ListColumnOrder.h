#pragma once
// The order a report list shows its columns in (the header's order): the widget's columns are
// built in that order, while cells, rectangles, tips and notifications keep naming the items' own
// columns. An order is kept while the list has as many columns as it names; without one, or once
// columns were added or removed, the columns show in their own order.
#include <vector>

#include "Platform/Ui/Messages.h"

// FALSE unless the order names each of the list's columns once.
BOOL ListView_SetColumnOrderArray(HWND list, int count, const int* order);
// FALSE unless count is the list's column count.
BOOL ListView_GetColumnOrderArray(HWND list, int count, int* order);

namespace kv {

// The items' columns from left to right.
std::vector<int> ListColumnOrder(HWND list);
// Where a column of the items stands from the left.
int ShownListColumn(HWND list, int column);
// The list is gone: its order with it.
void ForgetListColumnOrder(HWND list);

}  // namespace kv
