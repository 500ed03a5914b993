/*
 * Shows the modeless find and replace dialog in Spanish or English and passes each request to its
 * owner. Create stores the texts and flags, builds the window from the template of the language in
 * force, and OnInitDialog fills the controls from what was stored. From then on the buttons, and
 * the closing of the window, go through Request, which reads the controls back, sets one request
 * flag and sends the registered message. The window's end sends the last request, after which the
 * object deletes itself.
 */
#include "Platform/Ui/FindReplaceDialog.h"

#include <array>

#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/StockLabels.h"

namespace {

using Dialog = CFindReplaceDialog;

// The dialog's texts in one language.
struct Texts {
  kv::StockLanguage language;
  const char* replaceCaption;
  const char* findCaption;  // find only
  const char* find;
  const char* replaceWith;
  const char* wholeWord;
  const char* matchCase;
  const char* direction;
  const char* up;
  const char* down;
  const char* findNext;
  const char* replace;
  const char* replaceAll;
};
constexpr Texts kSpanish{kv::StockLanguage::Spanish, "Reemplazar", "Buscar", "&Buscar:", "Reem&plazar por:",
                         "Sólo palabras &completas", "Coincidir &mayúsculas y minúsculas", "Dirección", "&Arriba",
                         "Aba&jo", "Buscar &siguiente", "&Reemplazar", "Reemplazar &todo"};
constexpr Texts kEnglish{kv::StockLanguage::English, "Replace", "Find", "Fi&nd what:", "Re&place with:",
                         "Match &whole word only", "Match &case", "Direction", "&Up", "&Down", "&Find Next",
                         "&Replace", "Replace &All"};

// Both languages share this one layout, so a text must fit its box in each of them. WS_GROUP on
// the Up button starts the radio group and the one on Find Next ends it.
constexpr std::array<kv::DialogItem, 13> Items(const Texts& t) {
  return {
      kv::LText(t.find, -1, 6, 9, 56, 8),
      kv::EditText(Dialog::IDC_FIND_TEXT, 64, 7, 116, 12, ES_AUTOHSCROLL | WS_GROUP),
      kv::LText(t.replaceWith, -1, 6, 26, 56, 8),
      kv::EditText(Dialog::IDC_REPLACE_TEXT, 64, 24, 116, 12, ES_AUTOHSCROLL | WS_GROUP),
      kv::CheckBox(t.wholeWord, Dialog::IDC_WHOLE_WORD, 6, 44, 110, 12, WS_GROUP),
      kv::CheckBox(t.matchCase, Dialog::IDC_MATCH_CASE, 6, 58, 130, 12),
      kv::GroupBox(t.direction, -1, 138, 40, 42, 32),
      kv::AutoRadioButton(t.up, Dialog::IDC_UP, 142, 50, 36, 10, WS_GROUP),
      kv::AutoRadioButton(t.down, Dialog::IDC_DOWN, 142, 60, 36, 10),
      kv::DefPushButton(t.findNext, IDOK, 186, 6, 64, 14, WS_GROUP),
      kv::PushButton(t.replace, Dialog::IDC_REPLACE, 186, 23, 64, 14),
      kv::PushButton(t.replaceAll, Dialog::IDC_REPLACE_ALL, 186, 40, 64, 14),
      kv::PushButton(kv::StockLabelIn(t.language, kv::StockButton::Cancel), IDCANCEL, 186, 57, 64, 14),
  };
}
// The caption is that of the replace form; Create changes it for find only. With base units of 6 x
// 13, the 256 x 78 units make 384 x 127 pixels.
constexpr kv::DialogTemplate Template(const Texts& t, std::span<const kv::DialogItem> items) {
  return {t.replaceCaption, 0, 0, 256, 78, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
          0, "MS Shell Dlg", 8, items};
}
constexpr kv::StockDialogTemplates kTemplates(kSpanish, kEnglish, Items, Template);
// The flags that say what is being asked, as opposed to the search options; Request sets one of
// them at a time.
constexpr DWORD kRequests = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;

}  // namespace

BEGIN_MESSAGE_MAP(CFindReplaceDialog, CDialog)
  ON_WM_DESTROY()
  ON_BN_CLICKED(CFindReplaceDialog::IDC_REPLACE, &CFindReplaceDialog::OnReplace)
  ON_BN_CLICKED(CFindReplaceDialog::IDC_REPLACE_ALL, &CFindReplaceDialog::OnReplaceAll)
END_MESSAGE_MAP()

BOOL CFindReplaceDialog::Create(BOOL findOnly, LPCTSTR findWhat, LPCTSTR replaceWith, DWORD flags, CWnd* parent) {
  // Flags and texts must be stored before CreateIndirect, since OnInitDialog runs inside it and
  // reads them. Request flags passed by the caller are dropped, so the dialog opens with nothing
  // asked.
  m_fr.Flags = flags & ~kRequests;
  m_findWhat = findWhat ? findWhat : "";
  m_replaceWith = replaceWith ? replaceWith : "";
  m_owner = parent;
  if (!CreateIndirect(kTemplates.InForce(), parent)) return FALSE;
  // The replace controls are hidden, not removed, so Request can still read the replacement text
  // given to Create.
  if (findOnly) {
    for (int id : {IDC_REPLACE_TEXT, IDC_REPLACE, IDC_REPLACE_ALL})
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    SetWindowText(kv::InStockLanguage(kSpanish, kEnglish).findCaption);
  }
  // The template has no WS_VISIBLE, so the window appears only now, with the find-only changes
  // already made.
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
  // The previous request and options are cleared first. From 0x9 (find next, down), choosing Up
  // and match case and pressing Replace gives 0x4 | 0x10 = 0x14.
  DWORD flags = m_fr.Flags & ~(kRequests | FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE);
  if (IsDlgButtonChecked(IDC_DOWN)) flags |= FR_DOWN;
  if (IsDlgButtonChecked(IDC_WHOLE_WORD)) flags |= FR_WHOLEWORD;
  if (IsDlgButtonChecked(IDC_MATCH_CASE)) flags |= FR_MATCHCASE;
  m_fr.Flags = flags | request;
  static const UINT message = RegisterWindowMessage(FINDMSGSTRING);
  // The owner's window may already be gone. SendMessage returns only after the owner has handled
  // the request, so the dialog passed in lParam exists while its texts and flags are read.
  if (m_owner && IsWindow(m_owner->GetSafeHwnd()))
    m_owner->SendMessage(message, 0, reinterpret_cast<LPARAM>(this));
}

// The base class is not called, so the dialog stays open for the next search.
void CFindReplaceDialog::OnOK() { Request(FR_FINDNEXT); }
void CFindReplaceDialog::OnReplace() { Request(FR_REPLACE); }
void CFindReplaceDialog::OnReplaceAll() { Request(FR_REPLACEALL); }

// The base OnCancel ends a modal dialog; a modeless one has to destroy its window, which leads to
// OnDestroy and then to the delete in PostNcDestroy.
void CFindReplaceDialog::OnCancel() { DestroyWindow(); }

// However the dialog goes (closed, or with its owner), the owner hears it last and forgets it.
void CFindReplaceDialog::OnDestroy() {
  // Sent before the base handler, while the controls still exist for Request to read.
  Request(FR_DIALOGTERM);
  CDialog::OnDestroy();
}
