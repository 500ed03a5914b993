#pragma once
// One fixing accessory of a pipe: the metres of pipe each accessory serves and, where the
// accessory has sizes, the size chosen with the size query.
#include "Platform/Ui/Dialog.h"

class CBaseAccesorioModelo;

class CDlgAccesorioFijacion : public CDialogEx {
 public:
  explicit CDlgAccesorioFijacion(CWnd* parent = nullptr);

  CString m_strModelo;      // reference of the accessory's fittings-catalogue model
  CString m_strAccesorio;   // shown, and named in the messages
  double m_dMetrosUnidad = 0;
  CString m_strReferencia;  // the chosen size
  CString m_strCodigo;      // its code

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void SeleccionarDimension();

  DECLARE_MESSAGE_MAP()

 private:
  int m_bSinDimension = 0;
  const CBaseAccesorioModelo* m_pModelo = nullptr;
};
