#pragma once
// CDlgTabCircle: the circle's and cylinder's page "Geometría" of its property sheet: direction
// vector, object height, origin (the world centre), radius, divisions and whether the bases are
// left out when shaded.
#include "Platform/Ui/PropertySheet.h"

#include "OstrelaBIM/Geometry/Vector.h"

class CDlgTabCircle : public CPropertyPage {
 public:
  CDlgTabCircle();

  static constexpr int kIdDirectionX = 700, kIdDirectionY = 701, kIdDirectionZ = 702;
  static constexpr int kIdHeight = 704;
  static constexpr int kIdOriginX = 1073, kIdOriginY = 1074, kIdOriginZ = 717;
  static constexpr int kIdRadius = 726;
  static constexpr int kIdDivisions = 710;
  static constexpr int kIdOpen = 727;

  CVector m_direction{0, 0, 1};
  double m_height = 0;
  CVector m_origin;
  double m_radius = 0;
  int m_divisions = 25;
  BOOL m_open = FALSE;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
