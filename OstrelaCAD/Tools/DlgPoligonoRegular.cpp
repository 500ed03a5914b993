/*
 * Asks for the number of sides; OnInitDialog gives the spin button the same bounds that the data
 * exchange enforces when it reads m_lados back, so a typed number outside them is refused too.
 */
#include "OstrelaCAD/Tools/DlgPoligonoRegular.h"

#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"

CDlgPoligonoRegular::CDlgPoligonoRegular(CWnd* parent) : CDialog(cad::IDD_POLIGONO_REGULAR, parent) {}

BOOL CDlgPoligonoRegular::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(cad::IDC_SPIN_LADOS))) spin->SetRange32(kLadosMinimos, kLadosMaximos);
  return TRUE;
}

void CDlgPoligonoRegular::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, cad::IDC_NUMERO_LADOS, m_lados);
  DDV_MinMaxInt(dx, m_lados, kLadosMinimos, kLadosMaximos);
}
