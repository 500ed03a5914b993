/*
 * Edits one budget concept through public members that the caller fills before DoModal and reads
 * back after IDOK. The code set beforehand decides in OnInitDialog what the user may change, and
 * DoDataExchange moves the values both ways.
 */
#include "Kelvora/Network/dialogos/DlgConceptoPresupuesto.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Network/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"

namespace {
constexpr int kDecimales = 2;
constexpr LONG kFormato = 2;
}  // namespace

CDlgConceptoPresupuesto::CDlgConceptoPresupuesto(CWnd* parent) : CDialogEx(IDD_CONCEPTO_PRESUPUESTO, parent) {}

void CDlgConceptoPresupuesto::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Text(dx, IDC_CONCEPTO_TEXTO, m_strConcepto);
  DDX_INTL_Text(dx, IDC_CONCEPTO_PRECIO, m_dPrecio, kDecimales, kFormato);
  DDX_INTL_Text(dx, IDC_CONCEPTO_CANTIDAD, m_dCantidad, kDecimales, kFormato);
  DDX_Text(dx, IDC_CONCEPTO_CODIGO, m_strCodigo);
  DDX_Check(dx, IDC_CONCEPTO_SIN_DESCUENTO, m_bSinDescuento);
}

BOOL CDlgConceptoPresupuesto::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  // The code has to be set before the dialog opens, because it is tested only here. With any other
  // code the text stays visible but locked, and the price is hidden together with its label.
  if (m_strCodigo != kCodigoConceptoLibre) {
    static_cast<CEdit*>(GetDlgItem(IDC_CONCEPTO_TEXTO))->SetReadOnly(TRUE);
    static_cast<CEdit*>(GetDlgItem(IDC_CONCEPTO_PRECIO))->SetReadOnly(TRUE);
    GetDlgItem(IDC_CONCEPTO_PRECIO)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_CONCEPTO_ETIQUETA_PRECIO)->ShowWindow(SW_HIDE);
  }
  nuAjustarEtiquetas(this);
  return TRUE;
}

// Closes only with readable values and a non-empty text; otherwise the dialog stays open with what
// was typed.
void CDlgConceptoPresupuesto::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_strConcepto.IsEmpty()) {
    AfxMessageBox(IDS_CONCEPTO_VACIO, MB_ICONEXCLAMATION);
    return;
  }
  EndDialog(IDOK);
}
