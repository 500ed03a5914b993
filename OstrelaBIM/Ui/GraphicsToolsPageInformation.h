#pragma once
// The information page of the 3D graphics-tools panel: the information tree of the selected
// entities, refreshed with the selection or on demand, where picking an entity's line selects the
// entity and zooms to it; its bar also starts the building analyses of the selected spaces: the
// thermal bridges of the first, the acoustic flanks between the first two.
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/TreeCtrl.h"

class CIGDoc;

class CGraphicsToolsPageInformation : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 125;
  static constexpr UINT kToolBarId = 50007;
  static constexpr int kTreeId = 1138;
  static constexpr UINT kRefreshNow = 55021, kAutoRefresh = 55022, kThermalBridges = 55023, kAcousticFlanks = 55024;

  CGraphicsToolsPageInformation();

  void SetDocument(CIGDoc* document) { m_document = document; }
  void MarkPending() { m_pending = true; }
  // While pending and refreshing by itself: the pending mark goes, and a page that shows fills its
  // tree again from the selection.
  void Refresh(CIGDoc* document);
  bool AutoRefresh() const { return m_autoRefresh; }

  CTreeCtrl& Tree() { return m_tree; }
  CMFCDialogToolBar& Bar() { return m_bar; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy);
  void OnRefreshNow();
  void OnAutoRefresh();
  void OnUpdateAutoRefresh(CCmdUI* ui);
  void OnThermalBridges();
  void OnAcousticFlanks();
  void OnUpdateAnalysis(CCmdUI* ui);
  void OnSelectionChanged(NMHDR* header, LRESULT* result);
  LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force);
  DECLARE_MESSAGE_MAP()

 private:
  CIGDoc* m_document = nullptr;
  CMFCDialogToolBar m_bar;
  CImageList m_barImages;
  CTreeCtrl m_tree;
  CImageList m_treeImages;
  bool m_pending = false;
  bool m_autoRefresh = true;
};
