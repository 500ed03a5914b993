/*
 * Moves values between a dialog's controls and the program's variables, and checks them on the way
 * back. The CDataExchange passed to each function carries the direction (m_bSaveAndValidate), the
 * dialog and the control prepared last. A DDX function first prepares its control, then reads or
 * fills it; a DDV function checks the value just read and relies on that remembered control, so it
 * must directly follow the DDX call for the same value. Bad input ends in a message box and then
 * in Fail, which throws and so leaves the rest of the exchange undone. The prompts come from the
 * module's strings or the built-in table, with %1 and %2 filled in.
 */
#include "Platform/Ui/DataExchange.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdlib>

#include "Platform/Core/Module.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DialogCaptions.h"
#include "Platform/Ui/MessageBox.h"

namespace kv {

namespace {

// One built-in text by its id. The %1 and %2 in a text are the places AfxFormatStrings fills, so
// their numbers must match the order in which the callers pass their texts.
struct FrameworkEntry {
  UINT id;
  const char* text;
};

// The framework's prompts and captions, in the language of the system.
const FrameworkEntry kFrameworkStrings[] = {
    {AFX_IDP_PARSE_INT, "Escriba un número entero."},
    {AFX_IDP_PARSE_REAL, "Escriba un número."},
    {AFX_IDP_PARSE_INT_RANGE, "Escriba un número entero entre %1 y %2."},
    {AFX_IDP_PARSE_REAL_RANGE, "Escriba un número entre %1 y %2."},
    {AFX_IDP_PARSE_STRING_SIZE, "Escriba %1 caracteres como máximo."},
    {AFX_IDP_PARSE_RADIO_BUTTON, "Seleccione un botón."},
    {AFX_IDP_PARSE_BYTE, "Escriba un número entero entre 0 y 255."},
    {AFX_IDP_PARSE_UINT, "Escriba un número entero positivo."},
    {AFX_IDP_PARSE_DATETIME, "Escriba una fecha o una hora."},
    {AFX_IDP_PARSE_CURRENCY, "Escriba un importe."},
    {AFX_IDS_OPENFILE, "Abrir"},
    {AFX_IDS_SAVEFILE, "Guardar como"},
    {AFX_IDS_SELECTFOLDER, "Seleccionar carpeta"},
};

}  // namespace

// The texts are literals, so the pointer stays valid and the caller must not free it. Null for an
// id outside the table.
const char* FrameworkString(UINT id) {
  for (const FrameworkEntry& entry : kFrameworkStrings)
    if (entry.id == id) return entry.text;
  return nullptr;
}

// The module is asked first, so a program that defines the same id replaces the built-in text.
// Null when neither has it, which AfxFormatStrings takes as an empty format.
const char* LoadUiString(UINT id) {
  if (const char* text = LoadModuleString(id)) return text;
  return FrameworkString(id);
}

}  // namespace kv

// Only %1 to %9 with a text behind them are replaced: with count 2, "%3" is copied as it stands,
// and "%10" becomes the first text followed by a 0. A null text counts as empty. Inserted text is
// not scanned again, so a % in it stays. The result is emptied first, so no text may point into
// it.
void AfxFormatStrings(CString& result, LPCTSTR format, LPCTSTR const* texts, int count) {
  result.Empty();
  for (const char* p = format ? format : ""; *p; ++p) {
    if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && p[1] - '1' < count) {
      result += texts[p[1] - '1'] ? texts[p[1] - '1'] : "";
      ++p;
    } else {
      result += *p;
    }
  }
}

CString AfxFormatString1(UINT id, LPCTSTR text1) {
  CString result;
  LPCTSTR texts[] = {text1};
  AfxFormatStrings(result, kv::LoadUiString(id), texts, 1);
  return result;
}

