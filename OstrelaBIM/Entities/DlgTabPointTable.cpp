/*
 * Runs the point list shared by parametric geometry pages. A derived page calls SetupList while it
 * opens; the list then shows m_points, and a successful CSV import rewrites that table and fills
 * the list again. Export and the text listing need at least one point, which is checked both when
 * their menu items are updated and when the commands run.
 */
#include "OstrelaBIM/Entities/DlgTabPointTable.h"

#include "OstrelaBIM/Entities/ParamTableMenu.h"
#include "Platform/Ui/SystemMetrics.h"

BEGIN_MESSAGE_MAP(CDlgTabPointTable, CMFCPropertyPage)
  ON_WM_CONTEXTMENU()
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
  // The width of a scroll bar is held back so that shares adding up to 1 need no horizontal
  // scrolling. A 400-pixel client with a 17-pixel bar leaves 383, and shares of 0.10, 0.45 and
  // 0.45 give 38, 172 and 172.
  const int width = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
  for (std::size_t i = 0; i < m_columns.size(); ++i)
    m_list.InsertColumn(int(i), m_columns[i].heading, LVCFMT_LEFT, int(width * m_columns[i].share));
  m_list.m_aNoEditCols1 = {0};
  m_list.m_bValidate = 1;
  m_list.m_pfnValidate = &EditPointListCell;
  FillList();
}

void CDlgTabPointTable::ImportCsv() {
  if (m_points.ImportCsv(this)) FillList();
}

void CDlgTabPointTable::ExportCsv() {
  if (m_points.GetCount() > 0) m_points.ExportCsv(this);
}

void CDlgTabPointTable::ShowTextList() {
  if (m_points.GetCount() > 0) m_points.ShowTextList();
}

void CDlgTabPointTable::OnContextMenu(CWnd* window, CPoint point) {
  if (window && window->m_hWnd == m_list.m_hWnd) ShowMenu(point);
}

void CDlgTabPointTable::ShowMenu(CPoint point) { param_table_menu::Show(*this, *this, point); }

void CDlgTabPointTable::OnUpdateHasPoints(CCmdUI* ui) { ui->Enable(m_points.GetCount() > 0); }
