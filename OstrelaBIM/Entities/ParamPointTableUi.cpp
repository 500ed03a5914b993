// The point table in a property page: its list rows, the in-place edits of the list, and its CSV
// import and export through the shared file dialogs.
#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/ParamCsvFiles.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"

void CItemParamPoint::FillListRow(int row, CListCtrl& list) const {
  CString number;
  number.Format("%d", row + 1);
  list.SetItemText(row, 0, number);
  list.SetItemText(row, 1, X);
  list.SetItemText(row, 2, Y);
  // Points made from 2D coordinates have an empty Z, and for them the fourth column is not
  // touched.
  if (!Z.IsEmpty()) list.SetItemText(row, 3, Z);
}

bool CParamPointTable::FillListControl(CListCtrl& list) const {
  list.DeleteAllItems();
  for (int i = 0; i < GetCount(); ++i) {
    const int row = list.InsertItem(i, "");
    // The cast to CObject* comes before the one to an integer because EditPointListCell turns the
    // integer back into a CObject*; both ends must use the same type. The table still owns the
    // point.
    list.SetItemData(row, DWORD_PTR(static_cast<CObject*>(m_points[std::size_t(i)].get())));
    m_points[std::size_t(i)]->FillListRow(row, list);
  }
  return true;
}

bool CParamPointTable::ImportCsv(CWnd* parent) {
  CString path;
  if (!params::ChooseCsvFile(parent, false, path)) return false;
  // The file is read before the question is asked, so an unreadable file ends the import without a
  // prompt.
  const std::optional<CString> text = params::ReadCsvFile(path);
  if (!text) return false;
  if (AfxMessageBox(ModelString(model_ids::kImportReplacesParams), MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  if (ParseCsv(*text)) return true;
  AfxMessageBox(ModelString(kLineCountMismatch), MB_OK | MB_ICONERROR);
  return false;
}

bool CParamPointTable::ExportCsv(CWnd* parent) const {
  CString path;
  return params::ChooseCsvFile(parent, true, path) && params::WriteAndOpen(path, FormatCsv());
}

BOOL EditPointListCell(CString& text, DWORD_PTR itemData, int, int column) {
  auto* point = dynamic_cast<CItemParamPoint*>(reinterpret_cast<CObject*>(itemData));
  // A row with no item data, or with an object that is not a point, is accepted with nothing
  // stored.
  if (!point) return 1;
  switch (column) {
    case 1: point->X = text; break;
    case 2: point->Y = text; break;
    case 3: point->Z = text; break;
    default: break;
  }
  return 1;
}
