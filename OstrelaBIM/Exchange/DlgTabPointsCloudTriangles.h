#pragma once
// CDlgTabPointsCloudTriangles ("Triangulación"): how a surveyed point cloud draws its triangles
// (a colour gradient by the vertices' values, over a fixed range or the values' own, grey instead
// of colours, always solid), and a button that triangulates the cloud again at once.
#include "Platform/Ui/PropertySheet.h"

class CPointsCloud;

class CDlgTabPointsCloudTriangles : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 159;
  static constexpr int kGradientId = 748, kFixedRangeId = 752, kMinimumId = 750, kMaximumId = 751,
                       kMinimumLabelId = 753, kMaximumLabelId = 754, kGreyId = 755, kSolidId = 756, kTriangulateId = 719;

  CDlgTabPointsCloudTriangles();

  BOOL m_bGradient = FALSE;
  BOOL m_bFixedRange = FALSE;
  double m_minimum = 0;
  double m_maximum = 0;
  BOOL m_bGrey = FALSE;
  BOOL m_bSolid = FALSE;
  CPointsCloud* m_pCloud = nullptr;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnFixedRange();
  void OnTriangulate();
  DECLARE_MESSAGE_MAP()
};
