/*
 * Shows the settings of a clipping box and carries them between controls and members by data
 * exchange. The kCheckIds array ties the parts together: the template takes its check box ids from
 * it and the exchange walks it in parallel with m_checks, so a position names the same switch in
 * both. The section colour goes its own way, set into the button at the start and read back on a
 * click.
 */
#include "OstrelaBIM/UiKit/ClippingBoxDialog.h"

#include "OstrelaBIM/UiKit/SmallDialogStyles.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

namespace {

using D = CClippingBoxDialog;
using namespace small_dialogs;

// The index used with kCheckIds decides where a box is stored: "Lateral derecho" uses
// kCheckIds[5], which is 731, and so lands in m_checks[5]. Giving a label another index moves its
// state to another element.
constexpr kv::DialogItem kItems[] = {
    kv::CheckBox("&Habilitar caja de recorte.", D::kCheckIds[0], 7, 7, 200, 10, WS_TABSTOP),
    kv::CheckBox("&Dibujar límites en pantalla.", D::kCheckIds[1], 7, 20, 200, 10, WS_TABSTOP),
    kv::GroupBox("Caras activas", -1, 7, 34, 206, 50),
    kv::CheckBox("Inferior.", D::kCheckIds[2], 14, 46, 60, 10, WS_TABSTOP),
    kv::CheckBox("Superior.", D::kCheckIds[3], 14, 58, 60, 10, WS_TABSTOP),
    kv::CheckBox("Frontal.", D::kCheckIds[4], 14, 70, 60, 10, WS_TABSTOP),
    kv::CheckBox("Lateral derecho.", D::kCheckIds[5], 110, 46, 96, 10, WS_TABSTOP),
    kv::CheckBox("Trasero.", D::kCheckIds[6], 110, 58, 96, 10, WS_TABSTOP),
    kv::CheckBox("Lateral izquierdo.", D::kCheckIds[7], 110, 70, 96, 10, WS_TABSTOP),
    kv::CheckBox("&Centrar pivote de vista al definir desde selección.", D::kCheckIds[8], 7, 90, 206, 10, WS_TABSTOP),
    kv::CheckBox("&Dibujar asas para edición en pantalla.", D::kCheckIds[9], 7, 103, 206, 10, WS_TABSTOP),
    kv::CheckBox("&Dibujar secciones con color:", D::kCheckIds[10], 7, 118, 130, 10, WS_TABSTOP),
    kv::Control("", D::kIdColour, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 143, 116, 50, 13),
    kv::CheckBox("&Usar patrón.", D::kIdPattern, 17, 131, 120, 10, WS_TABSTOP),
    kv::LText("&Ampliación al definir desde entidades seleccionadas:", -1, 7, 145, 150, 18),
    kv::EditText(D::kIdEnlargement, 165, 147, 48, 12, kNumber),
    kv::DefPushButton("Aceptar", IDOK, 109, 168, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 163, 168, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Propiedades de la caja de recorte", 0, 0, 220, 189, kStyle, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CClippingBoxDialog, CDialog)
  ON_BN_CLICKED(CClippingBoxDialog::kIdColour, &CClippingBoxDialog::OnColour)
END_MESSAGE_MAP()

CClippingBoxDialog::CClippingBoxDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

BOOL CClippingBoxDialog::OnInitDialog() {
  // The base call runs the exchange that attaches m_colorButton to its control, so the button is
  // set up after it.
  CDialog::OnInitDialog();
  m_colorButton.EnableOtherButton("Otro");
  m_colorButton.SetColumnsNumber(10);
  m_colorButton.SetColor(m_crSection);
  return TRUE;
}

void CClippingBoxDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kIdColour, m_colorButton);
  for (int i = 0; i < kCheckCount; ++i) DDX_Check(dx, kCheckIds[i], m_checks[i]);
  DDX_Check(dx, kIdPattern, m_bPattern);
  DDX_INTL_Text(dx, kIdEnlargement, m_dEnlargement, 3, kUserDecimal);
}

// Runs outside the exchange, so m_crSection holds the new colour before the dialog is accepted or
// cancelled.
void CClippingBoxDialog::OnColour() { m_crSection = m_colorButton.GetColor(); }
