#pragma once
// CDlgTabGeometry ("Geometría"): the parameter table of the parametric entities among several
// selected ones: one entry per table of the document's set, "Varias (no cambiar)" while they use
// different tables.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/PropertySheet.h"

class CParamTableSet;

class CDlgTabGeometry : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 166;
  static constexpr int kTableId = 901;
  static constexpr int kSeveralTables = -1;

  CDlgTabGeometry();

  const CParamTableSet* m_pTables = nullptr;
  // In: the tables' common id, kSeveralTables when they differ; out: the chosen entry's id.
  int m_nTable = kSeveralTables;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
