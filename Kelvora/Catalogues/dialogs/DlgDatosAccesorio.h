#pragma once
// The dialogs of the elements that take one catalogue model: a fitting, a valve and a consumer.
// Each shows a model combo of its catalogue, the size and a size query.
#include "Kelvora/Catalogues/dialogs/DlgDatosElemento.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Icon.h"

// A fitting: its model among its family's of its kind; a fitting placed by the calculation may be
// made permanent.
class CDlgDatosAccesorio : public CDlgDatosElemento {
 public:
  explicit CDlgDatosAccesorio(CWnd* parent = nullptr);

  int m_nTipoAccesorio = 0;  // the fitting's kind, its catalogue type
  CString m_strSerie;
  CString m_strModelo;
  CString m_strTamano;
  int m_bPermanente = 0;  // on OK a calculated fitting moves to the schema layer

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnPermanente();
  void OnModelo();
  void OnConsultar();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox m_comboModelo;
  kv::IconPtr m_icono;
};

// A shut-off or pressure-regulating valve: the model forced or not, the regulating pressure and
// whether it is mounted on a component.
class CDlgDatosValvula : public CDlgDatosElemento {
 public:
  explicit CDlgDatosValvula(CWnd* parent = nullptr);

  int m_bModeloForzado = 0;
  CString m_strSerie;
  CString m_strModelo;
  CString m_strTamano;
  double m_dPresion = 0;
  int m_bSobreComponente = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnModeloForzado();
  void OnModelo();
  void OnConsultar();
  DECLARE_MESSAGE_MAP()

 private:
  // Only some valve models can be mounted on a component.
  void AplicarMontaje();

  CComboBox m_comboModelo;
  kv::IconPtr m_icono;
};

// A consumer: an outlet model of the "Dravenics" fittings, its size and consumption data.
class CDlgDatosAparato : public CDlgDatosElemento {
 public:
  explicit CDlgDatosAparato(CWnd* parent = nullptr);

  int m_nTipoModelo = 20;  // catalogue type of the model: 20 or 36
  CString m_strSerie;
  CString m_strModelo;
  CString m_strTamano;
  int m_bConsumoManual = 0;
  double m_dCaudal = 0;
  double m_dPresion = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnModelo();
  void OnConsultar();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox m_comboModelo;
  kv::IconPtr m_icono;
};
