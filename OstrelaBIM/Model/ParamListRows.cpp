// A parameter's row in the parameter page's list.
#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/ListCtrl.h"

namespace {
constexpr int kManagementMode = 0;
constexpr LONG kUserFormat = 2;
}  // namespace

void CItemParam::FillListRow(CListCtrl& list, int row, int mode) const {
  list.SetItemText(row, 0, description);
  // Outside management the expression takes column 1, where the name otherwise stands, and neither
  // value nor check box is set.
  if (mode != kManagementMode) {
    list.SetItemText(row, 1, expression);
    return;
  }
  list.SetItemText(row, 1, name);
  list.SetItemText(row, 2, expression);
  list.SetItemText(row, 3, nuConvertFltToIntlStr(value, 3, kUserFormat));
  list.SetCheck(row, IsPublic());
}

int CItemParam::InsertListRow(CListCtrl& list, int row, int mode) {
  const int index = list.InsertItem(row, description);
  if (index < 0) return index;
  // The row holds a borrowed pointer to this parameter and must not be used after the parameter is
  // deleted.
  list.SetItemData(index, DWORD_PTR(this));
  FillListRow(list, index, mode);
  return index;
}
