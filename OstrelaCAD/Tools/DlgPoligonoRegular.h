#pragma once
// CDlgPoligonoRegular ("Polígono regular"): the number of sides of the regular polygon tool, from 3
// to 100.
#include "Platform/Ui/Dialog.h"

inline constexpr int kLadosMinimos = 3, kLadosMaximos = 100;

class CDlgPoligonoRegular : public CDialog {
 public:
  explicit CDlgPoligonoRegular(CWnd* parent);

  int m_lados = 6;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
