#pragma once
// The platform's modeless find (and replace) dialog: it tells its owner what the user asks through
// the registered message FINDMSGSTRING, with lParam the dialog; the owner reads the texts and flags.
// Made with new: the object frees itself when its window goes (closed by the user or destroyed).
#include "Platform/Ui/Dialog.h"

constexpr DWORD FR_DOWN = 0x1;
constexpr DWORD FR_WHOLEWORD = 0x2;
constexpr DWORD FR_MATCHCASE = 0x4;
constexpr DWORD FR_FINDNEXT = 0x8;
constexpr DWORD FR_REPLACE = 0x10;
constexpr DWORD FR_REPLACEALL = 0x20;
constexpr DWORD FR_DIALOGTERM = 0x40;
inline constexpr const char* FINDMSGSTRING = "commdlg_FindReplace";

struct FINDREPLACE {
  DWORD Flags = FR_DOWN;
};

class CFindReplaceDialog : public CDialog {
 public:
  static constexpr int IDC_FIND_TEXT = 1152, IDC_REPLACE_TEXT = 1153, IDC_WHOLE_WORD = 1040, IDC_MATCH_CASE = 1041,
                       IDC_UP = 1056, IDC_DOWN = 1057, IDC_REPLACE = 1024, IDC_REPLACE_ALL = 1025;

  // Shows the dialog owned by parent; the owner hears of every request until the dialog closes.
  BOOL Create(BOOL findOnly, LPCTSTR findWhat, LPCTSTR replaceWith = nullptr, DWORD flags = FR_DOWN,
              CWnd* parent = nullptr);
  static CFindReplaceDialog* GetNotifier(LPARAM lParam) { return reinterpret_cast<CFindReplaceDialog*>(lParam); }

  CString GetFindString() const { return m_findWhat; }
  CString GetReplaceString() const { return m_replaceWith; }
  BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
  BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
  BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
  BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
  BOOL ReplaceCurrent() const { return (m_fr.Flags & FR_REPLACE) != 0; }
  BOOL ReplaceAll() const { return (m_fr.Flags & FR_REPLACEALL) != 0; }
  BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

  FINDREPLACE m_fr;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy();
  void OnReplace();
  void OnReplaceAll();
  void PostNcDestroy() override { delete this; }
  // Reads the fields, sets the request's flag and tells the owner.
  void Request(DWORD request);
  DECLARE_MESSAGE_MAP()

 private:
  CString m_findWhat;
  CString m_replaceWith;
  CWnd* m_owner = nullptr;
};
