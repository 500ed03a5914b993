// The parameter page's table commands, on the set and the page's table combo.
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"

namespace {

CParamTable* SelectedTable(const CComboBox& combo) {
  // A combo without a selection answers a negative index, which becomes a null table; each command
  // here then returns 0 and changes nothing.
  const int index = combo.GetCurSel();
  return index < 0 ? nullptr : static_cast<CParamTable*>(combo.GetItemDataPtr(index));
}

// The entry holds the table's bare address, so the table must stay in the set as long as the entry
// is listed. The index comes from AddString because a sorted combo need not put the entry last.
void AppendAndSelect(CComboBox& combo, CParamTable& table) {
  const int index = combo.AddString(table.GetName());
  combo.SetItemDataPtr(index, &table);
  combo.SetCurSel(index);
}

}  // namespace

int CParamTableSet::FillTableCombo(CComboBox* combo, int key) const {
  if (!combo) return 0;
  combo->ResetContent();
  for (CParamTable* table : GetTablesSortedByName()) {
    const int index = combo->AddString(table->GetName());
    combo->SetItemDataPtr(index, table);
    // A key that matches no table leaves the refilled combo without a selection.
    if (table->GetKey() == key) combo->SetCurSel(index);
  }
  return 1;
}

int CParamTableSet::AddTableFromTemplate(CComboBox& combo, CParamTable& templateTable) {
  if (!templateTable.EditName(this)) return 0;
  // The template can be a local of the caller, as in NewTable, so the entry has to point at the
  // set's own copy, looked up through what AddTableCopy returns.
  AppendAndSelect(combo, *FindTable(AddTableCopy(templateTable)));
  return 1;
}

int CParamTableSet::NewTable(CComboBox& combo) {
  CParamTable empty;
  return AddTableFromTemplate(combo, empty);
}

int CParamTableSet::DuplicateTable(CComboBox& combo) {
  const CParamTable* selected = SelectedTable(combo);
  if (!selected) return 0;
  CParamTable copy(*selected);
  copy.SetName("Copia de " + selected->GetName());
  return AddTableFromTemplate(combo, copy);
}

int CParamTableSet::RenameTable(CComboBox& combo) {
  CParamTable* selected = SelectedTable(combo);
  if (!selected || !selected->EditName(this)) return 0;
  // The entry's text is a copy of the old name, so the entry is replaced. The table was fetched
  // beforehand, as its address is lost with the entry.
  combo.DeleteString(UINT(combo.GetCurSel()));
  AppendAndSelect(combo, *selected);
  return 1;
}

int CParamTableSet::DeleteTable(CComboBox& combo) {
  const CParamTable* selected = SelectedTable(combo);
  if (!selected) return 0;
  CString question = ModelString(model_ids::kDeleteTableQuestion);
  question.Replace("%1", selected->GetName());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  const int index = combo.GetCurSel();
  combo.DeleteString(UINT(index));
  // The selection moves to the entry that took the deleted one's place, or to the first: of three
  // entries, deleting index 1 keeps 1, while deleting index 2 fails 2 < 2 and selects 0.
  combo.SetCurSel(index < combo.GetCount() ? index : 0);
  // The table goes last, once its name has been used in the question and no entry points at it.
  RemoveTable(selected);
  return 1;
}
