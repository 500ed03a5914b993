/*
 * Builds the dialog from a template held in code and exchanges the two names and the chosen radio
 * button with the members, so the caller fills the names before DoModal and reads the operation
 * after IDOK.
 */
#include "OstrelaBIM/Ui/SolidOperationDialog.h"

#include "OstrelaBIM/UiKit/SmallDialogStyles.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using D = CSolidOperationDialog;

constexpr kv::DialogItem kItems[] = {
    kv::LText("Primera entidad:", -1, 7, 9, 64, 8),
    kv::LText("", D::kIdFirst, 74, 9, 150, 8),
    kv::LText("Segunda entidad:", -1, 7, 22, 64, 8),
    kv::LText("", D::kIdSecond, 74, 22, 150, 8),
    kv::GroupBox("Operación", -1, 7, 36, 217, 58),
    kv::AutoRadioButton("&Restar la segunda de la primera", D::kIdOperations[0], 14, 48, 200, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Restar la &primera de la segunda", D::kIdOperations[1], 14, 62, 200, 10),
    kv::AutoRadioButton("&Intersección de las dos", D::kIdOperations[2], 14, 76, 200, 10),
    kv::DefPushButton("Aceptar", IDOK, 120, 102, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 174, 102, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Operación con sólidos", 0, 0, 231, 123, small_dialogs::kStyle, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

CSolidOperationDialog::CSolidOperationDialog(CWnd* parent) : CDialog(0, parent) { SetTemplate(&kTemplate); }

void CSolidOperationDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kIdFirst, m_strFirst);
  DDX_Text(dx, kIdSecond, m_strSecond);
  // The value is the button's place in the group opened by WS_GROUP: 0 is first less second, 1
  // second less first, 2 the common part. Reordering the buttons would change what a stored number
  // means.
  DDX_Radio(dx, kIdOperations[0], m_nOperation);
}
