/*
 * Checks the number formats at two levels: formatter objects built with fixed signs, whose
 * expected texts hold in any locale, and the exported functions, which take their signs from the
 * environment. Tests of the second kind work out what to expect from SpanishLocale or from the
 * exports themselves, so they pass under both locales of the suite. The control exchange runs on a
 * real frame and edit control in both directions, with a scripted answer for the prompt that a bad
 * text raises.
 */
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "OstrelaNum/FormatoNumero.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using nu::CFormatoNumero;

// The arguments are the decimal, thousands and negative signs. ANeutro and nuChangeCharIntl take
// the same three in the reverse order.
const CFormatoNumero kSpanish(",", ".", "-");
const CFormatoNumero kEnglish(".", ",", "-");

// Rounding comes before the sign and the groups are settled: -0.001 at two decimals becomes zero
// and loses its minus, and 999.996 becomes 1000.00 and so gains a thousands sign.
TEST(FormatoNumero, WritesWithTheUsersSeparators) {
  struct Case {
    const CFormatoNumero* format;
    double value;
    int decimals;
    LONG kind;
    const char* expected;
  } cases[] = {
      {&kSpanish, 1234567.891, 2, 3, "1.234.567,89"},
      {&kSpanish, 1234567.891, 2, 2, "1234567,89"},
      {&kSpanish, 1234567.891, 2, 0, "1234567.89"},
      {&kSpanish, 700, 0, 3, "700"},
      {&kSpanish, 1600, 0, 3, "1.600"},
      {&kSpanish, -1600.5, 1, 3, "-1.600,5"},
      {&kSpanish, -0.001, 2, 3, "0,00"},  // no "-0,00"
      {&kSpanish, 999.996, 2, 3, "1.000,00"},
      {&kEnglish, 0.1, 3, 3, "0.100"},
      {&kEnglish, 123456, 0, 3, "123,456"},
      {&kEnglish, 2.5, -1, 3, "3"},  // negative decimals count as none
      // Halves round away from zero, as nuRoundFlt does (12.5 and 0.125 are exact in binary).
      {&kSpanish, 12.5, 0, 3, "13"},
      {&kSpanish, -12.5, 0, 3, "-13"},
      {&kEnglish, 0.125, 2, 3, "0.13"},
      {&kEnglish, 0.5, 0, 0, "1"},
      // Grouping alone still writes the user's decimal separator, else "1.234.50" reads as 123450.
      {&kSpanish, 1234.5, 2, 1, "1.234,50"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.format->Escribir(c.value, c.decimals, c.kind), c.expected) << c.value << " " << c.decimals;
}

// Leer gives the value of the part it could read even when Validar refuses the whole text. In the
// Spanish format a point must be followed by a full group of three digits, so "2.5" reads as 2,
// and "1234.567" stops at 1234 because four digits stand before the point.
TEST(FormatoNumero, ValidatesAndReadsTypedNumbers) {
  struct Case {
    const char* text;
    bool valid;
    double value;
  } cases[] = {
      {"512,7", true, 512.7},   {"1.600", true, 1600},      {"1.600,25", true, 1600.25},
      {"  -3,5 ", true, -3.5},  {"+4", true, 4},            {",5", true, 0.5},
      {"1e3", true, 1000},      {"2,5E-1", true, 0.25},     {"12,", true, 12},
      {"abc", false, 0},        {"12abc", false, 12},       {"", false, 0},
      {"-", false, 0},          {"2.5", false, 2},          {"1.60", false, 1},
      {"1234.567", false, 1234}, {"1,2,3", false, 1.2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kSpanish.Validar(c.text), c.valid) << c.text;
    EXPECT_DOUBLE_EQ(kSpanish.Leer(c.text), c.value) << c.text;
  }
}

TEST(FormatoNumero, WrittenTextReadsBack) {
  // Six decimals are written, so the tolerance of 1e-6 covers what rounding may drop.
  for (double value : {0.0, 1.5, -12345.678, 1e9, 0.000123})
    for (const CFormatoNumero* format : {&kSpanish, &kEnglish})
      EXPECT_NEAR(format->Leer(format->Escribir(value, 6, 3)), value, 1e-6) << value;
}

TEST(FormatoNumero, RoundsHalfAwayFromZero) {
  EXPECT_DOUBLE_EQ(nu::Redondear(512.7, 0), 513);
  EXPECT_DOUBLE_EQ(nu::Redondear(-2.5, 0), -3);
  EXPECT_DOUBLE_EQ(nu::Redondear(1.23456, 3), 1.235);
  // Negative decimals round to the left of the point here (-2 means hundreds), whereas Escribir
  // counts them as none.
  EXPECT_DOUBLE_EQ(nu::Redondear(1234, -2), 1200);
}

// The digits are those Format writes for the rounded value, whatever the magnitude and decimals.
TEST(FormatoNumero, WritesTheDigitsPrintfWrites) {
  // The fixed seed makes a failing value come up again on the next run.
  std::mt19937_64 azar(7);
  // Both zeros, exact halves, and the smallest and largest positive doubles are there from the
  // start, whatever the generator gives.
  std::vector<double> valores = {0.0, -0.0, 0.125, 2.5, -0.5, 1e22, 5e-324, 1.7976931348623157e308, 0.1 + 0.2};
  for (int i = 0; i < 4000; ++i) {
    const double mantisa = std::uniform_real_distribution<double>(-10, 10)(azar);
    // The exponent runs from -70 to 69, so magnitudes reach about 5.9e21.
    valores.push_back(std::ldexp(mantisa, int(azar() % 140) - 70));
    valores.push_back(double(azar() % 100000) / 1000);  // three decimals at most: halves to round
  }
  const CFormatoNumero neutro;
  for (const double valor : valores)
    for (int decimales = 0; decimales <= 20; decimales += 1 + int(azar() % 4)) {
      CString esperado;  // in the C locale, as Format writes
      esperado.Format("%.*f", decimales, std::fabs(nu::Redondear(valor, decimales)));
      // A text without a digit from 1 to 9 is zero after rounding, and then no minus is expected,
      // however negative the value was.
      const bool cero = esperado.FindOneOf("123456789") < 0;
      EXPECT_EQ(neutro.Escribir(valor, decimales, 0), (valor < 0 && !cero ? "-" : "") + esperado)
          << valor << " " << decimales;
    }
}

TEST(FormatoNumero, ChangesATextToTheNeutralForm) {
  // The unit after the number is kept; just the leading number changes its signs.
  EXPECT_EQ(nu::ANeutro("1.234,5 kPa", "-", ".", ","), "1234.5 kPa");
  EXPECT_EQ(nu::ANeutro("(-3)", "-", ".", ","), "(-3)");  // no number at the start: unchanged
}

// The suite runs under C.UTF-8 and again under es_ES.UTF-8 (when that locale is installed).
bool SpanishLocale() {
  // An empty name takes the locale from the environment, and newlocale leaves the process's own
  // locale alone, so Format goes on writing a decimal point.
  locale_t locale = ::newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return false;
  bool comma = std::string(::nl_langinfo_l(RADIXCHAR, locale)) == ",";
  ::freelocale(locale);
  return comma;
}

TEST(FormatoNumero, SeparatorsComeFromTheEnvironmentLocale) {
  CFormatoNumero format = CFormatoNumero::DelEntorno();
  EXPECT_EQ(format.Decimal(), SpanishLocale() ? "," : ".");
  EXPECT_EQ(format.Miles(), SpanishLocale() ? "." : "");
}

// Outside the Spanish locale the thousands sign is empty, so formats 1 and 3 give ungrouped text.
// The nuChangeCharIntl check passes its own signs and does not depend on the locale.
TEST(OstrelaNumExports, UseTheUsersFormat) {
  bool spanish = SpanishLocale();
  EXPECT_EQ(nuGetSDecimal(), spanish ? "," : ".");
  EXPECT_EQ(nuConvertFltToIntlStr(1234.5, 2, 3), spanish ? "1.234,50" : "1234.50");
  EXPECT_EQ(nuConvertFltToIntlStr(1234.5, 2, 0), "1234.50");
  EXPECT_EQ(nuConvertFltToIntlStr(1234.5, 2, 1), spanish ? "1.234,50" : "1234.50");
  EXPECT_EQ(nuConvertFltToIntlStr(12.5, 0, 2), "13");
  EXPECT_TRUE(nuValidateIntlStr(spanish ? "2,5" : "2.5"));
  EXPECT_FALSE(nuValidateIntlStr("2x5"));
  EXPECT_DOUBLE_EQ(nuConvertIntlStrToFlt(spanish ? "7,25" : "7.25"), 7.25);
  EXPECT_EQ(nuConvertStrToIntlStr("12.50 m", 2), spanish ? "12,50 m" : "12.50 m");
  EXPECT_DOUBLE_EQ(nuRoundFlt(2.345, 2), 2.35);
  CString text = "1.234,5";
  nuChangeCharIntl(text, "-", ".", ",");
  EXPECT_EQ(text, "1234.5");
  EXPECT_TRUE(nuSetIntlKeyDec(1));
}

TEST(OstrelaNumExports, ExchangesANumberWithAnEditControl) {
  CWnd frame;
  CEdit edit;
  ASSERT_TRUE(frame.CreateEx(0, "Marco", "", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(0, 0, 100, 20), &frame, 10));
  double value = 1234.5;
  CDataExchange load(&frame, FALSE);
  DDX_INTL_Text(&load, 10, value, 2, 3);
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, nuConvertFltToIntlStr(1234.5, 2, 3));

  // The blanks around the number must not make the exchange fail.
  edit.SetWindowText(" 7" + nuGetSDecimal() + "5 ");
  CDataExchange save(&frame, TRUE);
  DDX_INTL_Text(&save, 10, value, 2, 3);
  EXPECT_DOUBLE_EQ(value, 7.5);

  // Every format shows a text that reads back, whatever the user's decimal separator.
  for (LONG format : {0, 2, 3}) {
    double shown = 2.25;
    CDataExchange loadShown(&frame, FALSE);
    DDX_INTL_Text(&loadShown, 10, shown, 2, format);
    // Cleared between the two exchanges, so the check passes only if the second one really stores
    // the number it read.
    shown = 0;
    DDX_INTL_Text(&save, 10, shown, 2, format);
    EXPECT_DOUBLE_EQ(shown, 2.25) << "format " << format;
  }
  // A number longer than any short buffer, grouped or not, reads back whole.
  for (LONG format : {2, 3}) {
    // This value has 71 digits before the decimal sign; with the minus, 23 thousands signs and
    // four decimals the text is 100 characters long.
    double grande = -1.5e70;
    CDataExchange loadLarge(&frame, FALSE);
    DDX_INTL_Text(&loadLarge, 10, grande, 4, format);
    grande = 0;
    DDX_INTL_Text(&save, 10, grande, 4, format);
    EXPECT_DOUBLE_EQ(grande, -1.5e70) << "format " << format;
  }

  // The script has to be in place before the exchange, as it answers the prompt that would
  // otherwise wait for a user.
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  edit.SetWindowText("7x");
  EXPECT_THROW(DDX_INTL_Text(&save, 10, value, 2, 3), CUserException);
  // The failed exchange leaves the value from the last good one.
  EXPECT_DOUBLE_EQ(value, 7.5);
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Escriba un número."}));
  frame.DestroyWindow();
}

}  // namespace
