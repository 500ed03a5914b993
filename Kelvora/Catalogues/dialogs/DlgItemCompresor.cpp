/*
 * Shows and edits one compressor model of the catalogue. kCampos pairs the node's attribute names
 * with the dialog's members, and both entry functions hand that table to EditarNodo;
 * DoDataExchange then ties the same members to the controls. The colour edit and its sample button
 * are run by CDlgItemEquipo. When g_bSoloConsultaCompresor is set, OnInitDialog turns the dialog
 * into a viewer with a single button.
 */
#include "Kelvora/Catalogues/dialogs/DlgItemCompresor.h"

#include "Kelvora/Catalogues/catalogues/BaseCompresores.h"
#include "Kelvora/Catalogues/dialogs/EditarNodo.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"

BOOL g_bSoloConsultaCompresor = FALSE;

namespace {

using Campo = CampoNodo<CDlgItemCompresor>;
// In the order the program writes a "Modelo".
constexpr Campo kCampos[] = {
    {"ref", &CDlgItemCompresor::m_strModelo},
    {"tipo", nullptr, &CDlgItemCompresor::m_nTipo},
    {"presion", nullptr, nullptr, &CDlgItemCompresor::m_dPresion},
    {"deposito", nullptr, nullptr, &CDlgItemCompresor::m_dDeposito},
    {"caudal", nullptr, nullptr, &CDlgItemCompresor::m_dCaudal},
    {"potencia", nullptr, nullptr, &CDlgItemCompresor::m_dPotencia},
    {"largo", nullptr, nullptr, &CDlgItemCompresor::m_dLargo},
    {"ancho", nullptr, nullptr, &CDlgItemCompresor::m_dAncho},
    {"alto", nullptr, nullptr, &CDlgItemCompresor::m_dAlto},
    {"peso", nullptr, nullptr, &CDlgItemCompresor::m_dPeso},
    {"conex", &CDlgItemCompresor::m_strConexion},
    {"color", nullptr, &CDlgItemCompresor::m_nColor},
    {"codpre", &CDlgItemCompresor::m_strCodigoPrecio},
};

// Holds each edit that DoDataExchange fills, the colour one included. An edit added there must be
// added here too, or it would stay writable in the read-only mode.
constexpr UINT kEdiciones[] = {IDC_REFERENCIA,  IDC_DESCRIPCION, IDC_VALOR_1109, IDC_VALOR_1110, IDC_VALOR_1111,
                               IDC_VALOR_1112,  IDC_VALOR_1113,  IDC_VALOR_1114, IDC_VALOR_1115, IDC_VALOR_1116,
                               IDC_VALOR_1117, IDC_VALOR_1119};

}  // namespace

// The flag is what separates the two entries: true for a new node, false for an existing one.
int NuevoNodoCompresor(CXMLNode* nodo) { return EditarNodo<CDlgItemCompresor>(nodo, true, kCampos); }
int ModificarNodoCompresor(CXMLNode* nodo) { return EditarNodo<CDlgItemCompresor>(nodo, false, kCampos); }

// IDC_VALOR_1116 is this template's colour edit; the base class exchanges and watches it under
// that id.
CDlgItemCompresor::CDlgItemCompresor(CWnd* parent) : CDlgItemEquipo(IDD_ITEM_COMPRESOR, IDC_VALOR_1116, parent) {}

void CDlgItemCompresor::DoDataExchange(CDataExchange* dx) {
  CDlgItemEquipo::DoDataExchange(dx);
  DDX_Text(dx, IDC_REFERENCIA, m_strModelo);
  DDX_CBIndex(dx, IDC_TIPO, m_nTipo);
  // The control ids don't tell the contents: IDC_DESCRIPCION holds the pressure in this template.
  cuDDX_INTL_Text(dx, IDC_DESCRIPCION, m_dPresion, -1, 3, "Presión");
  cuDDX_INTL_Text(dx, IDC_VALOR_1109, m_dCaudal, -1, 3, "Caudal");
  cuDDX_INTL_Text(dx, IDC_VALOR_1110, m_dPotencia, -1, 3, "Potencia eléctrica");
  DDX_INTL_Text(dx, IDC_VALOR_1111, m_dDeposito, 2, 2);
  cuDDX_INTL_Text(dx, IDC_VALOR_1112, m_dLargo, -1, 3, "Dimensiones");
  cuDDX_INTL_Text(dx, IDC_VALOR_1113, m_dAncho, -1, 3, "Dimensiones");
  cuDDX_INTL_Text(dx, IDC_VALOR_1114, m_dAlto, -1, 3, "Dimensiones");
  DDX_INTL_Text(dx, IDC_VALOR_1115, m_dPeso, 2, 2);
  DDX_Text(dx, IDC_VALOR_1119, m_strConexion);
  IntercambiaColor(dx);
  DDX_Text(dx, IDC_VALOR_1117, m_strCodigoPrecio);
}

BOOL CDlgItemCompresor::OnInitDialog() {
  // The types go in before the base call, because its data exchange selects entry m_nTipo and an
  // empty list would have nothing to select.
  auto* tipos = static_cast<CComboBox*>(GetDlgItem(IDC_TIPO));
  for (int tipo = 0; tipo < kTiposCompresor; ++tipo) {
    CString texto;
    // The type names must have consecutive string ids in the order of the type numbers.
    // InsertString keeps that order, as it never sorts.
    texto.LoadString(IDS_TIPO_COMPRESOR + UINT(tipo));
    tipos->InsertString(tipo, texto);
  }
  CDlgItemEquipo::OnInitDialog();
  if (g_bSoloConsultaCompresor) {
    CWnd* aceptar = GetDlgItem(IDOK);
    CRect lugar;
    aceptar->GetWindowRect(&lugar);
    // GetWindowRect gives screen coordinates while MoveWindow wants those of the dialog, so the
    // rectangle is converted before Cancel takes the place of OK.
    ScreenToClient(&lugar);
    GetDlgItem(IDCANCEL)->MoveWindow(&lugar);
    aceptar->ShowWindow(SW_HIDE);
    // Hidden but still enabled, the button could be pressed with the Enter key.
    aceptar->EnableWindow(FALSE);
    CString cerrar;
    cerrar.LoadString(IDS_CERRAR);
    GetDlgItem(IDCANCEL)->SetWindowText(cerrar);
    tipos->EnableWindow(FALSE);
    // Read-only edits still let their text be selected and copied. A combo box has no such state,
    // so the type list is disabled instead.
    for (UINT id : kEdiciones) static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(TRUE);
  }
  nuAjustarEtiquetas(this);
  return TRUE;
}
