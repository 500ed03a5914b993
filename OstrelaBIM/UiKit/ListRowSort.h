#pragma once
// Orders a list's rows by the texts of one column: the list itself orders rows by their item data,
// so each row carries its first position while it is sorted, then its own data again.
#include "Platform/Core/String.h"

class CListCtrl;

// compare answers negative, zero or positive for two cell texts; the order is stable.
using CellTextCompare = int (*)(const CString& first, const CString& second, const void* context);
void SortRowsByColumnText(CListCtrl& list, int column, CellTextCompare compare, const void* context);
