/*
 * Runs the dialog for one dryer model and moves its values between the catalogue node and the
 * controls. The two free functions hand the node and the field table to EditarNodo, and the table
 * pairs each attribute name with the dialog member that holds it. Those members are in turn
 * exchanged with the controls by DoDataExchange, while the colour is left to the base dialog.
 */
#include "Kelvora/Catalogues/dialogs/DlgItemSecador.h"

#include "Kelvora/Catalogues/dialogs/EditarNodo.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/DataExchange.h"

namespace {

using Campo = CampoNodo<CDlgItemSecador>;
// In the order the program writes a "Modelo".
constexpr Campo kCampos[] = {
    {"ref", &CDlgItemSecador::m_strReferencia},
    {"refrig", &CDlgItemSecador::m_strRefrigerante},
    {"caudal", nullptr, nullptr, &CDlgItemSecador::m_dCaudal},
    {"caidaP", nullptr, nullptr, &CDlgItemSecador::m_dCaidaPresion},
    {"fases", nullptr, &CDlgItemSecador::m_nFases},
    {"voltaje", nullptr, nullptr, &CDlgItemSecador::m_dTension},
    {"frecuencia", &CDlgItemSecador::m_strFrecuencia},
    {"largo", nullptr, nullptr, &CDlgItemSecador::m_dLargo},
    {"ancho", nullptr, nullptr, &CDlgItemSecador::m_dAncho},
    {"alto", nullptr, nullptr, &CDlgItemSecador::m_dAlto},
    {"peso", nullptr, nullptr, &CDlgItemSecador::m_dPeso},
    {"color", nullptr, &CDlgItemSecador::m_nColor},
    {"codpre", &CDlgItemSecador::m_strCodigoPrecio},
};

}  // namespace

// The flag is the only difference between the two entry points: true for a new node, false for one
// that already holds a model.
int NuevoNodoSecador(CXMLNode* nodo) { return EditarNodo<CDlgItemSecador>(nodo, true, kCampos); }
int ModificarNodoSecador(CXMLNode* nodo) { return EditarNodo<CDlgItemSecador>(nodo, false, kCampos); }

// The base dialog is told which edit holds the colour.
CDlgItemSecador::CDlgItemSecador(CWnd* parent) : CDlgItemEquipo(IDD_ITEM_SECADOR, IDC_VALOR_1118, parent) {}

// The calls run in order and a refused value ends the exchange, so the colour is checked between
// the weight and the price code.
void CDlgItemSecador::DoDataExchange(CDataExchange* dx) {
  CDlgItemEquipo::DoDataExchange(dx);
  DDX_Text(dx, IDC_REFERENCIA, m_strReferencia);
  DDX_Text(dx, IDC_DESCRIPCION, m_strRefrigerante);
  cuDDX_INTL_Text(dx, IDC_VALOR_1109, m_dCaudal, -1, 3, "Caudal");
  // The drop is in bar, the base unit of "Presión", as the element dialog takes it.
  cuDDX_INTL_Text(dx, IDC_VALOR_1110, m_dCaidaPresion, -1, 3, "Presión");
  DDX_Text(dx, IDC_VALOR_1111, m_nFases);
  DDX_INTL_Text(dx, IDC_VALOR_1112, m_dTension, 2, 2);
  DDX_Text(dx, IDC_VALOR_1113, m_strFrecuencia);
  cuDDX_INTL_Text(dx, IDC_VALOR_1114, m_dLargo, -1, 3, "Dimensiones");
  cuDDX_INTL_Text(dx, IDC_VALOR_1115, m_dAncho, -1, 3, "Dimensiones");
  cuDDX_INTL_Text(dx, IDC_VALOR_1116, m_dAlto, -1, 3, "Dimensiones");
  DDX_INTL_Text(dx, IDC_VALOR_1117, m_dPeso, 2, 2);
  IntercambiaColor(dx);
  DDX_Text(dx, IDC_VALOR_1119, m_strCodigoPrecio);
}

// The base call comes first because it runs the first exchange, which fills the controls.
BOOL CDlgItemSecador::OnInitDialog() {
  CDlgItemEquipo::OnInitDialog();
  nuAjustarEtiquetas(this);
  return TRUE;
}
