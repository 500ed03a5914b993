#pragma once
// The date and time picker: a date (or a time of day) with a validity status, shown as text in
// the program's short date or time form. The value lives with the handle; the toolkit's date or
// time picker shows it and reports a user's pick to the parent (DTN_DATETIMECHANGE).
#include "Platform/Core/DateTime.h"
#include "Platform/Ui/Controls.h"

constexpr DWORD DTS_SHORTDATEFORMAT = 0x0000;
constexpr DWORD DTS_UPDOWN = 0x0001;
constexpr DWORD DTS_SHOWNONE = 0x0002;
constexpr DWORD DTS_LONGDATEFORMAT = 0x0004;
constexpr DWORD DTS_TIMEFORMAT = 0x0009;
constexpr DWORD DTS_RIGHTALIGN = 0x0020;

constexpr UINT DTM_GETSYSTEMTIME = 0x1001;
constexpr UINT DTM_SETSYSTEMTIME = 0x1002;
constexpr UINT DTM_SETMCSTYLE = 0x100B;
constexpr UINT DTM_GETMCSTYLE = 0x100C;
constexpr UINT DTN_DROPDOWN = DTN_FIRST - 14;
constexpr DWORD GDT_ERROR = DWORD(-1);
constexpr DWORD GDT_VALID = 0;
constexpr DWORD GDT_NONE = 1;
// Month calendar styles the picker's drop-down takes.
constexpr DWORD MCS_NOTODAYCIRCLE = 0x0008;
constexpr DWORD MCS_NOTODAY = 0x0010;

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

struct NMDATETIMECHANGE {
  NMHDR nmhdr;
  DWORD dwFlags;  // GDT_VALID or GDT_NONE
  SYSTEMTIME st;
};

class CDateTimeCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The value; false (and a null or invalid status) when the picker holds none.
  BOOL GetTime(COleDateTime& time) const;
  // A null value clears the picker (only with DTS_SHOWNONE); an invalid one is refused.
  BOOL SetTime(const COleDateTime& time);
  DWORD SetMonthCalStyle(DWORD style) { return DWORD(SendMessage(DTM_SETMCSTYLE, 0, LPARAM(style))); }
  DWORD GetMonthCalStyle() const { return DWORD(::SendMessage(m_hWnd, DTM_GETMCSTYLE)); }
};

namespace kv {

struct DateTimeData : ControlData {
  COleDateTime value;
  DWORD calendarStyle = 0;
};
DateTimeData& DateTimeStateOf(HWND hwnd);
// The value as a user's pick sets it: stored, then told to the parent.
void PickDateTime(HWND hwnd, const COleDateTime& value);
LRESULT DateTimeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kv
