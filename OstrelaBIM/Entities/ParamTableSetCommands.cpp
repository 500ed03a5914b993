// The parameter page's parameter commands, its CSV import, export and listing, and find and
// replace through the platform's find dialog.
#include "OstrelaBIM/Entities/ParamTableSetDialog.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/ParamCsvFiles.h"
#include "OstrelaBIM/Model/ParamDialogs.h"
#include "OstrelaBIM/Model/ParamText.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"

namespace {
// Columns 0 to 3, which are all the columns of the management layout; the find dialog opens in
// that mode alone.
constexpr int kSearchedColumns = 4;
}  // namespace

// The raw pointer is taken before the move, because the unique_ptr is empty once the table has the
// parameter. The list row then stores that same pointer as its item data.
void CParamTableSetDialog::AddEditedCopy(const CItemParam& edited, int row) {
  auto copy = std::make_unique<CItemParam>(edited);
  CItemParam* added = copy.get();
  CurrentTable()->Add(std::move(copy));
  added->InsertListRow(m_list, row, kManagementMode);
  m_list.SortByColumn(m_sortColumn, m_sortAscending);
  // Sorting may have moved the new row away from the index it was inserted at, so it is looked up
  // again by its pointer.
  SelectRow(RowOf(added));
}

void CParamTableSetDialog::NewParam() {
  if (!IsManagement() || !CurrentTable()) return;
  CItemParam param;
  // The dialog works on a local parameter, so cancelling it leaves the table and the list
  // untouched.
  if (param.EditDialog(CurrentTable())) AddEditedCopy(param, m_list.GetItemCount());
}

void CParamTableSetDialog::DuplicateParam() {
  int row = -1;
  const CItemParam* selected = GetSelectedParam(&row);
  if (!IsManagement() || !CurrentTable() || !selected) return;
  CItemParam copy(*selected);
  if (copy.EditDialog(CurrentTable())) AddEditedCopy(copy, row);
}

// Edits the table's own parameter in place and, unlike its neighbours, also works in value
// editing, so it does not test the mode. The row index stays good until SortAgain, which is why
// the row is refilled before sorting.
void CParamTableSetDialog::ModifyParam() {
  int row = -1;
  CItemParam* selected = GetSelectedParam(&row);
  if (!CurrentTable() || !selected || !selected->EditDialog(CurrentTable())) return;
  selected->FillListRow(m_list, row, Mode());
  CurrentTable()->MarkForRecalculation();
  SortAgain();
}

void CParamTableSetDialog::DeleteParam() {
  int row = -1;
  const CItemParam* selected = GetSelectedParam(&row);
  if (!IsManagement() || !CurrentTable() || !selected) return;
  CString question = ModelString(model_ids::kDeleteParamQuestion);
  question.Replace("%1", selected->name);
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The row goes before the parameter, since its item data is the pointer that Remove takes out of
  // the table.
  m_list.DeleteItem(row);
  CurrentTable()->Remove(selected);
}

void CParamTableSetDialog::CalculateTable() {
  CParamTable* table = CurrentTable();
  if (!table || !table->Recalculate()) return;
  // A negative GetKeyState means the key is down. The list is written only after a successful
  // calculation; a failed one has already returned, with the rows still showing their earlier
  // texts.
  if (::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_SHIFT) < 0) table->WriteCalculatedList();
  RefillRows();
}

