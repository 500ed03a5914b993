/*
 * Fills a drop-down list with the document's parameter tables and returns the key of the one
 * chosen. Each item carries its key as item data, which DoDataExchange reads back, so nothing
 * depends on the order of the items.
 */
#include "OstrelaBIM/Ui/DlgTabGeometry.h"

#include "OstrelaBIM/Model/ParamTable.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;

using Page = CDlgTabGeometry;
constexpr kv::DialogItem kItems[] = {
    kv::LText("Tabla de parámetros:", kNoId, 7, 9, 80, 8),
    kv::ComboBox(Page::kTableId, 90, 7, 153, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Geometría", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0, "MS Shell Dlg", 8,
                                       kItems};

}  // namespace

CDlgTabGeometry::CDlgTabGeometry() { SetTemplate(&kTemplate); }

BOOL CDlgTabGeometry::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kTableId));
  if (m_pTables)
    for (const CParamTable* table : m_pTables->GetTablesSortedByName()) {
      const int item = combo->AddString(table->GetName());
      combo->SetItemData(item, DWORD_PTR(table->GetKey()));
      if (table->GetKey() == m_nTable) combo->SetCurSel(item);
    }
  // Added only when the entities' tables differ; its data of -1 comes back as kSeveralTables
  // through the int cast in DoDataExchange.
  if (m_nTable == kSeveralTables) {
    const int item = combo->AddString("Varias (no cambiar)");
    combo->SetItemData(item, DWORD_PTR(kSeveralTables));
    combo->SetCurSel(item);
  }
  return TRUE;
}

void CDlgTabGeometry::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  if (!dx->m_bSaveAndValidate) return;
  const auto* combo = static_cast<CComboBox*>(GetDlgItem(kTableId));
  const int item = combo->GetCurSel();
  // Nothing selected, as when m_nTable matched no table and the user picked none, also means no
  // change.
  m_nTable = item < 0 ? kSeveralTables : int(combo->GetItemData(item));
}
