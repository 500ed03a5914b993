#pragma once
// CDlgTabParamFace3D ("Geometría"): the parametric face's page of its property sheet: its corners
// as texts ("Vértice", "X", "Y", "Z"), the repetitions and the check that drops earlier edits.
#include "OstrelaBIM/Entities/DlgTabPointTable.h"

class CDlgTabParamFace3D : public CDlgTabPointTable {
 public:
  static constexpr UINT kTemplateId = 153;

  CDlgTabParamFace3D();

  CString m_strRepetitions;
  BOOL m_bRemoveTransformation = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
