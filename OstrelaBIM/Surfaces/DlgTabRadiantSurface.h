#pragma once
// CDlgTabRadiantSurface ("Superficie radiante"): a radiant floor's page of its property sheet: the
// distribution of the pipes, their spacing, distances and bends, the branch limit of the route
// search, the colours of the supply and return pipes and what the view draws of them.
#include "Platform/Ui/ColorButton.h"
#include "Platform/Ui/PropertySheet.h"

class CDlgTabRadiantSurface : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 160;
  static constexpr int kSpiralId = 639, kDoubleSerpentineId = 640, kSpacingId = 1201, kEdgeDistanceId = 1202,
                       kDiameterId = 1203, kBendRadiusId = 1204, kBranchLimitId = 1205, kEnlargementId = 1206,
                       kInvertId = 729, kEntryStepId = 727, kLimitBranchesId = 728, kDrawPipesId = 730,
                       kDrawAxisId = 731, kDrawLabelsId = 732, kNoCurvesId = 733, kSupplyColourId = 682,
                       kReturnColourId = 683;

  CDlgTabRadiantSurface();

  int m_distribution = 0;  // 0 spiral, 1 double serpentine
  double m_spacing = 0;
  double m_edgeDistance = 0;
  double m_diameter = 0;
  int m_bendRadius = 1;
  int m_invert = 0;
  int m_entryStep = 0;
  int m_limitBranches = 0;
  int m_branchLimit = 1;
  int m_drawPipes = 0;
  COLORREF m_supplyColour = 0;
  COLORREF m_returnColour = 0;
  double m_enlargement = 1;
  int m_noCurves = 0;
  int m_drawAxis = 0;
  int m_drawLabels = 0;
  CMFCColorButton m_supplyButton;
  CMFCColorButton m_returnButton;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnSupplyColour() { m_supplyColour = m_supplyButton.GetColor(); }
  void OnReturnColour() { m_returnColour = m_returnButton.GetColor(); }
  DECLARE_MESSAGE_MAP()
};
