#pragma once
// CDlgTabText ("Texto"): the 3D text's page of its property sheet: the text and its height.
#include "Platform/Core/String.h"
#include "Platform/Ui/PropertySheet.h"

class CDlgTabText : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 162;
  static constexpr int kTextId = 746, kHeightId = 747;

  CDlgTabText();

  CString m_text;
  double m_height = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
