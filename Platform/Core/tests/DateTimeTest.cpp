/*
 * Checks COleDateTime against known day numbers, stored bytes and calendar limits, plus a CTime
 * epoch case. Dates built from parts must give the known m_dt, and numbers must give back their
 * parts or -1. The tests share no state, so they run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

TEST(DateTime, AutomationDatesMatchTheirDays) {
  // Day 0 is 30 December 1899. Before it the fraction still means time since midnight but is
  // subtracted with the day: 29 December at 06:00 is -1 - 0.25 = -1.25, not -0.75.
  struct Case {
    int y, m, d, h, mi, s;
    double dt;
  } cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},
      {1900, 1, 1, 0, 0, 0, 2.0},
      {2000, 1, 1, 12, 0, 0, 36526.5},
      {1899, 12, 29, 6, 0, 0, -1.25},
      {2023, 2, 28, 0, 0, 0, 44985.0},
  };
  for (const Case& c : cases) {
    COleDateTime date(c.y, c.m, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(date.m_dt, c.dt) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(date.GetYear(), c.y);
    EXPECT_EQ(date.GetMonth(), c.m);
    EXPECT_EQ(date.GetDay(), c.d);
    EXPECT_EQ(date.GetHour(), c.h);
  }
}

TEST(DateTime, ArchiveFormIsStatusThenDate) {
  COleDateTime date(2000, 1, 1, 12, 0, 0);
  COleDateTime empty;
  empty.SetStatus(COleDateTime::null);
  auto bytes = kv::test::StoreBytes([&](CArchive& ar) { ar << date << empty; });
  // A stored date takes twelve bytes: a four-byte status, low byte first, then the eight bytes of
  // the double.
  std::vector<BYTE> expected = {0, 0, 0, 0};
  const double days = 36526.5;
  expected.insert(expected.end(), reinterpret_cast<const BYTE*>(&days), reinterpret_cast<const BYTE*>(&days) + 8);
  expected.insert(expected.end(), {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(bytes, expected);

  COleDateTime back, backEmpty;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { ar >> back >> backEmpty; });
  EXPECT_EQ(back, date);
  EXPECT_EQ(backEmpty.GetStatus(), COleDateTime::null);

  bytes[0] = 7;  // no status the framework writes
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { ar >> back; });
  EXPECT_EQ(back.GetStatus(), COleDateTime::invalid);
}

TEST(DateTime, ImpossibleDatesAreInvalid) {
  COleDateTime date;
  // SetDate answers 1 on failure and 0 on success. 1900 has no 29 February, because a century year
  // is a leap year only when 400 divides it.
  EXPECT_EQ(date.SetDate(2023, 2, 31), 1);
  EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(date.SetDate(2024, 2, 29), 0);
  EXPECT_EQ(date.SetDate(1900, 2, 29), 1);
}

TEST(DateTime, DatesOutsideTheCalendarHaveNoParts) {
  // As a file may hold them: before the year 100, after 9999, not a number.
  for (const double value : {-657435.0, 2958466.0, -1.45e144, std::nan("")}) {
    const COleDateTime date(value);
    EXPECT_EQ(date.GetYear(), -1) << value;
    EXPECT_EQ(date.GetHour(), -1) << value;
    EXPECT_EQ(date.GetDayOfYear(), -1) << value;
  }
  // The outermost days that still have parts: -657434 is 1 January 100, and 2958465.5 is noon on
  // 31 December 9999.
  EXPECT_EQ(COleDateTime(-657434.0).GetYear(), 100);
  EXPECT_EQ(COleDateTime(2958465.5).GetYear(), 9999);
}

TEST(DateTime, FormatAndWeekday) {
  COleDateTime date(2026, 12, 14, 9, 5, 3);
  EXPECT_EQ(date.Format("%d/%m/%Y %H:%M:%S"), "14/12/2026 09:05:03");
  EXPECT_EQ(date.GetDayOfWeek(), 2);  // Monday
  EXPECT_EQ(CTime(0).FormatGmt("%Y-%m-%d"), "1970-01-01");
  EXPECT_DOUBLE_EQ((COleDateTime(2026, 1, 2, 0, 0, 0) - COleDateTime(2026, 1, 1, 0, 0, 0)).GetTotalDays(), 1.0);
}

}  // namespace
