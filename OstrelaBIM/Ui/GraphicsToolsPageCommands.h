#pragma once
// The commands page of the 3D graphics-tools panel: a filter of the control's commands above the
// list of its commands with their pictures, descriptions and uses; one click runs a command the
// document allows, greyed ones take no click. Grouping, sorting, the view and the filter of only
// the allowed commands come from the list's menu and are kept in "Settings\Commands\Pane".
#include "OstrelaBIM/UiKit/GroupsListCtrl.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/PropertySheet.h"

class CIGDoc;
class CGraphicsToolsPageCommands;

// The list tells its page of a click once the toolkit has chosen the row.
class CCommandsList : public CGroupsListCtrl {
 protected:
  void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};

// What the page asks of the document for each row.
class ICommandStates {
 public:
  virtual ~ICommandStates() = default;
  virtual bool CanExecuteCommand(UINT id) = 0;
  virtual bool IsCommandChecked(UINT id) = 0;
};

// Each row of the list cut (greyed) when its command is not allowed, its overlay 2 for that, 1
// for an allowed checked one, 0 otherwise (set only when it changes), and no row selected.
void UpdateCommandItemStates(CListCtrl& list, ICommandStates& states);

class CGraphicsToolsPageCommands : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 124;
  static constexpr int kFilterId = 801, kListId = 800;
  static constexpr DWORD kMostUsed = 256;

  // The six settings are read here and written back when the page goes.
  CGraphicsToolsPageCommands();
  ~CGraphicsToolsPageCommands() override;

  void SetDocument(CIGDoc* document) { m_document = document; }
  void MarkPending() { m_pending = true; }
  // Chooses the saved filter's entry and shows its commands.
  void SelectSavedFilter();
  // While pending: the list filled again where it depends on the document (only the allowed, or
  // the most used), its states only otherwise.
  void Refresh(CIGDoc* document);
  void UpdateItemStates(CIGDoc& document);

  CComboBoxEx& FilterCombo() { return m_filters; }
  CGroupsListCtrl& List() { return m_list; }
  // The click's row, chosen by the toolkit: its command runs when the document allows it.
  void RunClickedItem();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy);
  void OnFilterChanged();
  void OnItemChanging(NMHDR* header, LRESULT* result);
  void OnContextMenu(CWnd* window, CPoint point);
  LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM);
  void OnView(UINT id);
  void OnUpdateView(CCmdUI* ui);
  void OnOnlyAllowed();
  void OnUpdateOnlyAllowed(CCmdUI* ui);
  void OnGroup();
  void OnUpdateGroup(CCmdUI* ui);
  void OnExpand(UINT id);
  void OnUpdateExpand(CCmdUI* ui);
  void OnSortColumn(UINT id);
  void OnUpdateSortColumn(CCmdUI* ui);
  void OnDirection(UINT id);
  void OnUpdateDirection(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyGrouping();
  void ApplyView();

  CIGDoc* m_document = nullptr;
  CComboBoxEx m_filters;
  CCommandsList m_list;
  CImageList m_filterImages;
  CImageList m_smallImages, m_largeImages;
  bool m_pending = false;
  DWORD m_filter;
  bool m_grouped;
  bool m_onlyAllowed;
  int m_sortColumn;
  bool m_ascending;
  int m_view;  // 0 icons, 1 details, 2 small icons, 3 list: the list's view bits
};
