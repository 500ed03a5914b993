#pragma once
// CDlgTabCircle: the circle's and cylinder's page "Geometría" of its property sheet: direction
// vector, object height, origin (the world centre), radius, divisions and whether the bases are
// left out when shaded. In its parametric form every value is an expression text and the page also
// holds the repetitions and the box that removes the transformation of earlier edits.
#include "Platform/Ui/PropertySheet.h"

#include "OstrelaBIM/Geometry/Vector.h"

class CDlgTabCircle : public CPropertyPage {
 public:
  explicit CDlgTabCircle(bool parametric = false);

  static constexpr int kIdDirectionX = 700, kIdDirectionY = 701, kIdDirectionZ = 702;
  static constexpr int kIdHeight = 704;
  static constexpr int kIdOriginX = 1073, kIdOriginY = 1074, kIdOriginZ = 717;
  static constexpr int kIdRadius = 726;
  static constexpr int kIdDivisions = 710;
  static constexpr int kIdOpen = 727;
  static constexpr int kIdRepetitionsLabel = 1251, kIdRepetitions = 706, kIdResetTransform = 720;

  CVector m_direction{0, 0, 1};
  double m_height = 0;
  CVector m_origin;
  double m_radius = 0;
  int m_divisions = 25;
  BOOL m_open = FALSE;

  // The parametric form's texts, in the cylinder's text order.
  bool m_parametric;
  CString m_directionTexts[3];
  CString m_originTexts[3];
  CString m_heightText;
  CString m_radiusText;
  CString m_repetitionsText;
  CString m_divisionsText;
  BOOL m_resetTransform = FALSE;

 protected:
  // The plain form hides the repetitions and the reset box.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