CString AfxFormatString2(UINT id, LPCTSTR text1, LPCTSTR text2) {
  CString result;
  LPCTSTR texts[] = {text1, text2};
  AfxFormatStrings(result, kv::LoadUiString(id), texts, 2);
  return result;
}

// Remembers the control for Fail and DDV_MaxChars, but only once it is found, so a missing one
// leaves the previous control on record.
HWND CDataExchange::PrepareCtrl(int id) {
  const HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!control) {
    // A template without the control is a programming error; say which before failing.
    std::fprintf(stderr, "Data exchange: the dialog has no control %d\n", id);
    throw CNotSupportedException();
  }
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  const HWND control = PrepareCtrl(id);
  // Must follow PrepareCtrl, which clears the flag.
  m_bEditLastControl = TRUE;
  return control;
}

// Never returns: callers count on the throw to keep a bad value out of their variable. Values
// stored earlier in the same exchange keep what was read. Focus moves only when saving and after
// some control was prepared.
void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_idLastControl) {
    const HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl);
    ::SetFocus(control);
    // From 0 to -1 selects the whole text, so typing replaces the rejected entry.
    if (m_bEditLastControl) ::SendMessage(control, EM_SETSEL, 0, -1);
  }
  throw CUserException();
}

namespace {

CString WindowText(HWND hwnd) {
  CString text;
  if (CWnd* window = CWnd::FromHandle(hwnd)) window->GetWindowText(text);
  return text;
}

// Does not return, because Fail throws. The message comes first, so the focus is set after the box
// has closed.
void Prompt(CDataExchange* dx, UINT id) {
  AfxMessageBox(id, MB_ICONEXCLAMATION);
  dx->Fail();
}

// An integer as the framework reads it: optional blanks, a sign, digits, optional blanks.
bool ParseInteger(const CString& text, long long& value) {
  const char* begin = text.GetString();
  while (*begin == ' ' || *begin == '\t') ++begin;
  if (!*begin) return false;
  // strtoll sets errno on overflow but never clears it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  char* end = nullptr;
  value = std::strtoll(begin, &end, 10);
  if (end == begin || errno == ERANGE) return false;
  while (*end == ' ' || *end == '\t') ++end;
  // Anything left after the blanks makes the text invalid: "12 " is 12, while "12 3" and "12a" are
  // refused.
  return *end == '\0';
}

// A number in the C format, blanks around it allowed.
bool ParseReal(const CString& text, double& value) {
  const char* begin = text.GetString();
  while (*begin == ' ' || *begin == '\t') ++begin;
  if (!*begin) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(begin, &end);
  // A number too large for a double is refused here: "1e999" gives ERANGE.
  if (end == begin || errno == ERANGE) return false;
  while (*end == ' ' || *end == '\t') ++end;
  return *end == '\0';
}

// Reads into a long long whatever the type of T, so the limits are tested before the value is
// narrowed: 300 for a BYTE is refused rather than stored as 44. The variable changes only after
// both tests pass.
template <class T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, long long low, long long high, UINT promptId) {
  const HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    long long read = 0;
    if (!ParseInteger(WindowText(control), read) || read < low || read > high) Prompt(dx, promptId);
    value = T(read);
  } else {
    CString text;
    text.Format("%lld", static_cast<long long>(value));
    ::SetWindowText(control, text);
  }
}

void ExchangeReal(CDataExchange* dx, int id, double& value, int digits) {
  const HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    double read = 0;
    if (!ParseReal(WindowText(control), read)) Prompt(dx, AFX_IDP_PARSE_REAL);
    value = read;
  } else {
    CString text;
    // The precision counts significant digits, not decimals: with 15 digits, 0.1 shows as "0.1"
    // without its binary rounding error.
    text.Format("%.*g", digits, value);
    ::SetWindowText(control, text);
  }
}

