#pragma once
// CDlgTabTorus ("Geometría"): the torus's page of its property sheet: centre, axis, the torus and
// ring radii, the start and end angles (degrees) and the rings; numbers for a torus, expression
// texts with the repetitions for a parametric one.
#include <array>

#include "OstrelaBIM/Entities/Torus.h"
#include "Platform/Ui/PropertySheet.h"

class CDlgTabTorus : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 163;
  static constexpr int kOriginXId = 1073, kOriginYId = 1074, kOriginZId = 717;
  static constexpr int kDirectionXId = 700, kDirectionYId = 701, kDirectionZId = 702;
  static constexpr int kTorusRadiusId = 1207, kOuterRadiusId = 1208, kInnerRadiusId = 1209, kStartAngleId = 1210,
                       kEndAngleId = 1211, kRingsId = 1212, kRingDivisionsId = 1213;
  // The texts in this order: origin, direction, 1207 to 1213, repetitions.
  static constexpr int kTextCount = 14;

  explicit CDlgTabTorus(bool parametric);

  // Plain mode, the angles in degrees.
  CTorus::Shape m_shape{};
  // Parametric mode
  std::array<CString, kTextCount> m_texts;
  BOOL m_bRemoveTransformation = FALSE;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  bool m_bParametric;
};
