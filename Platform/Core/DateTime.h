#pragma once
// Dates and times: COleDateTime (days since 30 December 1899 as a double, the automation date),
// COleDateTimeSpan, and CTime (seconds since 1970). Format takes strftime codes.
#include <ctime>

#include "Platform/Core/String.h"

using DATE = double;

class CArchive;

class COleDateTimeSpan {
 public:
  COleDateTimeSpan() = default;
  explicit COleDateTimeSpan(double days) : m_span(days) {}
  COleDateTimeSpan(LONG days, int hours, int minutes, int seconds)
      : m_span(days + (hours + (minutes + seconds / 60.0) / 60.0) / 24.0) {}
  double GetTotalDays() const { return m_span; }
  double GetTotalHours() const { return m_span * 24; }
  double GetTotalMinutes() const { return m_span * 24 * 60; }
  double GetTotalSeconds() const { return m_span * 24 * 60 * 60; }
  LONG GetDays() const { return LONG(m_span); }

  double m_span = 0;
};

class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTime() = default;
  explicit COleDateTime(DATE date) : m_dt(date) {}
  COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
  }
  explicit COleDateTime(std::time_t time);

  static COleDateTime GetCurrentTime();

  // Both return 0 on success and 1 when the parts make no date (the status becomes invalid).
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
  void SetStatus(DateTimeStatus status) { m_status = status; }
  DateTimeStatus GetStatus() const { return m_status; }

  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday
  int GetDayOfYear() const;

  CString Format(const char* format) const;
  operator DATE() const { return m_dt; }

  friend bool operator==(const COleDateTime& a, const COleDateTime& b) { return a.m_dt == b.m_dt && a.m_status == b.m_status; }
  friend bool operator<(const COleDateTime& a, const COleDateTime& b) { return a.m_dt < b.m_dt; }
  friend COleDateTimeSpan operator-(const COleDateTime& a, const COleDateTime& b) { return COleDateTimeSpan(a.m_dt - b.m_dt); }
  friend COleDateTime operator+(const COleDateTime& a, const COleDateTimeSpan& s) { return COleDateTime(a.m_dt + s.m_span); }
  friend COleDateTime operator-(const COleDateTime& a, const COleDateTimeSpan& s) { return COleDateTime(a.m_dt - s.m_span); }

  DATE m_dt = 0;
  DateTimeStatus m_status = valid;

 private:
  bool ToTm(std::tm& parts) const;
};

// The framework's archive form: the status as a 32-bit integer, then the date as a double.
CArchive& operator<<(CArchive& ar, const COleDateTime& date);
CArchive& operator>>(CArchive& ar, COleDateTime& date);

class CTime {
 public:
  CTime() = default;
  explicit CTime(std::time_t time) : m_time(time) {}
  CTime(int year, int month, int day, int hour, int minute, int second);  // local time
  static CTime GetCurrentTime() { return CTime(std::time(nullptr)); }

  std::time_t GetTime() const { return m_time; }
  int GetYear() const { return Local().tm_year + 1900; }
  int GetMonth() const { return Local().tm_mon + 1; }
  int GetDay() const { return Local().tm_mday; }
  int GetHour() const { return Local().tm_hour; }
  int GetMinute() const { return Local().tm_min; }
  int GetSecond() const { return Local().tm_sec; }
  int GetDayOfWeek() const { return Local().tm_wday + 1; }
  CString Format(const char* format) const;
  CString FormatGmt(const char* format) const;

  friend auto operator<=>(const CTime&, const CTime&) = default;

 private:
  std::tm Local() const;
  std::time_t m_time = 0;
};

namespace kv {

// The user's short date form: the locale's, with the year in four digits ("%d/%m/%Y" in Spain,
// "%m/%d/%Y" in the C locale). Every date the program shows or writes as text takes it.
CString ShortDateFormat();

}  // namespace kv
