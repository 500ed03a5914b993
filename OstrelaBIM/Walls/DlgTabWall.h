#pragma once
// CDlgTabWall ("Geometría"): the wall's page of its property sheet: height, thickness and
// eccentricity beside the diagram that names them.
#include "Platform/Ui/PropertySheet.h"

class CDlgTabWall : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 164;
  static constexpr int kHeightId = 756, kThicknessId = 630, kEccentricityId = 705;

  CDlgTabWall();

  double m_height = 0;
  double m_thickness = 0;
  double m_eccentricity = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
