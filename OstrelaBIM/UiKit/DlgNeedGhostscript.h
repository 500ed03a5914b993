#pragma once
// CDlgNeedGhostscript ("Complemento necesario"): a PDF cannot be read as a picture because
// Ghostscript is missing; tells the user where to get it. It carries its own template, so every
// module that reads pictures shows it alike.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/SystemIcon.h"

class CDlgNeedGhostscript : public CDialogEx {
 public:
  explicit CDlgNeedGhostscript(CWnd* parent = nullptr);

  // Controls of the template.
  static constexpr int kIdIcon = 644, kIdText = 780, kIdAddress = 781;
  // The page the address button opens.
  static const char* const kDireccionDescarga;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDireccion();
  DECLARE_MESSAGE_MAP()

 private:
  CStatic m_icono;
  kv::IconPtr m_iconoAviso;
};
