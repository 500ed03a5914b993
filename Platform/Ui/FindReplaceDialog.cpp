#include "Platform/Ui/FindReplaceDialog.h"

#include "Platform/Ui/DialogTemplate.h"

namespace {

using Dialog = CFindReplaceDialog;

constexpr kv::DialogItem kItems[] = {
    kv::LText("&Buscar:", -1, 6, 9, 56, 8),
    kv::EditText(Dialog::IDC_FIND_TEXT, 64, 7, 116, 12, ES_AUTOHSCROLL | WS_GROUP),
    kv::LText("Reem&plazar por:", -1, 6, 26, 56, 8),
    kv::EditText(Dialog::IDC_REPLACE_TEXT, 64, 24, 116, 12, ES_AUTOHSCROLL | WS_GROUP),
    kv::CheckBox("Sólo palabras &completas", Dialog::IDC_WHOLE_WORD, 6, 44, 110, 12, WS_GROUP),
    kv::CheckBox("Coincidir &mayúsculas y minúsculas", Dialog::IDC_MATCH_CASE, 6, 58, 130, 12),
    kv::GroupBox("Dirección", -1, 138, 40, 42, 32),
    kv::AutoRadioButton("&Arriba", Dialog::IDC_UP, 142, 50, 36, 10, WS_GROUP),
    kv::AutoRadioButton("Aba&jo", Dialog::IDC_DOWN, 142, 60, 36, 10),
    kv::DefPushButton("Buscar &siguiente", IDOK, 186, 6, 64, 14, WS_GROUP),
    kv::PushButton("&Reemplazar", Dialog::IDC_REPLACE, 186, 23, 64, 14),
    kv::PushButton("Reemplazar &todo", Dialog::IDC_REPLACE_ALL, 186, 40, 64, 14),
    kv::PushButton("Cancelar", IDCANCEL, 186, 57, 64, 14),
};
constexpr kv::DialogTemplate kTemplate = {"Reemplazar", 0, 0, 256, 78, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                          0, "MS Shell Dlg", 8, kItems};
constexpr DWORD kRequests = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

}  // namespace

BEGIN_MESSAGE_MAP(CFindReplaceDialog, CDialog)
  ON_WM_DESTROY()
  ON_BN_CLICKED(CFindReplaceDialog::IDC_REPLACE, &CFindReplaceDialog::OnReplace)
  ON_BN_CLICKED(CFindReplaceDialog::IDC_REPLACE_ALL, &CFindReplaceDialog::OnReplaceAll)
END_MESSAGE_MAP()

BOOL CFindReplaceDialog::Create(BOOL findOnly, LPCTSTR findWhat, LPCTSTR replaceWith, DWORD flags, CWnd* parent) {
  m_fr.Flags = flags & ~kRequests;
  m_findWhat = findWhat ? findWhat : "";
  m_replaceWith = replaceWith ? replaceWith : "";
  m_owner = parent;
  if (!CreateIndirect(kTemplate, parent)) return FALSE;
  if (findOnly) {
    for (int id : {IDC_REPLACE_TEXT, IDC_REPLACE, IDC_REPLACE_ALL})
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    SetWindowText("Buscar");
  }
  ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CFindReplaceDialog::OnInitDialog() {
  SetDlgItemText(IDC_FIND_TEXT, m_findWhat);
  SetDlgItemText(IDC_REPLACE_TEXT, m_replaceWith);
  CheckDlgButton(IDC_WHOLE_WORD, MatchWholeWord() ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MATCH_CASE, MatchCase() ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(IDC_UP, IDC_DOWN, SearchDown() ? IDC_DOWN : IDC_UP);
  return TRUE;
}

void CFindReplaceDialog::Request(DWORD request) {
  GetDlgItemText(IDC_FIND_TEXT, m_findWhat);
  GetDlgItemText(IDC_REPLACE_TEXT, m_replaceWith);
  DWORD flags = m_fr.Flags & ~(kRequests | FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE);
  if (IsDlgButtonChecked(IDC_DOWN)) flags |= FR_DOWN;
  if (IsDlgButtonChecked(IDC_WHOLE_WORD)) flags |= FR_WHOLEWORD;
  if (IsDlgButtonChecked(IDC_MATCH_CASE)) flags |= FR_MATCHCASE;
  m_fr.Flags = flags | request;
  static const UINT message = RegisterWindowMessage(FINDMSGSTRING);
  if (m_owner && IsWindow(m_owner->GetSafeHwnd()))
    m_owner->SendMessage(message, 0, reinterpret_cast<LPARAM>(this));
}

void CFindReplaceDialog::OnOK() { Request(FR_FINDNEXT); }
void CFindReplaceDialog::OnReplace() { Request(FR_REPLACE); }
void CFindReplaceDialog::OnReplaceAll() { Request(FR_REPLACEALL); }

void CFindReplaceDialog::OnCancel() { DestroyWindow(); }

// However the dialog goes (closed, or with its owner), the owner hears it last and forgets it.
void CFindReplaceDialog::OnDestroy() {
  Request(FR_DIALOGTERM);
  CDialog::OnDestroy();
}
