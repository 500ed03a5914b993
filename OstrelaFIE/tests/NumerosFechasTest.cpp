/*
 * Checks the conversions between the text of a FIEBDC file and numbers or dates. Written numbers
 * are compared as exact text, read numbers with the small shift the reader adds, and dates as day
 * counts. The expected day counts come from DiasDeFecha, with one fixed day to anchor them.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "OstrelaFIE/Fiebdc/NumerosFechas.h"

using namespace fie;

TEST(FormateaNumero, RoundsHalfAwayFromZeroWithTolerance) {
  // The double nearest 2.675 lies just below it, so plain rounding would give 2.67. A result that
  // rounds to zero carries no minus sign.
  struct Case {
    double x;
    int decimals;
    const char* text;
  } cases[] = {
      {2.675, 2, "2.68"}, {2.665, 2, "2.67"}, {-2.675, 2, "-2.68"}, {0.004, 2, "0.00"}, {-0.004, 2, "0.00"},
      {1234.5, 0, "1235"}, {2.5, 0, "3"}, {-2.5, 0, "-3"}, {1.005, 2, "1.01"}, {12.5, 3, "12.500"},
      {0, 2, "0.00"}, {1e15, 2, "1000000000000000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormateaNumero(c.x, c.decimals), c.text) << c.x << " " << c.decimals;
}

TEST(LeeNumeroAjustado, MovesAwayFromZeroBelowTheLastDecimal) {
  // The shift lies five places below the last decimal: three decimals give 1e-8, six give 1e-11,
  // none gives no shift.
  EXPECT_DOUBLE_EQ(LeeNumeroAjustado("2.675"), 2.675 + 1e-8);
  EXPECT_DOUBLE_EQ(LeeNumeroAjustado("-2.675"), -2.675 - 1e-8);
  EXPECT_DOUBLE_EQ(LeeNumeroAjustado("7"), 7.0);
  EXPECT_DOUBLE_EQ(LeeNumeroAjustado("0.000001"), 0.000001 + 1e-11);
  EXPECT_DOUBLE_EQ(LeeNumeroAjustado(""), 0.0);
  EXPECT_DOUBLE_EQ(LeeNumeroAjustado("abc"), 0.0);
}

TEST(LeeFecha, ReadsDayMonthYearFromTheEnd) {
  double expected = 0;
  ASSERT_TRUE(DiasDeFecha(2023, 6, 28, expected));
  Fecha date = LeeFecha("28062023");
  EXPECT_TRUE(date.EsValida());
  EXPECT_DOUBLE_EQ(date.dias, expected);
  EXPECT_EQ(LeeFecha("31022023").estado, Fecha::nula);
  EXPECT_EQ(LeeFecha("00000000").estado, Fecha::nula);
  Fecha empty = LeeFecha("");
  EXPECT_EQ(empty.estado, Fecha::nula);
  EXPECT_EQ(empty.dias, 0);
  // The century turns at 80: 79 is read as 2079 and 80 as 1980.
  struct TwoDigitYear {
    const char* text;
    int year, month, day;
  } twoDigitYears[] = {
      {"010120", 2020, 1, 1}, {"260713", 2013, 7, 26}, {"311279", 2079, 12, 31},
      {"010180", 1980, 1, 1}, {"150799", 1999, 7, 15},
  };
  for (const TwoDigitYear& c : twoDigitYears) {
    ASSERT_TRUE(DiasDeFecha(c.year, c.month, c.day, expected));
    EXPECT_DOUBLE_EQ(LeeFecha(c.text).dias, expected) << c.text;
  }
  ASSERT_TRUE(DiasDeFecha(1899, 12, 31, expected));
  EXPECT_DOUBLE_EQ(expected, 1.0);
}

// Numbers in files stay in the C format whatever the user's locale.
TEST(NumerosFechas, IgnoreTheUserLocale) {
  const char* spanish = std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
  if (!spanish) GTEST_SKIP() << "no Spanish locale installed";
  EXPECT_EQ(FormateaNumero(2.675, 2), "2.68");
  EXPECT_DOUBLE_EQ(LeeNumeroAjustado("7.5"), 7.5 + 1e-6);
  // The locale belongs to the whole process, so later tests would inherit it.
  std::setlocale(LC_NUMERIC, "C");
}
