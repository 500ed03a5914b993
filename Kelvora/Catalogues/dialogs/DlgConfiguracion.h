#pragma once
// The project's default pipe series, valve models and riser configuration, on their own.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"

class CDlgConfiguracion : public CDialogEx {
 public:
  explicit CDlgConfiguracion(CWnd* parent = nullptr);

  CString m_strSerieTuberias;        // name of a pipe family
  CString m_strValvulasCorte;        // reference of a shut-off valve model
  CString m_strValvulasReguladoras;  // reference of a regulating valve model
  CString m_strConfBajante;          // reference of a riser configuration

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  CComboBox m_comboSerie;
  CComboBox m_comboCorte;
  CComboBox m_comboReguladoras;
  CComboBox m_comboConfiguraciones;
};
