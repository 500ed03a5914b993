/*
 * Lays out and runs a small dialog that asks for a distance and two choices. Two function-local
 * statics carry the distance and the select choice between runs: the constructor copies them into
 * the members, the data exchange moves the members to and from the controls, and OnOK writes them
 * back. A cancelled dialog therefore leaves the kept values as they were.
 */
#include "OstrelaBIM/UiKit/AdaptElementsDialog.h"

#include "OstrelaBIM/UiKit/SmallDialogStyles.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

namespace {

using D = CDlgAdaptElementsToPrisms;
using namespace small_dialogs;

constexpr kv::DialogItem kItems[] = {
    kv::LText("&Distancia de acoplamiento (m):", -1, 7, 9, 120, 8),
    kv::EditText(D::kIdDistance, 130, 7, 50, 12, kNumber),
    kv::CheckBox("&Seleccionar los cerramientos modificados.", D::kIdSelectModified, 7, 26, 180, 10, WS_TABSTOP),
    kv::CheckBox("Aplicar sólo en elementos seleccionados.", D::kIdOnlySelected, 7, 39, 180, 10, WS_TABSTOP),
    kv::DefPushButton("Aceptar", IDOK, 76, 58, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 130, 58, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Adaptar cerramientos a espacios", 0, 0, 187, 79, kStyle, 0, "MS Shell Dlg",
                                       8, kItems};

}  // namespace

CDlgAdaptElementsToPrisms::CDlgAdaptElementsToPrisms(CWnd* parent)
    : CDialog(kTemplateId, parent), m_dDistance(CouplingDistance()), m_bSelectModified(SelectModified()) {
  SetTemplate(&kTemplate);
}

double& CDlgAdaptElementsToPrisms::CouplingDistance() {
  static double distance = 0.15;
  return distance;
}

int& CDlgAdaptElementsToPrisms::SelectModified() {
  static int select = 1;
  return select;
}

BOOL CDlgAdaptElementsToPrisms::OnInitDialog() {
  CDialog::OnInitDialog();
  // The caller must set m_bHasSelection before the dialog opens, as it is read once, here.
  if (CWnd* onlySelected = GetDlgItem(kIdOnlySelected)) onlySelected->EnableWindow(m_bHasSelection != 0);
  return TRUE;
}

void CDlgAdaptElementsToPrisms::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_INTL_Text(dx, kIdDistance, m_dDistance, 3, kUserDecimal);
  // Must directly follow the exchange of the distance, the control it validates; 2.5 is refused
  // and makes UpdateData fail.
  DDV_MinMaxDouble(dx, m_dDistance, 0, 2.0);
  DDX_Check(dx, kIdSelectModified, m_bSelectModified);
  DDX_Check(dx, kIdOnlySelected, m_bOnlySelected);
}

void CDlgAdaptElementsToPrisms::OnOK() {
  // A refused distance keeps the dialog open and the statics unchanged.
  if (!UpdateData(TRUE)) return;
  CouplingDistance() = m_dDistance;
  SelectModified() = m_bSelectModified;
  EndDialog(IDOK);
}
