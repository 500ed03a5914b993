#pragma once
// What the parametric prism's and face's pages share: list 558 of a table of parametric points,
// its cells edited in place into the points' coordinate texts (column 1 the first, 2 the second,
// 3 the third), and the list's menu 50112 ("Importar
// CSV...", "Exportar CSV...", "Listado TXT...").
#include <span>

#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Entities/ParamTableMenu.h"
#include "OstrelaBIM/UiKit/ListCtrlEx.h"
#include "Platform/Ui/PropertySheet.h"

class CCmdUI;

class CDlgTabPointTable : public CMFCPropertyPage {
 public:
  static constexpr int kListId = 558;
  static constexpr UINT kMenuId = 50112;
  static constexpr UINT kImportCsv = param_table_menu::kImportCsv, kExportCsv = param_table_menu::kExportCsv,
                        kTextList = param_table_menu::kTextList;

  // A column of the list and its share of the list's width less a scroll bar.
  struct Column {
    const char* heading;
    double share;
  };

  // The caller's copy: the page edits it in place.
  CParamPointTable m_points;
  bimui::CListCtrlEx m_list;

  // One row per point: its number, then its texts.
  void FillList() { m_points.FillListControl(m_list); }
  // A CSV of one line per point replaces the texts, and the list is filled again.
  void ImportCsv();
  void ExportCsv();
  void ShowTextList();
  // The menu at the point (screen coordinates) with its items enabled as they apply.
  void ShowMenu(CPoint point);

 protected:
  explicit CDlgTabPointTable(std::span<const Column> columns) : m_columns(columns) {}
  // The list's columns, style and editor, then its rows; from the page's opening.
  void SetupList();
  void OnContextMenu(CWnd* window, CPoint point);
  void OnUpdateHasPoints(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  std::span<const Column> m_columns;
};
