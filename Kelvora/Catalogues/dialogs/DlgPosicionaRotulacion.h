#pragma once
// Whether an element's label is drawn and where it stands around the symbol.
#include "Platform/Ui/Dialog.h"

class CDlgPosicionaRotulacion : public CDialogEx {
 public:
  explicit CDlgPosicionaRotulacion(CWnd* parent = nullptr);

  int m_bRotular = 0;
  int m_nPosicion = 0;     // 0 the default position, 1 to 8 clockwise from the upper left
  int m_bSoloActivar = 0;  // set by the opener: the label is only switched on or off

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnRotular();
  DECLARE_MESSAGE_MAP()

 private:
  // The positions can be chosen only for a label that is drawn and may be moved.
  void AplicarRotular();
};
