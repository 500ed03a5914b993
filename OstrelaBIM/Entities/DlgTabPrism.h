#pragma once
// CDlgTabPrism ("Geometría"): the parametric prism's page of its property sheet: direction, object
// height, origin, repetitions and rotation texts, the check that drops earlier edits and the base
// points as texts ("Pto", "x'", "y'").
#include <array>

#include "OstrelaBIM/Entities/DlgTabPointTable.h"

class CDlgTabPrism : public CDlgTabPointTable {
 public:
  static constexpr UINT kTemplateId = 154;
  static constexpr int kDirectionXId = 700, kDirectionYId = 701, kDirectionZId = 702, kHeightId = 704,
                       kOriginXId = 1073, kOriginYId = 1074, kOriginZId = 717, kRotationId = 709;
  // The texts in this order: direction, height, origin, repetitions, rotation.
  static constexpr int kTextCount = 9;

  explicit CDlgTabPrism(bool parametric);

  std::array<CString, kTextCount> m_texts;
  BOOL m_bRemoveTransformation = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  bool m_bParametric;
};
