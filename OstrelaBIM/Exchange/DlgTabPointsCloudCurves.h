#pragma once
// CDlgTabPointsCloudCurves ("Curvas de nivel"): the contour lines of a surveyed point cloud: shown
// at a spacing, the triangulation hidden while they show, coloured by value, smoothed as splines,
// and a button that computes them again at once.
#include "Platform/Ui/PropertySheet.h"

class CPointsCloud;

class CDlgTabPointsCloudCurves : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 157;
  static constexpr int kShowId = 727, kSpacingId = 735, kHideTrianglesId = 728, kByValueId = 729, kSmoothId = 730,
                       kComputeId = 716;
  static constexpr double kMinimumSpacing = 1e-15, kMaximumSpacing = 1e15;

  CDlgTabPointsCloudCurves();

  BOOL m_bShow = FALSE;
  double m_spacing = 0.5;
  BOOL m_bHideTriangles = FALSE;
  BOOL m_bByValue = FALSE;
  BOOL m_bSmooth = FALSE;
  CPointsCloud* m_pCloud = nullptr;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnCompute();
  DECLARE_MESSAGE_MAP()
};
