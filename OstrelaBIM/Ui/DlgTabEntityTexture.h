#pragma once
// CDlgTabEntityTexture ("Textura"), the last page of the entity property sheet: the texture of the
// document's table ("Ninguna" for none; for several entities "Varias" keeps each its own), the
// scale of its mapping and whether it mixes with the entity's colour.
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertySheet.h"

class CTextureTable;

class CDlgTabEntityTexture : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 149;
  static constexpr int kListId = 1135, kFactorId = 733, kMixId = 727;
  static constexpr int kSeveralTextures = -1;

  CDlgTabEntityTexture();
  // Several entities: the "Varias" item and a three-state mix check. Before the page is created.
  void SetSeveral(bool several);

  int m_nTexture = 0;
  double m_dFactor = 1;
  bool m_bFactorDiffers = false;
  int m_nMix = 0;
  bool m_bSeveral = false;
  const CTextureTable* m_pTextures = nullptr;
  CListCtrl m_list;
  CImageList m_thumbnails;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
