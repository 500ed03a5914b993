/*
 * Keeps a date and time with a status for each picker window and answers the window messages that
 * read or change it. The value lives in the state found through the handle, so CDateTimeCtrl holds
 * nothing itself and turns its calls into messages for DateTimeProc. Changes go through Store,
 * which keeps the value, the window text and the peer's display in step. PickDateTime adds the
 * notice to the parent, while values set by message stay silent.
 */
#include "Platform/Ui/DateTimeCtrl.h"

#include <cstdio>
#include <cstring>

#include "Platform/Ui/UiState.h"

namespace kv {

DateTimeData& DateTimeStateOf(HWND hwnd) { return ControlStateOf<DateTimeData>(hwnd); }

namespace {

constexpr const char* kTimeForm = "%H:%M:%S";
// The form of dates written before they followed the user's locale: still read.
constexpr const char* kEarlierDateForm = "%d/%m/%Y";

// The whole mask is compared because DTS_TIMEFORMAT (0x0009) contains the DTS_UPDOWN bit (0x0001):
// a date picker with spin buttons gives 0x0001 here and stays a date picker.
bool ShowsTime(HWND hwnd) {
  const WindowRecord* record = FindRecord(hwnd);
  return record && (record->style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT;
}

// A null or invalid value reads as an empty text.
CString TextOf(HWND hwnd) {
  const COleDateTime& value = DateTimeStateOf(hwnd).value;
  if (value.GetStatus() != COleDateTime::valid) return CString();
  return value.Format(ShowsTime(hwnd) ? CString(kTimeForm) : ShortDateFormat());
}

// Three numbers in the order of the date form's day, month and year; false for another text.
bool ParseDate(const char* text, const CString& form, int& day, int& month, int& year) {
  int values[3] = {};
  char rest = 0;
  // The trailing %c catches leftovers: "5/3/2024" converts three items and passes, "5/3/2024x"
  // converts four and is refused. Any run of non-digits separates the numbers, so "5.3.2024"
  // passes too.
  if (std::sscanf(text, "%d%*[^0-9]%d%*[^0-9]%d%c", &values[0], &values[1], &values[2], &rest) != 3) return false;
  int* fields[3] = {};
  int next = 0;
  // Walks the form's % directives to learn which number is which: with "%m/%d/%Y", "5/3/2024"
  // gives month 5 and day 3. Other directives are passed over, and a form that doesn't yield three
  // fields is refused. The ranges are left to SetDateTime in ParseText.
  for (int i = 0; i + 1 < form.GetLength() && next < 3; ++i) {
    if (form[i] != '%') continue;
    const char kind = form[++i];
    if (kind == 'd' || kind == 'e') fields[next++] = &day;
    else if (kind == 'm') fields[next++] = &month;
    else if (kind == 'Y' || kind == 'y') fields[next++] = &year;
  }
  if (next != 3) return false;
  for (int i = 0; i < 3; ++i) *fields[i] = values[i];
  return true;
}

// A text in the picker's form; the parts it leaves out keep the present value's.
bool ParseText(HWND hwnd, const char* text, COleDateTime& out) {
  const COleDateTime& now = DateTimeStateOf(hwnd).value;
  const bool valid = now.GetStatus() == COleDateTime::valid;
  if (ShowsTime(hwnd)) {
    int a = 0, b = 0, c = 0;
    char rest = 0;
    if (std::sscanf(text, "%d:%d:%d%c", &a, &b, &c, &rest) != 3) return false;
    // A time typed over no value gets 30 December 1899, the zero day of OLE dates. SetDateTime
    // returns 0 for a valid result, so a time out of range is refused here.
    return out.SetDateTime(valid ? now.GetYear() : 1899, valid ? now.GetMonth() : 12, valid ? now.GetDay() : 30, a, b, c) == 0;
  }
  // The user's form first; a text stored in the earlier form is still a date.
  for (const CString& form : {ShortDateFormat(), CString(kEarlierDateForm)}) {
    int day = 0, month = 0, year = 0;
    // The order decides ambiguous texts: under a month-first form "03/04/2024" is 4 March.
    // "25/12/2024" fails there, as 25 is no month, and the second round reads it as 25 December.
    if (ParseDate(text, form, day, month, year) &&
        out.SetDateTime(year, month, day, valid ? now.GetHour() : 0, valid ? now.GetMinute() : 0,
                        valid ? now.GetSecond() : 0) == 0)
      return true;
  }
  return false;
}

// Needs a valid value. GetDayOfWeek counts from 1 for Sunday and SYSTEMTIME from 0, hence the
// minus one.
SYSTEMTIME ToSystemTime(const COleDateTime& t) {
  return SYSTEMTIME{WORD(t.GetYear()), WORD(t.GetMonth()), WORD(t.GetDayOfWeek() - 1), WORD(t.GetDay()),
                    WORD(t.GetHour()),  WORD(t.GetMinute()), WORD(t.GetSecond()), 0};
}

void Store(HWND hwnd, const COleDateTime& value) {
  // The value must be stored first, since both TextOf and the peer's refresh read it back from the
  // state.
  DateTimeStateOf(hwnd).value = value;
  if (WindowRecord* record = FindRecord(hwnd)) record->text = TextOf(hwnd);
  RefreshPeer(hwnd);
}

}  // namespace

void PickDateTime(HWND hwnd, const COleDateTime& value) {
  Store(hwnd, value);
  NMDATETIMECHANGE change{};
  change.nmhdr.code = DTN_DATETIMECHANGE;
  change.dwFlags = value.GetStatus() == COleDateTime::valid ? GDT_VALID : GDT_NONE;
  // Without a valid value st stays zeroed, so the parent must look at dwFlags before using it.
  if (change.dwFlags == GDT_VALID) change.st = ToSystemTime(value);
  NotifyParent(hwnd, change.nmhdr);
}

LRESULT DateTimeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DateTimeData& data = DateTimeStateOf(hwnd);
  switch (message) {
    case WM_CREATE:
      Store(hwnd, COleDateTime::GetCurrentTime());  // a new picker shows the present moment
      return 0;
    case WM_SETTEXT: {
      COleDateTime parsed;
      // A refused text leaves the value, the window text and the display as they were.
      if (!ParseText(hwnd, reinterpret_cast<LPCTSTR>(lParam), parsed)) return FALSE;
      Store(hwnd, parsed);
      return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      // The text is formed afresh before the generic procedure reads it, so it follows the short
      // date form in force now and not the one at the last Store.
      if (WindowRecord* record = FindRecord(hwnd)) record->text = TextOf(hwnd);
      return GenericWindowProc(hwnd, message, wParam, lParam);
    case DTM_GETSYSTEMTIME:
      // With no valid value the caller's structure is left unwritten.
      if (data.value.GetStatus() != COleDateTime::valid) return LRESULT(GDT_NONE);
      *reinterpret_cast<SYSTEMTIME*>(lParam) = ToSystemTime(data.value);
      return GDT_VALID;
    case DTM_SETSYSTEMTIME: {
      if (wParam == GDT_NONE) {
        const WindowRecord* record = FindRecord(hwnd);
        // Only a picker with DTS_SHOWNONE can be emptied; others keep their value and answer
        // FALSE.
        if (!record || !(record->style & DTS_SHOWNONE)) return FALSE;
        COleDateTime none;
        none.SetStatus(COleDateTime::null);
        Store(hwnd, none);
        return TRUE;
      }
      const auto& st = *reinterpret_cast<const SYSTEMTIME*>(lParam);
      COleDateTime value;
      // The weekday and milliseconds of the structure are ignored, and a date that doesn't exist
      // is refused before anything is stored.
      if (value.SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond) != 0) return FALSE;
      Store(hwnd, value);
      return TRUE;
    }
    case DTM_SETMCSTYLE: {
      const DWORD previous = data.calendarStyle;
      data.calendarStyle = DWORD(lParam);
      return previous;
    }
    case DTM_GETMCSTYLE:
      return data.calendarStyle;
    default:
      return GenericWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace kv

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(DATETIMEPICK_CLASS, "", style, rect, parent, id);
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& time) const {
  SYSTEMTIME st{};
  const DWORD result = DWORD(::SendMessage(m_hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)));
  if (result != GDT_VALID) {
    time = COleDateTime();
    // GDT_NONE becomes a null status, and any other answer, such as GDT_ERROR, an invalid one. The
    // caller's earlier value is overwritten either way.
    time.SetStatus(result == GDT_NONE ? COleDateTime::null : COleDateTime::invalid);
    return FALSE;
  }
  time.SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
  return TRUE;
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& time) {
  if (time.GetStatus() == COleDateTime::invalid) return FALSE;
  if (time.GetStatus() == COleDateTime::null) return BOOL(SendMessage(DTM_SETSYSTEMTIME, GDT_NONE));
  // The weekday can stay 0 because the receiving message doesn't read it.
  SYSTEMTIME st{WORD(time.GetYear()), WORD(time.GetMonth()), 0, WORD(time.GetDay()),
                WORD(time.GetHour()), WORD(time.GetMinute()), WORD(time.GetSecond()), 0};
  return BOOL(SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st)));
}
