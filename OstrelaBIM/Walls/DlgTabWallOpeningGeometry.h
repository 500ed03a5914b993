#pragma once
// CDlgTabWallOpeningGeometry ("Geometría"): a door's or window's page of its property sheet:
// height, width and elevation, and the parametric symbol drawn in it, chosen among the blocks
// whose parameters include "Ha" and "Hh" ("Ninguno" for none).
#include "Platform/Core/String.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertySheet.h"

class CBlockTable;

class CDlgTabWallOpeningGeometry : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 165;
  static constexpr int kHeightId = 631, kWidthId = 630, kElevationId = 632, kSymbolsId = 1064;
  // The block previews, as large as the pictures of bitmap 487.
  static constexpr int kThumbnailSide = 96;

  CDlgTabWallOpeningGeometry();

  double m_height = 0;
  double m_width = 0;
  double m_elevation = 0;
  CString m_symbolName;
  CBlockTable* m_pBlocks = nullptr;
  bool m_bReady = false;
  CListCtrl m_list;
  CImageList m_images;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnSymbolChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};
