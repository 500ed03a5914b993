#include "OstrelaFIE/Dialogos/DlgTipoPrograma.h"

#include "OstrelaFIE/Dialogos/Recursos.h"
#include "Platform/Ui/Controls.h"

using namespace fie;

BEGIN_MESSAGE_MAP(CDlgTipoPrograma, CDialog)
  ON_BN_CLICKED(IDC_TARVIX, &CDlgTipoPrograma::OnTarvix)
  ON_BN_CLICKED(IDC_FICHERO_BC3, &CDlgTipoPrograma::OnFicheroBc3)
END_MESSAGE_MAP()

CDlgTipoPrograma::CDlgTipoPrograma(CWnd* parent) : CDialog(IDD_TIPO_PROGRAMA, parent) {
  SetTemplate(PlantillaDialogo(IDD_TIPO_PROGRAMA));
}

BOOL CDlgTipoPrograma::OnInitDialog() {
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FORMATO)))
    for (const char* version : kFormatos) combo->AddString(version);
  CDialog::OnInitDialog();  // shows formato
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FORMATO)); combo && combo->GetCurSel() < 0) combo->SetCurSel(0);
  return TRUE;
}

void CDlgTipoPrograma::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_CBString(dx, IDC_FORMATO, formato);
}

void CDlgTipoPrograma::OnTarvix() {
  destino = 1;
  OnOK();
}

void CDlgTipoPrograma::OnFicheroBc3() {
  destino = 0;
  OnOK();
}
