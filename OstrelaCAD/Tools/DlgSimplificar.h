#pragma once
// CDlgSimplificar ("Simplificar"): the minimum segment length of simplifying the selected polylines;
// the value last confirmed in this process is offered the next time.
#include "Platform/Ui/Dialog.h"

class CDlgSimplificar : public CDialog {
 public:
  explicit CDlgSimplificar(CWnd* parent);

  double m_longitudMinima;

  // The module-wide default (0.1 until a value is confirmed).
  static double& PorDefecto();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