// The radio buttons of the group that starts at the control.
std::vector<HWND> RadioGroup(HWND first) {
  std::vector<HWND> group;
  CWnd* window = CWnd::FromHandle(first);
  for (bool start = true; window; window = window->GetWindow(GW_HWNDNEXT), start = false) {
    const DWORD style = window->GetStyle();
    // The first button normally carries WS_GROUP itself, so the test starts with its next sibling;
    // there the style marks the start of another group.
    if (!start && (style & WS_GROUP)) break;
    const DWORD kind = style & BS_TYPEMASK;
    // A group box between the buttons is passed over without taking an index; another control that
    // is no radio button ends the group.
    if (window->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) group.push_back(window->m_hWnd);
    else if (kind != BS_GROUPBOX) break;
  }
  return group;
}

// The format goes through a variable argument list, so it must suit T: "%d" for int, "%u" for
// UINT, "%ld" for long. Both limits are allowed values.
template <class T>
void CheckRange(CDataExchange* dx, T value, T minimum, T maximum, UINT promptId, const char* format) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  CString low, high;
  low.Format(format, minimum);
  high.Format(format, maximum);
  AfxMessageBox(AfxFormatString2(promptId, low, high), MB_ICONEXCLAMATION, promptId);
  dx->Fail();
}

void CheckRealRange(CDataExchange* dx, double value, double minimum, double maximum, int digits) {
  // The test is written as what is allowed, so a NaN, which compares false with everything, is
  // rejected too.
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  CString low, high;
  low.Format("%.*g", digits, minimum);
  high.Format("%.*g", digits, maximum);
  AfxMessageBox(AfxFormatString2(AFX_IDP_PARSE_REAL_RANGE, low, high), MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL_RANGE);
  dx->Fail();
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  const HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) value = WindowText(control);
  else ::SetWindowText(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  ExchangeInteger(dx, id, value, INT_MIN, INT_MAX, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  ExchangeInteger(dx, id, value, 0, UINT_MAX, AFX_IDP_PARSE_UINT);
}
void DDX_Text(CDataExchange* dx, int id, long& value) {
  ExchangeInteger(dx, id, value, LONG_MIN, LONG_MAX, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* dx, int id, short& value) {
  ExchangeInteger(dx, id, value, SHRT_MIN, SHRT_MAX, AFX_IDP_PARSE_INT);
}
void DDX_Text(CDataExchange* dx, int id, BYTE& value) { ExchangeInteger(dx, id, value, 0, 255, AFX_IDP_PARSE_BYTE); }

void DDX_Text(CDataExchange* dx, int id, double& value) { ExchangeReal(dx, id, value, DBL_DIG); }

// Goes through a double to share the parser. Six digits hide the widening: 0.1f is
// 0.100000001490116 as a double but shows as "0.1". When the input is bad the throw skips the last
// line, and the variable keeps its old value.
void DDX_Text(CDataExchange* dx, int id, float& value) {
  double wide = value;
  ExchangeReal(dx, id, wide, FLT_DIG);
  value = float(wide);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  const HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = int(::SendMessage(control, BM_GETCHECK));
  else ::SendMessage(control, BM_SETCHECK, WPARAM(value));
}

// The value is the zero-based place in the group, not a control id: with the second of three
// buttons checked it is 1. With none checked it is -1, and loading -1 clears them all. The id must
// be that of the group's first button.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  const HWND first = dx->PrepareCtrl(id);
  const std::vector<HWND> group = RadioGroup(first);
  if (dx->m_bSaveAndValidate) {
    value = -1;
    for (std::size_t i = 0; i < group.size(); ++i)
      if (::SendMessage(group[i], BM_GETCHECK) == BST_CHECKED) value = int(i);
  } else {
    for (std::size_t i = 0; i < group.size(); ++i)
      ::SendMessage(group[i], BM_SETCHECK, int(i) == value ? BST_CHECKED : BST_UNCHECKED);
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  const HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = int(::SendMessage(control, CB_GETCURSEL));
  else ::SendMessage(control, CB_SETCURSEL, WPARAM(index));
}

namespace {

void ExchangeComboString(CDataExchange* dx, int id, CString& value, bool exact) {
  const HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    // Takes the text of the box, not an item index, so what was typed into an editable combo comes
    // through.
    value = WindowText(control);
    return;
  }
  // Loading selects the matching item; an editable combo shows any other text as typed.
  const UINT find = exact ? CB_FINDSTRINGEXACT : CB_FINDSTRING;
  // Starting after -1 searches the list from its first item.
  const LRESULT found = ::SendMessage(control, find, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (found != CB_ERR) ::SendMessage(control, CB_SETCURSEL, WPARAM(found));
  else ::SetWindowText(control, value);
}

}  // namespace

// Loading accepts an item that merely begins with the value: "An" selects "Andes" if that comes
// first.
void DDX_CBString(CDataExchange* dx, int id, CString& value) { ExchangeComboString(dx, id, value, false); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { ExchangeComboString(dx, id, value, true); }

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  const HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = int(::SendMessage(control, LB_GETCURSEL));
  else ::SendMessage(control, LB_SETCURSEL, WPARAM(index));
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  const HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    const int current = int(::SendMessage(control, LB_GETCURSEL));
    // Emptied before the lookup, so a list without a selection gives an empty string rather than
    // the old value.
    value.Empty();
    if (current >= 0) static_cast<CListBox*>(CWnd::FromHandle(control))->GetText(current, value);
  } else {
    ::SendMessage(control, LB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString()));
  }
}

