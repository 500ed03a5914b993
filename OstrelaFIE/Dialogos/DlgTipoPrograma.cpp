/*
 * Collects a format version and a destination for an export, and closes as accepted as soon as a
 * destination button is pressed. The format moves between the combo box and formato through
 * DoDataExchange. The price-code button opens CBaseDatos on top and leaves this dialog open.
 */
#include "OstrelaFIE/Dialogos/DlgTipoPrograma.h"

#include "OstrelaFIE/Dialogos/BaseDatos.h"
#include "OstrelaFIE/Dialogos/Recursos.h"
#include "Platform/Ui/Controls.h"

using namespace fie;

BEGIN_MESSAGE_MAP(CDlgTipoPrograma, CDialog)
  ON_BN_CLICKED(IDC_TARVIX, &CDlgTipoPrograma::OnTarvix)
  ON_BN_CLICKED(IDC_FICHERO_BC3, &CDlgTipoPrograma::OnFicheroBc3)
  ON_BN_CLICKED(IDC_CODIGOS_PRECIOS, &CDlgTipoPrograma::OnCodigosPrecios)
END_MESSAGE_MAP()

CDlgTipoPrograma::CDlgTipoPrograma(CWnd* parent) : CDialog(IDD_TIPO_PROGRAMA, parent) {
  SetTemplate(PlantillaDialogo(IDD_TIPO_PROGRAMA));
}

BOOL CDlgTipoPrograma::OnInitDialog() {
  // The versions go in before the base class call, because the exchange it runs can select formato
  // only among entries already there.
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FORMATO)))
    for (const char* version : kFormatos) combo->AddString(version);
  CDialog::OnInitDialog();  // shows formato
  // An empty or unknown formato selects nothing, so the first version is taken.
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FORMATO)); combo && combo->GetCurSel() < 0) combo->SetCurSel(0);
  return TRUE;
}

void CDlgTipoPrograma::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_CBString(dx, IDC_FORMATO, formato);
}

void CDlgTipoPrograma::OnTarvix() {
  // Set before OnOK, which closes the dialog, so the caller finds the destination ready.
  destino = 1;
  OnOK();
}

void CDlgTipoPrograma::OnFicheroBc3() {
  destino = 0;
  OnOK();
}

void CDlgTipoPrograma::OnCodigosPrecios() {
  // This dialog stays open here, so the format on screen has to be fetched by hand before it is
  // passed on.
  UpdateData(TRUE);
  if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FORMATO)); combo && formato.IsEmpty()) {
    combo->SetCurSel(0);
    UpdateData(TRUE);
  }
  CBaseDatos dialog;
  dialog.formato = formato;
  dialog.DoModal();
}
