#pragma once
// The layers page of the 3D graphics-tools panel: the document's layers, one click on a cell of a
// selected row making the layer current, showing or hiding it, locking or unlocking it or
// recolouring it through the document; the list's menu changes the selected layers or all of them
// at once, leaving alone what a layer keeps fixed.
#include "OstrelaBIM/Model/LayerManagerDialog.h"
#include "Platform/Ui/PropertySheet.h"

class CIGDoc;
class CLayer;

class CGraphicsToolsPageLayers : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 126;
  static constexpr int kListId = 1135;
  static constexpr UINT kLayerImagesId = 415;
  // The cells' columns by what they show.
  enum Column { kNameColumn, kCurrentColumn, kVisibleColumn, kLockedColumn, kCalculationColumn, kColourColumn };

  CGraphicsToolsPageLayers();

  void SetDocument(CIGDoc* document) { m_document = document; }
  void MarkPending() { m_pending = true; }
  // While pending: the list filled again from the layer table.
  void Refill(CIGDoc* document);
  void UpdateLayerRow(int handle);
  void SelectLayer(int handle);
  // A click at the point of the list (its client coordinates), as the user's.
  void ClickAt(CPoint point);
  // The list's menu commands, as the menu runs them.
  void RunMenuCommand(UINT id);

  bim::CLayersListCtrl& List() { return m_list; }
  bool OnlyNonEmpty() const { return m_onlyNonEmpty; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy);
  void OnClick(NMHDR*, LRESULT* result);
  void OnGetInfoTip(NMHDR* header, LRESULT* result);
  void OnContextMenu(CWnd* window, CPoint point);
  // The rows are drawn here: name, state pictures and colour swatch.
  void OnDrawItem(int control, LPDRAWITEMSTRUCT item);
  LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM);
  void OnMenuCommand(UINT id);
  void OnUpdateMenuCommand(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  CLayer* LayerOfRow(int row) const;
  std::vector<CLayer*> SelectedLayers() const;
  int RowOf(int handle) const;
  void ShowRowPictures(int row);
  void MakeCurrent(CLayer& layer);
  void ToggleFlag(CLayer& layer, DWORD flag, DWORD fixed);
  void ChooseColour(CLayer& layer);
  // flag (visible or locked) on every row but those that keep it fixed: the value, its inverse,
  // or on for one layer and off for the others.
  enum class MassChange { kOnlyThis, kInvert, kAll };
  void ChangeAll(DWORD flag, DWORD fixed, MassChange change, bool value);
  void AfterChanges(DWORD redrawFlags);

  CIGDoc* m_document = nullptr;
  bim::CLayersListCtrl m_list;
  CImageList m_images, m_headerImages;
  bool m_pending = false;
  bool m_onlyNonEmpty = false;
};
