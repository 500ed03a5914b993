/*
 * Offers known hyperlinks in a combo box and exchanges the chosen text and a check box with the
 * page's public members.
 */
#include "OstrelaCAD/Tools/DlgTabEntidadHipervinculo.h"

#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

CDlgTabEntidadHipervinculo::CDlgTabEntidadHipervinculo() : CMFCPropertyPage(IDD_TAB_ENTIDAD_HIPERVINCULO) {}

BOOL CDlgTabEntidadHipervinculo::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // The combo box is attached by the exchange inside the base call, so the proposals can only be
  // added after it.
  for (const CString& propuesta : m_propuestas) m_combo.AddString(propuesta);
  return TRUE;
}

void CDlgTabEntidadHipervinculo::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, IDC_HIPERVINCULO, m_combo);
  DDX_CBString(dx, IDC_HIPERVINCULO, m_hipervinculo);
  DDX_Check(dx, IDC_ASIGNAR_HIPERVINCULO, m_asignar);
}
