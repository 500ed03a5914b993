#pragma once
// CDlgTabScannerPointsCloud: the scanner cloud's page "Nube de puntos" of its property sheet, with
// the colour mode (four radio buttons) and the point size (two decimals, 0.1 to 10).
#include "Platform/Ui/PropertySheet.h"

class CDlgTabScannerPointsCloud : public CPropertyPage {
 public:
  CDlgTabScannerPointsCloud();

  // Radio buttons for the colour modes 0 to 3, and the point size's edit.
  static constexpr int kIdFirstColourMode = 639;
  static constexpr int kIdPointSize = 1201;
  static constexpr double kMinimumPointSize = 0.1;
  static constexpr double kMaximumPointSize = 10.0;

  int m_colourMode = 0;
  float m_pointSize = 2.0f;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
