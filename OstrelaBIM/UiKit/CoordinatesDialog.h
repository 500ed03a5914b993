#pragma once
// "Coordenadas": a point typed as rectangular (x, y, z) or polar (distance, azimuth, elevation in
// degrees) coordinates, absolute or relative to a base point.
#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Ui/Dialog.h"

class CCoordinatesDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 114;
  static constexpr int kIdX = 1140, kIdY = 1141, kIdZ = 1142, kIdRectangular = 1098, kIdPolar = 1097,
                       kIdRelative = 1021, kIdLabelX = 1122, kIdLabelY = 1123, kIdLabelZ = 1124;
  explicit CCoordinatesDialog(CWnd* parent = nullptr);

  // The entered point from the members after OK, with w = 1.
  CVector GetPoint() const;

  CVector m_vBase;
  double m_dX = 0, m_dY = 0, m_dZ = 0;
  int m_nType = 0;  // 0 rectangular, 1 polar
  int m_bRelative = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // The stored point again in the chosen form; what was typed is not read.
  void ShowPoint();
  void OnFormClicked() { ShowPoint(); }
  DECLARE_MESSAGE_MAP()
};
