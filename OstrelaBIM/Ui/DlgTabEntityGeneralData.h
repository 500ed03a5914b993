#pragma once
// CDlgTabEntityGeneralData ("General"), the first page of the entity property sheet: label,
// colour, transparency, the seven display options and the information tree of the entities, which
// a button writes to a text file. For several entities the options are three-state (2 leaves them
// as they are) and the tree groups the entities by type, each group filled when first opened.
#include <vector>

#include "OstrelaBIM/UiKit/ChooseColorControl.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/TreeCtrl.h"

class CColorTable;
class CEntity;

class CDlgTabEntityGeneralData : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 148;
  static constexpr int kLabelId = 732, kColorId = 1081, kTransparencyId = 718, kHighlightEdgesId = 742,
                       kAlwaysSolidId = 746, kAlwaysWireframeId = 748, kTransparentFacesId = 744, kNoShadowId = 745,
                       kNoProjectionId = 749, kLocalAxesId = 747, kInfoLabelId = 672, kTreeId = 635, kExportId = 643;
  // The options' checks in the order of the sheet's option values.
  static constexpr int kOptionIds[7] = {kHighlightEdgesId, kAlwaysSolidId, kAlwaysWireframeId, kTransparentFacesId,
                                        kNoShadowId, kNoProjectionId, kLocalAxesId};
  // The placeholder under a group not yet filled, and the folders of the entities' trees.
  static constexpr int kPlaceholderImage = 14, kOpenFolder = 4, kClosedFolder = 5;

  CDlgTabEntityGeneralData();
  // Several entities: three-state options and the tree by type. Before the page is created.
  void SetSeveral(bool several);

  CString m_strLabel;
  short m_nColor = 256;
  CColorTable* m_pColorTable = nullptr;
  int m_nTransparency = 0;
  int m_nHighlightEdges = 0;
  int m_nAlwaysSolid = 0;
  int m_nAlwaysWireframe = 0;
  int m_nTransparentFaces = 0;
  int m_nNoShadow = 0;
  int m_nNoProjection = 0;
  int m_nLocalAxes = 0;
  bool m_bSeveral = false;
  std::vector<const CEntity*> m_entities;
  std::vector<CString> m_groupTypeNames;

  CChooseColorControl m_colorCtrl;
  CTreeCtrl m_tree;
  CImageList m_images;

  // The option values in the order of kOptionIds.
  std::vector<int*> Options();
  // The tree, depth first, one line per item: (depth - 1) tabs, the text, "\r\n".
  CString TreeText() const;
  // Writes the tree to a new temporary ".txt" file and opens it; the file's path, empty when none
  // could be made.
  CString ExportInformation();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnTransparentFaces();
  void OnExport() { ExportInformation(); }
  void OnItemExpanded(NMHDR* header, LRESULT* result);
  LRESULT OnColorIndexChanged(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  void ShowTransparency();
  void FillGroups();
  void FillGroup(HTREEITEM group);
};
