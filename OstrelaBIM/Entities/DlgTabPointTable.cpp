#include "OstrelaBIM/Entities/DlgTabPointTable.h"

#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/ParamCsvFiles.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {
constexpr char kUnreadableFile[] = "No se puede leer el archivo '%1'.";
}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabPointTable, CMFCPropertyPage)
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(bimui::WM_CELL_CHANGED, &CDlgTabPointTable::OnCellChanged)
  ON_COMMAND(CDlgTabPointTable::kImportCsv, &CDlgTabPointTable::ImportCsv)
  ON_COMMAND(CDlgTabPointTable::kExportCsv, &CDlgTabPointTable::ExportCsv)
  ON_COMMAND(CDlgTabPointTable::kTextList, &CDlgTabPointTable::ShowTextList)
  ON_UPDATE_COMMAND_UI(CDlgTabPointTable::kExportCsv, &CDlgTabPointTable::OnUpdateHasPoints)
  ON_UPDATE_COMMAND_UI(CDlgTabPointTable::kTextList, &CDlgTabPointTable::OnUpdateHasPoints)
END_MESSAGE_MAP()

void CDlgTabPointTable::SetupList() {
  m_list.SubclassDlgItem(kListId, this);
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
  CRect client;
  m_list.GetClientRect(&client);
  const int width = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
  for (std::size_t i = 0; i < m_columns.size(); ++i)
    m_list.InsertColumn(int(i), m_columns[i].heading, LVCFMT_LEFT, int(width * m_columns[i].share));
  m_list.m_aNoEditCols1 = {0};
  FillList();
}

void CDlgTabPointTable::FillList() {
  m_list.DeleteAllItems();
  for (int row = 0; row < m_points.GetCount(); ++row) {
    CItemParamPoint* point = m_points.GetAt(row);
    CString number;
    number.Format("%d", row + 1);
    m_list.InsertItem(row, number);
    const CString* texts[] = {&point->X, &point->Y, &point->Z};
    for (std::size_t column = 1; column < m_columns.size(); ++column)
      m_list.SetItemText(row, int(column), *texts[column - 1]);
    m_list.SetItemData(row, DWORD_PTR(point));
  }
}

LRESULT CDlgTabPointTable::OnCellChanged(WPARAM row, LPARAM column) {
  auto* point = reinterpret_cast<CItemParamPoint*>(m_list.GetItemData(int(row)));
  if (!point || column < 1 || column > 3) return 0;
  CString* texts[] = {&point->X, &point->Y, &point->Z};
  *texts[column - 1] = m_list.GetItemText(int(row), int(column));
  return 0;
}

void CDlgTabPointTable::ImportCsv() {
  CString path;
  if (!params::ChooseCsvFile(this, false, path)) return;
  const std::optional<CString> text = params::ReadTextFile(path);
  if (!text) {
    CString message = kUnreadableFile;
    message.Replace("%1", path);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (!m_points.ParseCsv(*text)) {
    AfxMessageBox(ModelString(CParamPointTable::kLineCountMismatch), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  FillList();
}

void CDlgTabPointTable::ExportCsv() {
  CString path;
  if (m_points.GetCount() == 0 || !params::ChooseCsvFile(this, true, path)) return;
  params::WriteAndOpen(path, m_points.FormatCsv());
}

void CDlgTabPointTable::ShowTextList() {
  if (m_points.GetCount() > 0) m_points.ShowTextList();
}

void CDlgTabPointTable::OnContextMenu(CWnd* window, CPoint point) {
  if (window && window->m_hWnd == m_list.m_hWnd) ShowMenu(point);
}

void CDlgTabPointTable::ShowMenu(CPoint point) {
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kImportCsv, "Importar CSV...");
  menu.AppendMenu(MF_STRING, kExportCsv, "Exportar CSV...");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kTextList, "Listado TXT...");
  UpdateMenuCommandStates(menu, *this, FALSE);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CDlgTabPointTable::OnUpdateHasPoints(CCmdUI* ui) { ui->Enable(m_points.GetCount() > 0); }
