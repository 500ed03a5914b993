/*
 * Runs the two modal dialogs on copies of the edited fields. EditDialog and EditName fill the
 * dialog's members, which DoDataExchange moves to and from the controls, and write them back after
 * IDOK, so a cancel leaves the parameter or table as it was. The name checks sit in OnOK, which
 * ends the dialog itself once no message is due. Neither edit marks a table for recalculation.
 */
#include "OstrelaBIM/Model/ParamDialogs.h"

#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/ParamEditRules.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kNoId = -1;
constexpr DWORD kStyle = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kLine = ES_AUTOHSCROLL | WS_TABSTOP;

using P = CDlgItemParam;
// WS_GROUP on the public button starts the radio group that DDX_Radio numbers from 0, so the order
// of the two buttons is what yields type 0 for public and 1 for private.
constexpr kv::DialogItem kParamItems[] = {
    kv::LText("&Descripción:", kNoId, 7, 9, 50, 8),
    kv::EditText(P::kIdDescription, 60, 7, 180, 12, kLine),
    kv::LText("&Nombre:", kNoId, 7, 27, 50, 8),
    kv::EditText(P::kIdName, 60, 25, 180, 12, kLine),
    kv::LText("&Expresión:", kNoId, 7, 45, 50, 8),
    kv::EditText(P::kIdExpression, 60, 43, 180, 12, kLine),
    kv::AutoRadioButton("Pú&blico.", P::kIdPublic, 60, 62, 60, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Pri&vado.", P::kIdPrivate, 124, 62, 60, 10),
    kv::DefPushButton("Aceptar", IDOK, 136, 80, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 190, 80, 50, 14),
};
constexpr kv::DialogTemplate kParamTemplate{"Propiedades del parámetro", 0, 0, 247, 101, kStyle, 0, "MS Shell Dlg", 8,
                                            kParamItems};

constexpr kv::DialogItem kTableNameItems[] = {
    kv::LText("Nombre:", kNoId, 7, 9, 40, 8),
    kv::EditText(CDlgParamTableName::kIdName, 50, 7, 160, 12, kLine),
    kv::DefPushButton("Aceptar", IDOK, 106, 28, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 160, 28, 50, 14),
};
constexpr kv::DialogTemplate kTableNameTemplate{"Tabla de parámetros", 0, 0, 217, 49, kStyle, 0, "MS Shell Dlg", 8,
                                                kTableNameItems};

// The name box focused with its whole text selected, for another try.
void SelectName(CDialog& dialog, int id) {
  auto* box = static_cast<CEdit*>(dialog.GetDlgItem(id));
  if (!box) return;
  dialog.GotoDlgCtrl(box);
  box->SetSel(0, -1);
}

}  // namespace

void ShowParamNameMessage(UINT id, const CString& name) {
  CString message = ModelString(id);
  message.Replace("%1", name);
  AfxMessageBox(message, MB_OK);
}

CDlgItemParam::CDlgItemParam(CParamTable* table, CItemParam* edited, CWnd* parent)
    : CDialog(kTemplateId, parent), m_table(table), m_edited(edited) {
  SetTemplate(&kParamTemplate);
}

void CDlgItemParam::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kIdDescription, m_description);
  DDX_Text(dx, kIdName, m_name);
  DDX_Text(dx, kIdExpression, m_expression);
  DDX_Radio(dx, kIdPublic, m_type);
}

// UpdateData must come first, as it fills m_name from the box; the check would otherwise see the
// name the dialog opened with. EndDialog is called directly because CDialog::OnOK would run the
// data exchange again.
void CDlgItemParam::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Without a table no message arises and any name closes the dialog. A name "i" that another
  // parameter holds earns two messages, 13218 and then 13222.
  const std::vector<UINT> messages =
      m_table ? param_edit::CheckParamName(*m_table, m_name, m_edited) : std::vector<UINT>{};
  for (const UINT id : messages) ShowParamNameMessage(id, m_name);
  if (messages.empty()) {
    EndDialog(IDOK);
    return;
  }
  SelectName(*this, kIdName);
}

CDlgParamTableName::CDlgParamTableName(CParamTableSet* set, CParamTable* edited, CWnd* parent)
    : CDialog(kTemplateId, parent), m_set(set), m_edited(edited) {
  SetTemplate(&kTableNameTemplate);
}

void CDlgParamTableName::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kIdName, m_name);
}

void CDlgParamTableName::OnOK() {
  if (!UpdateData(TRUE)) return;
  bool refused = false;
  if (m_set) {
    // A table may keep its own name: the holder found is then the edited table itself.
    if (const CParamTable* holder = m_set->FindTableByName(m_name); holder && holder != m_edited) {
      ShowParamNameMessage(model_ids::kTableNameTaken, m_name);
      refused = true;
    }
    // Tested apart from the duplicate, so an empty name that another table also has shows both
    // messages.
    if (m_name.IsEmpty()) {
      ShowParamNameMessage(model_ids::kInvalidTableName, m_name);
      refused = true;
    }
  }
  if (!refused) {
    EndDialog(IDOK);
    return;
  }
  SelectName(*this, kIdName);
}

// This parameter is passed as the edited one, so keeping its name is no duplicate. Its value and
// working text stay as they were until the table is marked and recalculated.
int CItemParam::EditDialog(CParamTable* table) {
  CDlgItemParam dialog(table, this);
  dialog.m_description = description;
  dialog.m_name = name;
  dialog.m_expression = expression;
  dialog.m_type = type;
  if (dialog.DoModal() != IDOK) return 0;
  description = dialog.m_description;
  name = dialog.m_name;
  expression = dialog.m_expression;
  type = dialog.m_type;
  return 1;
}

int CParamTable::EditName(CParamTableSet* set) {
  CDlgParamTableName dialog(set, this);
  dialog.m_name = m_name;
  if (dialog.DoModal() != IDOK) return 0;
  m_name = dialog.m_name;
  return 1;
}
