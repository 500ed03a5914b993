#pragma once
// One extra concept of the budget: its text, price and quantity and whether it escapes the discount.
// A catalogue article (any code but the free concept's) keeps its text and hides its price.
#include "Platform/Ui/Dialog.h"

class CDlgConceptoPresupuesto : public CDialogEx {
 public:
  explicit CDlgConceptoPresupuesto(CWnd* parent = nullptr);

  CString m_strConcepto;
  double m_dPrecio = 0.0;
  double m_dCantidad = 0.0;
  CString m_strCodigo;
  int m_bSinDescuento = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
};
