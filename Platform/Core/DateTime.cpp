/*
 * Converts between automation dates, calendar parts and text. SetDateTime packs checked parts into
 * the day count and ToTm unpacks them again; the getters and Format all go through ToTm, which
 * works the parts out anew at each call. CTime leaves the calendar and the time zone to the C
 * library instead. Both classes share FormatTm for their text.
 */
#include "Platform/Core/DateTime.h"

#include <langinfo.h>
#include <sys/time.h>

#include <cmath>

#include "Platform/Core/Archive.h"

namespace {

// Days between 1899-12-30 and 1970-01-01.
constexpr double kUnixEpochInOleDays = 25569.0;
// The automation dates of 1 January 100 and of the last second of 31 December 9999.
constexpr double kFirstOleDate = -657434.0, kLastOleDate = 2958465.99999;

// Days since 1970-01-01 of a civil date (proleptic Gregorian), and back.
long DaysFromCivil(int y, int m, int d) {
  // Years run from March here, so a leap day falls at the end: January 1970 belongs to 1969.
  y -= m <= 2;
  // Rounds down for negative years too, which keeps yoe within 0 to 399.
  long era = (y >= 0 ? y : y - 399) / 400;
  long yoe = y - era * 400;
  // Days before the month, with March as 0: April gives 155 / 5 = 31, January 1532 / 5 = 306.
  long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 has era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  // Takes the leap days out before dividing by 365: for doe 135080, (135080 - 92 + 3 - 0) / 365 =
  // 369.
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

CString FormatTm(const char* format, const std::tm& parts) {
  char buffer[512];
  // A text that does not fit the buffer gives length 0, and so an empty string.
  std::size_t length = std::strftime(buffer, sizeof buffer, format, &parts);
  return CString(buffer, int(length));
}

}  // namespace

// Counts in UTC, with no shift to local time: 86400 gives 25570, 2 January 1970.
COleDateTime::COleDateTime(std::time_t time) : m_dt(kUnixEpochInOleDays + double(time) / 86400.0) {}

COleDateTime COleDateTime::GetCurrentTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before DaysInMonth, which uses it as an index into its table.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    m_dt = 0;
    m_status = invalid;
    return 1;
  }
  double days = double(DaysFromCivil(year, month, day)) + kUnixEpochInOleDays;
  double time = (hour * 3600 + minute * 60 + second) / 86400.0;
  // Before 1899-12-30 the time part counts away from zero, as automation dates do.
  m_dt = days >= 0 ? days + time : days - time;
  m_status = valid;
  return 0;
}

// Leaves parts untouched when it returns false.
bool COleDateTime::ToTm(std::tm& parts) const {
  // A date read from a file may lie outside the calendar (or be no number at all): it has no parts.
  if (m_status != valid || !(m_dt >= kFirstOleDate && m_dt <= kLastOleDate)) return false;
  // Day and time are split towards zero, as SetDateTime joined them: -1.25 is day -1, 29 December
  // 1899, at 06:00.
  double whole = std::trunc(m_dt);
  double fraction = std::fabs(m_dt - whole);
  // Most seconds have no exact fraction of a day; cutting instead of rounding could show one
  // second less.
  long seconds = std::lround(fraction * 86400.0);
  if (seconds >= 86400) {
    seconds -= 86400;
    whole += m_dt >= 0 ? 1 : -1;
  }
  int y, m, d;
  CivilFromDays(long(whole - kUnixEpochInOleDays), y, m, d);
  parts = std::tm{};
  parts.tm_year = y - 1900;
  parts.tm_mon = m - 1;
  parts.tm_mday = d;
  parts.tm_hour = int(seconds / 3600);
  parts.tm_min = int(seconds / 60 % 60);
  parts.tm_sec = int(seconds % 60);
  long days = long(whole - kUnixEpochInOleDays);
  // days % 7 may be as low as -6, so 11 (Thursday's 4 plus 7) keeps the sum positive: day -1 gives
  // 10 % 7 = 3, Wednesday.
  parts.tm_wday = int(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  parts.tm_yday = int(days - DaysFromCivil(y, 1, 1));
  return true;
}

// This getter and those below return -1 when the date has no parts, so callers need not test the
// status first.
int COleDateTime::GetYear() const {
  std::tm parts{};
  return ToTm(parts) ? parts.tm_year + 1900 : -1;
}
int COleDateTime::GetMonth() const {
  std::tm parts{};
  return ToTm(parts) ? parts.tm_mon + 1 : -1;
}
int COleDateTime::GetDay() const {
  std::tm parts{};
  return ToTm(parts) ? parts.tm_mday : -1;
}
int COleDateTime::GetHour() const {
  std::tm parts{};
  return ToTm(parts) ? parts.tm_hour : -1;
}
int COleDateTime::GetMinute() const {
  std::tm parts{};
  return ToTm(parts) ? parts.tm_min : -1;
}
int COleDateTime::GetSecond() const {
  std::tm parts{};
  return ToTm(parts) ? parts.tm_sec : -1;
}
int COleDateTime::GetDayOfWeek() const {
  std::tm parts{};
  return ToTm(parts) ? parts.tm_wday + 1 : -1;
}
int COleDateTime::GetDayOfYear() const {
  std::tm parts{};
  return ToTm(parts) ? parts.tm_yday + 1 : -1;
}

CString COleDateTime::Format(const char* format) const {
  std::tm parts{};
  // A null date shows as nothing; an invalid one, or a valid one outside the calendar, shows the
  // fixed text.
  if (!ToTm(parts)) return m_status == null ? CString() : CString("Invalid DateTime");
  return FormatTm(format, parts);
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // Lets mktime find out whether summer time applies on that date. It also carries parts out of
  // range, so 32 January becomes 1 February, where SetDateTime would refuse.
  parts.tm_isdst = -1;
  m_time = std::mktime(&parts);
}

std::tm CTime::Local() const {
  std::tm parts{};
  localtime_r(&m_time, &parts);
  return parts;
}

CString CTime::Format(const char* format) const { return FormatTm(format, Local()); }

CString CTime::FormatGmt(const char* format) const {
  std::tm parts{};
  gmtime_r(&m_time, &parts);
  return FormatTm(format, parts);
}

CArchive& operator<<(CArchive& ar, const COleDateTime& date) { return ar << LONG(date.m_status) << date.m_dt; }

// The order of the reads must match the writer above. The date value is kept even when the status
// turns invalid.
CArchive& operator>>(CArchive& ar, COleDateTime& date) {
  LONG status = 0;
  DATE value = 0;
  ar >> status >> value;
  // A status the framework never writes is damage: the date reads as invalid.
  date.m_status = status >= COleDateTime::valid && status <= COleDateTime::null ? COleDateTime::DateTimeStatus(status)
                                                                                 : COleDateTime::invalid;
  date.m_dt = value;
  return ar;
}

namespace kv {

CString ShortDateFormat() {
  CString form = ::nl_langinfo(D_FMT);
  // "%m/%d/%y" becomes "%m/%d/%Y"; a form without "%y" stays as it is.
  form.Replace("%y", "%Y");
  return form.IsEmpty() ? CString("%d/%m/%Y") : form;
}

}  // namespace kv
