#pragma once
// Asks, before an export, which format version to write and whether the measurements go to a
// .bc3 file or straight to Tarvix.
#include "Platform/Ui/Dialog.h"

class CDlgTipoPrograma : public CDialog {
 public:
  explicit CDlgTipoPrograma(CWnd* parent = nullptr);

  int destino = 0;  // 1 Tarvix, 0 a .bc3 file
  CString formato;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 protected:
  void OnTarvix();
  void OnFicheroBc3();
  void OnCodigosPrecios();

  DECLARE_MESSAGE_MAP()
};