void DDX_Slider(CDataExchange* dx, int id, int& value) {
  const HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = int(::SendMessage(control, TBM_GETPOS));
  else ::SendMessage(control, TBM_SETPOS, TRUE, LPARAM(value));
}

// Attaches the object once; an exchange runs again for every load and save, and later passes find
// the handle set and leave at once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  if (!control.SubclassWindow(dx->PrepareCtrl(id))) throw CNotSupportedException();
}

// The limit is set only when the last control was prepared as an edit; after DDX_CBString, which
// uses PrepareCtrl, loading sets none, though saving still checks the length.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->m_bSaveAndValidate) {
    if (value.GetLength() <= maxChars) return;
    CString count;
    count.Format("%d", maxChars);
    AfxMessageBox(AfxFormatString1(AFX_IDP_PARSE_STRING_SIZE, count), MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
    dx->Fail();
  }
  // Loading limits what can be typed.
  if (dx->m_idLastControl && dx->m_bEditLastControl)
    ::SendMessage(::GetDlgItem(dx->m_pDlgWnd->m_hWnd, dx->m_idLastControl), EM_LIMITTEXT, WPARAM(maxChars));
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
  CheckRange(dx, value, minimum, maximum, AFX_IDP_PARSE_INT_RANGE, "%d");
}
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum) {
  CheckRange(dx, value, minimum, maximum, AFX_IDP_PARSE_INT_RANGE, "%u");
}
void DDV_MinMaxLong(CDataExchange* dx, long value, long minimum, long maximum) {
  CheckRange(dx, value, minimum, maximum, AFX_IDP_PARSE_INT_RANGE, "%ld");
}
void DDV_MinMaxShort(CDataExchange* dx, short value, short minimum, short maximum) {
  CheckRange(dx, int(value), int(minimum), int(maximum), AFX_IDP_PARSE_INT_RANGE, "%d");
}
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minimum, BYTE maximum) {
  CheckRange(dx, UINT(value), UINT(minimum), UINT(maximum), AFX_IDP_PARSE_INT_RANGE, "%u");
}
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minimum, double maximum) {
  CheckRealRange(dx, value, minimum, maximum, DBL_DIG);
}
// Value and limits are all widened from float, so a value equal to a limit still compares equal
// and passes.
void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minimum, float maximum) {
  CheckRealRange(dx, value, minimum, maximum, FLT_DIG);
}