void CParamTableSetDialog::ImportCsv() {
  CParamTable* table = CurrentTable();
  CString path;
  if (!IsManagement() || !table || !params::ChooseCsvFile(this, false, path)) return;
  // The file is read before the question and before the table is emptied, so a failed read or a
  // "no" leaves the parameters as they were.
  const std::optional<CString> text = params::ReadCsvFile(path);
  if (!text) return;
  if (!table->IsEmpty() &&
      AfxMessageBox(ModelString(model_ids::kImportReplacesParams), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  table->RemoveAll();
  for (const CString& line : params::NonEmptyLines(*text)) {
    auto param = std::make_unique<CItemParam>();
    param->ParseCsvLine(line);
    table->Add(std::move(param));
  }
  table->MarkForRecalculation();
  table->Recalculate();
  // Refilled whatever the calculation gave: no row may keep a parameter the import deleted.
  FillList(Mode());
  // FillList adds rows in table order; this brings back the order of the column last chosen.
  SortAgain();
}

void CParamTableSetDialog::ExportCsv() {
  CString path;
  if (!CurrentTable() || !params::ChooseCsvFile(this, true, path)) return;
  params::WriteAndOpen(path, CurrentTable()->FormatCsv());
}

void CParamTableSetDialog::ShowTextList() {
  if (!CurrentTable()) return;
  CString text = CurrentTable()->FormatCsv();
  text.Replace(';', '\t');
  params::ShowTextFile("ParamTableList", text);
}

void CParamTableSetDialog::OpenFindDialog() {
  // The dialog is modeless, so the command can arrive again while it is open. A non-null m_find
  // marks that state.
  if (m_find) {
    m_find->SetFocus();
    return;
  }
  if (!IsManagement() || !CurrentTable()) return;
  const CItemParam* selected = GetSelectedParam();
  // Allocated with new because a modeless find dialog deletes itself when its window is destroyed.
  // It is deleted by hand only when Create failed.
  auto* dialog = new CFindReplaceDialog;
  if (!dialog->Create(FALSE, selected ? selected->name.GetString() : "", "", FR_DOWN, this)) {
    delete dialog;
    return;
  }
  dialog->SetDlgItemText(IDCANCEL, "Cerrar");
  m_find = dialog;
}

LRESULT CParamTableSetDialog::OnFindReplace(WPARAM, LPARAM lParam) {
  const CFindReplaceDialog* dialog = CFindReplaceDialog::GetNotifier(lParam);
  // Closing is handled before the table is tested, so m_find is cleared even with no current table
  // and the next command can open a new dialog.
  if (dialog->IsTerminating()) {
    m_find = nullptr;
    return 0;
  }
  if (!CurrentTable()) return 0;
  const param_edit::FindOptions options{dialog->MatchCase() != 0, dialog->MatchWholeWord() != 0};
  if (dialog->FindNext()) FindNext(dialog->GetFindString(), options);
  if (dialog->ReplaceCurrent() || dialog->ReplaceAll())
    Replace(dialog->GetFindString(), dialog->GetReplaceString(), options, dialog->ReplaceAll() != 0);
  return 0;
}

// Starts below the selected row and wraps round, so the selected row is tried last. With 5 rows
// and row 3 selected the order is 4, 0, 1, 2, 3; with none selected it starts at -1 + 1 = 0.
void CParamTableSetDialog::FindNext(const CString& find, param_edit::FindOptions options) {
  const int rows = m_list.GetItemCount();
  if (find.IsEmpty() || rows == 0) return;
  int selected = -1;
  GetSelectedParam(&selected);
  const int start = selected + 1;
  for (int visited = 0; visited < rows; ++visited) {
    const int row = (start + visited) % rows;
    for (int column = 0; column < kSearchedColumns; ++column) {
      if (!param_edit::CellMatches(m_list.GetItemText(row, column), find, options)) continue;
      SelectRow(row);
      return;
    }
  }
}

void CParamTableSetDialog::Replace(const CString& find, const CString& replacement, param_edit::FindOptions options,
                                   bool all) {
  // Gathered in list order, not table order, so that the selected index and the firstRow of the
  // result both refer to rows on screen.
  std::vector<CItemParam*> rows;
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    rows.push_back(reinterpret_cast<CItemParam*>(m_list.GetItemData(row)));
  int selected = -1;
  GetSelectedParam(&selected);
  const param_edit::ReplaceResult result =
      param_edit::ReplaceInTable(*CurrentTable(), rows, selected, find, replacement, options, all);
  for (const param_edit::RefusedName& refused : result.refused) ShowParamNameMessage(refused.message, refused.name);
  // The texts are refilled without sorting again, so firstRow still names the same row on the next
  // line.
  RefillRows();
  if (!all && result.firstRow >= 0) SelectRow(result.firstRow);
}
