/*
 * Edits a pipe run on top of the shared run dialog, adding the run type, the homogenisation
 * choice, an optional forced length and two switches. The length edit follows its check, and OK
 * passes the validated data to AceptarTramo.
 */
#include "Kelvora/Catalogues/dialogs/DlgDatosConducto.h"

#include "Kelvora/Catalogues/dialogs/ValorPositivo.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/DataExchange.h"

namespace {

constexpr UINT kTipoTramo = IDC_COMBO_1031, kHomogeneizacion = IDC_COMBO_1032;
constexpr UINT kLongitud = IDC_EDIT_1108, kLongitudForzada = IDC_CHECK_1364;
constexpr UINT kTramoDefecto = IDC_CHECK_1363, kNoComprobar = IDC_CHECK_1365;
constexpr double kLongitudMaxima = 200;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDatosConducto, CDlgDatosTramo)
  ON_BN_CLICKED(kLongitudForzada, &CDlgDatosConducto::OnLongitud)
END_MESSAGE_MAP()

CDlgDatosConducto::CDlgDatosConducto(CWnd* parent)
    : CDlgDatosTramo(IDD_DATOS_CONDUCTO,
                     {IDC_CHECK_1525, IDC_BOTON_1403, IDC_CHECK_1362, IDC_BOTON_1401, IDC_BOTON_1531, IDC_BOTON_1402}, true, parent) {}

void CDlgDatosConducto::DoDataExchange(CDataExchange* dx) {
  CDlgDatosTramo::DoDataExchange(dx);
  DDX_CBIndex(dx, kTipoTramo, m_nTipoTramo);
  DDX_CBIndex(dx, kHomogeneizacion, m_nHomogeneizacion);
  // Exchanged ahead of the length because the positive-value check below depends on the new state
  // of this switch.
  DDX_Check(dx, kLongitudForzada, m_bLongitudForzada);
  cuDDX_INTL_Text(dx, kLongitud, m_dLongitud, -1, 3, "Longitud");
  cuDDV_MinMaxDouble(dx, m_dLongitud, 0, kLongitudMaxima, "Longitud");
  // A forced length of nothing would leave the run without a drop and out of the budget.
  if (m_bLongitudForzada) DDV_ValorPositivo(dx, m_dLongitud);
  DDX_Check(dx, kTramoDefecto, m_bTramoDefecto);
  DDX_Check(dx, kNoComprobar, m_bNoComprobar);
}

BOOL CDlgDatosConducto::OnInitDialog() {
  LlenarComboFijo(*this, kTipoTramo, IDS_TIPOS_TRAMO_TUBERIA, kNumeroTiposTramo);
  LlenarComboFijo(*this, kHomogeneizacion, IDS_HOMOGENEIZACION, kNumeroHomogeneizaciones);
  // Cleared before the controls are set up, so the check opens unticked whatever the opener left
  // in the member.
  m_bTramoDefecto = 0;
  IniciarMarco();
  IniciarTramo();
  AplicarNombre();
  OnLongitud();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosConducto::OnLongitud() {
  // Runs at opening as well as on a click, so the edit's read-only state matches the check from
  // the start.
  m_bLongitudForzada = IsDlgButtonChecked(kLongitudForzada) ? 1 : 0;
  GetDlgItem(kLongitud)->SendMessage(EM_SETREADONLY, WPARAM(!m_bLongitudForzada));
}

void CDlgDatosConducto::OnOK() {
  // UpdateData has to come first: it refreshes m_bNoComprobar, and if validation fails the dialog
  // stays open.
  if (UpdateData(TRUE)) AceptarTramo(m_bNoComprobar);
}
