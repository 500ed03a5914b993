#pragma once
// COptionsPageNavigation ("Navegación"): which way the mouse wheel zooms, the dynamic view's
// rotation speed, the length of the view's animations and the view-point icon.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/PropertySheet.h"

class COptionsPageNavigation : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 136, kWheelBitmap = 417;
  static constexpr int kWheelLeftId = 651, kWheelRightId = 641, kWheelPictureId = 1100;
  static constexpr int kLeftOutId = 753, kLeftInId = 754, kRightInId = 652, kRightOutId = 653;
  static constexpr int kRotationSpeedId = 718, kNavStepsId = 719, kViewPointIconId = 727;

  COptionsPageNavigation();

  int m_nWheelMode = 0;  // 0 radio 651, 1 radio 641
  int m_nRotationSpeed = 0;
  int m_nNavSteps = 0;
  int m_bShowViewPointIcon = 0;
  CSliderCtrl m_rotationSpeed, m_navSteps;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnWheelMode() { ShowWheelLabels(); }
  DECLARE_MESSAGE_MAP()

 private:
  // The labels of the radio checked, the other radio's hidden.
  void ShowWheelLabels();
  kv::IconPtr m_wheel;
};
