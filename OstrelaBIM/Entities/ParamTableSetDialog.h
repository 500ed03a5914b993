#pragma once
// CParamTableSetDialog ("Parámetros"): the property page of parameter tables. In management mode
// (0) it edits a copy of the document's whole set: a combo chooses the table, tool bars create,
// duplicate, rename, delete and calculate tables and create, duplicate, modify, delete parameters
// and find and replace in them, and the list's context menu imports, exports and lists them. In
// value-editing mode (1) it lists only the public parameters of the caller's working table and
// lets the user type their values. Only one page lives at a time: the current table and the mode
// are the process's.
#include "OstrelaBIM/Model/ParamEditRules.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaBIM/UiKit/ListCtrlEx.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/FindReplaceDialog.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"

class CParamTableSetDialog : public CPropertyPage {
 public:
  static constexpr UINT kTemplateId = 156;
  static constexpr int kListId = 558;
  static constexpr int kManagementMode = 0, kValueMode = 1;
  // The commands: the table bar, the parameter bar, the context menu.
  static constexpr UINT kTableLabel = 32217, kTableCombo = 32218, kNewTable = 32219, kDuplicateTable = 32220,
                        kRenameTable = 32221, kDeleteTable = 32222, kCalculateTable = 32223;
  static constexpr UINT kNewParam = 32230, kDuplicateParam = 32233, kModifyParam = 32231, kDeleteParam = 32232,
                        kFindReplace = 32234;
  static constexpr UINT kImportCsv = 32224, kExportCsv = 32225, kTextList = 32226;

  CParamTableSetDialog();
  ~CParamTableSetDialog() override;

  static CParamTable*& CurrentTable();
  static int& Mode();

  // Another page's table choice: the set's tables in set order with their keys as item data, and
  // "Varias (no cambiar)" (-1) selected for the key -1; else the item of the key selected. 1.
  static int FillValueCombo(const CParamTableSet& set, CComboBox& combo, int key);
  // The list's check of an in-place edit: only the expression column (2 in management, 1 in value
  // editing) is taken, as typed, and the current table marked for recalculation.
  static BOOL OnCellEdited(CString& text, DWORD_PTR param, int row, int column);

  void SetupColumns(int mode);
  // Every row deleted, then one per listed parameter of the current table (value editing: the
  // public ones); false when the list refused to empty.
  bool FillList(int mode);
  // The parameter of the first selected row and its row; null when none is selected.
  CItemParam* GetSelectedParam(int* row = nullptr) const;

  void NewParam();
  void DuplicateParam();
  void ModifyParam();
  void DeleteParam();
  // The current table recalculated and every row refilled; with Ctrl and Shift held, the
  // calculated list written and opened as well.
  void CalculateTable();
  void ImportCsv();
  void ExportCsv();
  void ShowTextList();
  // The find and replace dialog, or the open one focused.
  void OpenFindDialog();

  // In: the table shown first (management); out: the key of the table shown last (0 for none).
  int m_currentKey = 0;
  CParamTableSet m_set;
  CMFCDialogToolBar m_tableBar;
  CMFCDialogToolBar m_paramBar;
  CStatic m_tableLabel;
  CComboBox m_tableCombo;
  bimui::CListCtrlEx m_list;
  CFindReplaceDialog* m_find = nullptr;

 protected:
  BOOL OnInitDialog() override;
  // The set (management) or the working table (value editing) recalculated; a failure keeps the
  // sheet open.
  BOOL OnApply() override;
  // Management mode: each row's check box sets its parameter public or private.
  void OnOK() override;
  void OnDestroy();
  void OnContextMenu(CWnd* window, CPoint point);
  void OnTableChanged();
  void OnTableDropDown();
  void OnNewTable();
  void OnDuplicateTable();
  void OnRenameTable();
  void OnDeleteTable();
  void OnListDoubleClick(NMHDR* header, LRESULT* result);
  void OnColumnClick(NMHDR* header, LRESULT* result);
  LRESULT OnFindReplace(WPARAM wParam, LPARAM lParam);
  void OnUpdateNever(CCmdUI* ui);
  void OnUpdateManagement(CCmdUI* ui);
  void OnUpdateTableCommand(CCmdUI* ui);
  void OnUpdateHasTable(CCmdUI* ui);
  void OnUpdateOneSelected(CCmdUI* ui);
  void OnUpdateAnySelected(CCmdUI* ui);
  void OnUpdateFindReplace(CCmdUI* ui);
  void OnUpdateHasParams(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  void LayOutManagement();
  void LayOutValueEditing();
  bool IsManagement() const { return Mode() == kManagementMode; }
  void RefillRows();
  void SortAgain();
  int RowOf(const CItemParam* param) const;
  void SelectRow(int row);
  // Appends a copy of the edited parameter to the current table, a row for it at the index, selected.
  void AddEditedCopy(const CItemParam& edited, int row);
  void FindNext(const CString& find, param_edit::FindOptions options);
  void Replace(const CString& find, const CString& replacement, param_edit::FindOptions options, bool all);

  CImageList m_tableImages;
  CImageList m_paramImages;
  int m_sortColumn = 0;
  bool m_sortAscending = true;
};
