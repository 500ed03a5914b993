#pragma once
// CEntityDialog ("Propiedades de las entidades"): the property sheet of the 3D model's entities:
// the General page, the pages of the entity's kind and, when asked, the Texture page, behind a bar
// of page icons. It opens on the page shown when the last such sheet closed (when it has that many
// pages) and has no Apply button: OK takes every page, Cancel none.
#include <vector>

#include "OstrelaBIM/Ui/DlgTabEntityGeneralData.h"
#include "OstrelaBIM/Ui/DlgTabEntityTexture.h"
#include "Platform/Ui/PropertySheet.h"

class CEntityDialog : public CMFCPropertySheet {
 public:
  static constexpr UINT kIconsBitmap = 405;
  static constexpr int kIconSide = 32;

  CEntityDialog(const std::vector<CPropertyPage*>& extraPages, bool texturePage, CWnd* parent = nullptr);

  // The page shown when the last sheet closed, for the life of the process.
  static int& RememberedPage();
  // The icon of bitmap 405 that stands for a page, by its class.
  static int IconOfPage(const CPropertyPage& page);

  CDlgTabEntityGeneralData m_general;
  CDlgTabEntityTexture m_texture;

 protected:
  void OnDestroy();
  LRESULT OnKickIdle(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  CImageList m_icons;
};
