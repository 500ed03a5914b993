#pragma once
// CDlgTabCameraPath: the camera path's page "Recorrido de la cámara" of its property sheet: the
// walk speed (a positive number of metres per second) and the button that applies it and closes
// the sheet to play the path.
#include "Platform/Ui/PropertySheet.h"

class CDlgTabCameraPath : public CPropertyPage {
 public:
  CDlgTabCameraPath();

  static constexpr int kIdSpeed = 636;
  static constexpr int kIdApplyAndPlay = 637;
  // The code the sheet closes with after "Aplicar y ejecutar el recorrido >>".
  static constexpr int kApplyAndPlay = 12321;

  double m_speed = 1.0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnApplyAndPlay();
  DECLARE_MESSAGE_MAP()
};
