#pragma once
// CAngleDialog ("Ángulo"): one angle in degrees, for the tools' "Introducir..." command.
#include "Platform/Ui/Dialog.h"

class CDatosGraficos;

class CAngleDialog : public CDialog {
 public:
  explicit CAngleDialog(CWnd* parent);

  double m_grados = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

namespace cad {
// Asks for an angle over the host frame, starting at the given degrees; true on OK.
bool PideAngulo(CDatosGraficos& motor, double& grados);
}  // namespace cad
