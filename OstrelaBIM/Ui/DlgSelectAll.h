#pragma once
// CDlgSelectAll ("Seleccionar"): selects entities of the model by layer, by kind and optionally by
// drawing colour. The candidates are the current selection when there is one, else every entity;
// the kinds listed are those on the checked layers, with their counts and sizes. OK replaces the
// selection with the checked kinds on the checked layers.
#include <map>
#include <unordered_map>
#include <vector>

#include "OstrelaBIM/UiKit/ChooseColorControl.h"
#include "OstrelaBIM/UiKit/ListHeaderCheck.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"

class CEntity;
class CIGDoc;

class CDlgSelectAll : public CDialog {
 public:
  static constexpr UINT kTemplateId = 145;
  static constexpr int kKindListId = 2120, kLayerListId = 1145, kColorId = 1081, kColorFilterId = 727, kZoomId = 2121;
  static constexpr UINT kZoomToSelection = 33204;

  explicit CDlgSelectAll(CIGDoc* document, CWnd* parent = nullptr);

  // The text an entity is counted under, and its picture when one is asked (the entity's own
  // unless its kind has one recorded).
  CString GetKindName(const CEntity& entity, int* image) const;
  // Refills the kind list from the candidates on the checked layers, keeping the rows' checks.
  void FillKindList();
  // The kind list by a column, the direction from the sort bits, which then change.
  void SortKindList(int column);

  CListCtrl m_KindList;
  CListCtrl m_LayerList;
  CImageList m_Images;
  CChooseColorControl m_ColorCtrl;
  CIGDoc* m_pDoc;
  short m_nColor = 256;
  BOOL m_bColorFilter = FALSE;
  BOOL m_bZoom = FALSE;
  int m_nSortState = 1;
  BOOL m_bReady = FALSE;
  std::map<CString, int> m_KindImages;
  std::vector<CEntity*> m_Candidates;
  std::unordered_map<DWORD_PTR, CString> m_KindNames;
  CListHeaderCheck m_KindHeader, m_LayerHeader;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnColorFilter();
  void OnKindChanged(NMHDR* header, LRESULT* result);
  void OnLayerChanged(NMHDR* header, LRESULT* result);
  void OnKindColumnClick(NMHDR* header, LRESULT* result);
  void OnLayerColumnClick(NMHDR* header, LRESULT* result);
  LRESULT OnColorIndexChanged(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  void FillLayerList();
  void ShowColorControl();
  std::unordered_map<int, bool> CheckedLayers() const;
  std::unordered_map<CString, bool> KindChecks() const;
  // The check of every kind shown so far, so that a kind gone with its layer comes back as it was.
  std::unordered_map<CString, bool> m_kindChecks;
  // The dialog itself is checking rows: no refill, no header update per row.
  bool m_filling = false;
};
