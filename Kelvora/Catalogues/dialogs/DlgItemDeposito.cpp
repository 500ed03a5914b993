/*
 * Edits one tank model of the catalogue, with the attribute table kCampos linking the node to the
 * members and DoDataExchange linking the members to the controls. The colour handling comes from
 * CDlgItemEquipo, which is given the id of this template's colour edit.
 */
#include "Kelvora/Catalogues/dialogs/DlgItemDeposito.h"

#include "Kelvora/Catalogues/dialogs/EditarNodo.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"

namespace {

using Campo = CampoNodo<CDlgItemDeposito>;
// In the order the program writes a "Modelo".
constexpr Campo kCampos[] = {
    {"ref", &CDlgItemDeposito::m_strReferencia},
    {"capacidad", nullptr, nullptr, &CDlgItemDeposito::m_dCapacidad},
    {"Pmax", nullptr, nullptr, &CDlgItemDeposito::m_dPresionMaxima},
    {"orienta", nullptr, &CDlgItemDeposito::m_nOrientacion},
    {"largo", nullptr, nullptr, &CDlgItemDeposito::m_dLargo},
    {"ancho", nullptr, nullptr, &CDlgItemDeposito::m_dAncho},
    {"alto", nullptr, nullptr, &CDlgItemDeposito::m_dAlto},
    {"peso", nullptr, nullptr, &CDlgItemDeposito::m_dPeso},
    {"color", nullptr, &CDlgItemDeposito::m_nColor},
    {"codpre", &CDlgItemDeposito::m_strCodigoPrecio},
};

// The orientation list's entries, by "orienta".
constexpr const char* kOrientaciones[] = {"Vertical", "Horizontal"};

}  // namespace

// Differs from the modify entry below only in the flag, true for a new node.
int NuevoNodoDeposito(CXMLNode* nodo) { return EditarNodo<CDlgItemDeposito>(nodo, true, kCampos); }
int ModificarNodoDeposito(CXMLNode* nodo) { return EditarNodo<CDlgItemDeposito>(nodo, false, kCampos); }

CDlgItemDeposito::CDlgItemDeposito(CWnd* parent) : CDlgItemEquipo(IDD_ITEM_DEPOSITO, IDC_VALOR_1114, parent) {}

// The ids follow this template, not the compressor's: IDC_DESCRIPCION is the capacity, IDC_TIPO
// the orientation, and IDC_VALOR_1110 the length, where the compressor has its power.
void CDlgItemDeposito::DoDataExchange(CDataExchange* dx) {
  CDlgItemEquipo::DoDataExchange(dx);
  DDX_Text(dx, IDC_REFERENCIA, m_strReferencia);
  DDX_INTL_Text(dx, IDC_DESCRIPCION, m_dCapacidad, 2, 2);
  cuDDX_INTL_Text(dx, IDC_VALOR_1109, m_dPresionMaxima, -1, 3, "Presión");
  DDX_CBIndex(dx, IDC_TIPO, m_nOrientacion);
  cuDDX_INTL_Text(dx, IDC_VALOR_1110, m_dLargo, -1, 3, "Dimensiones");
  cuDDX_INTL_Text(dx, IDC_VALOR_1111, m_dAncho, -1, 3, "Dimensiones");
  cuDDX_INTL_Text(dx, IDC_VALOR_1112, m_dAlto, -1, 3, "Dimensiones");
  DDX_INTL_Text(dx, IDC_VALOR_1113, m_dPeso, 2, 2);
  IntercambiaColor(dx);
  DDX_Text(dx, IDC_VALOR_1115, m_strCodigoPrecio);
}

BOOL CDlgItemDeposito::OnInitDialog() {
  auto* orientaciones = static_cast<CComboBox*>(GetDlgItem(IDC_TIPO));
  // The position in the list is the value kept as "orienta", so the combo box must not sort:
  // sorted, "Horizontal" would become 0. The entries go in before the base call, whose data
  // exchange selects one of them.
  for (const char* orientacion : kOrientaciones) orientaciones->AddString(orientacion);
  CDlgItemEquipo::OnInitDialog();
  nuAjustarEtiquetas(this);
  return TRUE;
}
