/*
 * Writes and reads numbers with configurable decimal, thousands and negative signs. Reading goes
 * through Neutro, which turns the leading number of a text into a plain form with "." and no
 * groups and reports how much it took; Validar, Leer and ANeutro build on that result. Writing
 * rounds with Redondear first and then places the signs around the digits. FormatoUsuario holds
 * the one shared format, built from the environment at its first use.
 */
#include "OstrelaNum/FormatoNumero.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "Platform/Core/Encoding.h"

namespace nu {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty sign never matches; otherwise a format without grouping would find a separator at every
// position. The position may equal the text's length but not exceed it, since compare throws
// beyond the end.
bool StartsAt(const std::string& text, std::size_t at, const CString& what) {
  return !what.IsEmpty() && text.compare(at, std::size_t(what.GetLength()), what.str()) == 0;
}

std::size_t DigitRun(const std::string& text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// A separator from the C library, in Windows-1252; a blank when the character has no byte there.
CString SeparatorFromLocale(const char* utf8) {
  std::string text = kv::Utf8ToCp1252(utf8 ? utf8 : "");
  if (text.find('?') != std::string::npos) return CString(" ");
  return CString(text);
}

}  // namespace

// An empty decimal or negative sign falls back to "." or "-", while an empty thousands separator
// means no grouping. The comparison below runs after the fallback, so a "." for thousands is also
// dropped when the decimal sign was left empty.
CFormatoNumero::CFormatoNumero(CString decimal, CString miles, CString negativo)
    : m_decimal(decimal.IsEmpty() ? CString(".") : std::move(decimal)),
      m_miles(std::move(miles)),
      m_negativo(negativo.IsEmpty() ? CString("-") : std::move(negativo)) {
  if (m_miles == m_decimal) m_miles.Empty();  // a format that cannot be read back is not grouped
}

CFormatoNumero CFormatoNumero::DelEntorno() {
  // A locale object of its own leaves the process locale alone. Its strings belong to it, so both
  // separators are copied before it is freed.
  locale_t locale = ::newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return CFormatoNumero();
  CString decimal = SeparatorFromLocale(::nl_langinfo_l(RADIXCHAR, locale));
  CString miles = SeparatorFromLocale(::nl_langinfo_l(THOUSEP, locale));
  ::freelocale(locale);
  return CFormatoNumero(decimal, miles, "-");
}

// With "," for decimals and "." for thousands, -1234567.891 at two decimals with kFormatoAgrupar
// gives "-1.234.567,89". The digits are made from the absolute value and the sign is added last.
CString CFormatoNumero::Escribir(double value, int decimals, LONG format) const {
  if (decimals < 0) decimals = 0;
  if (decimals > 20) decimals = 20;
  // Rounded first: printf alone would round an exact half to even.
  const double redondeado = std::fabs(Redondear(value, decimals));
  CString digits;
  if (!std::isfinite(redondeado)) {
    digits.Format("%.*f", decimals, redondeado);
    return digits;
  }
  // The digits "%.*f" writes, without printf's parsing and locale switching: numbers are written
  // by the thousand where results are listed.
  char buffer[400];  // the largest double has 309 digits, and 20 decimals follow
  // to_chars writes no terminating zero, so the view's length comes from the end pointer it
  // returns.
  const std::string_view digitos(buffer, std::size_t(std::to_chars(buffer, buffer + sizeof buffer, redondeado,
                                                                  std::chars_format::fixed, decimals).ptr - buffer));
  const std::size_t point = digitos.find('.');
  const std::string_view whole = digitos.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digitos.substr(point + 1);

  std::string text;
  if ((format & kFormatoAgrupar) && !m_miles.IsEmpty()) {
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // A separator goes before a digit when the digits left, itself included, are a multiple of
      // three: in "1234567" that is before the 2 and before the 5.
      if (i > 0 && (whole.size() - i) % 3 == 0) text += m_miles.str();
      text += whole[i];
    }
  } else {
    text = whole;
  }
  const bool decimalUsuario = (format & (kFormatoDecimalUsuario | kFormatoAgrupar)) != 0;
  if (!fraction.empty()) text.append(decimalUsuario ? std::string_view(m_decimal.str()) : std::string_view(".")).append(fraction);

  // The sign depends on the digits written, not on the value: -0.004 at two decimals has only
  // zeros and comes out without a sign.
  const bool zero = digitos.find_first_of("123456789") == std::string_view::npos;
  if (value < 0 && !zero) text.insert(0, m_negativo.str());
  return CString(std::move(text));
}

// With "," for decimals and "." for thousands, " -1.234,5 kg" gives "-1234.5" and consumed 9, the
// leading blank included. When no number is found the result is empty and consumed stays 0.
CString CFormatoNumero::Neutro(const CString& source, int& consumed) const {
  const std::string& text = source.str();
  std::size_t at = 0;
  consumed = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;

  CString neutral;
  // The format's own sign is tried first, then a plain "-" or "+". A "+" is taken from the text
  // but not written to the neutral form.
  if (StartsAt(text, at, m_negativo)) {
    neutral += '-';
    at += std::size_t(m_negativo.GetLength());
  } else if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    if (text[at] == '-') neutral += '-';
    ++at;
  }

  std::size_t run = DigitRun(text, at);
  bool anyDigit = run > 0;
  neutral += CString(text.substr(at, run));
  at += run;
  // Groups of three behind a first group of one to three digits.
  if (run > 0 && run <= 3 && !m_miles.IsEmpty()) {
    std::size_t step = std::size_t(m_miles.GetLength());
    // A separator counts only with exactly three digits behind it. With "." for thousands, "1.234"
    // is taken whole, but "1.23" and "1.2345" stop after the 1 unless "." is also the decimal
    // sign, which the constructor rules out.
    while (StartsAt(text, at, m_miles) && DigitRun(text, at + step) == 3) {
      neutral += CString(text.substr(at + step, 3));
      at += step + 3;
    }
  }
  if (StartsAt(text, at, m_decimal)) {
    std::size_t fraction = DigitRun(text, at + std::size_t(m_decimal.GetLength()));
    // Digits on one side of the decimal sign are enough: with ",", the text "5," gives "5." and
    // ",5" gives ".5". A sign standing alone is no number.
    if (anyDigit || fraction > 0) {
      neutral += '.';
      neutral += CString(text.substr(at + std::size_t(m_decimal.GetLength()), fraction));
      at += std::size_t(m_decimal.GetLength()) + fraction;
      anyDigit = true;
    }
  }
  if (!anyDigit) return CString();

  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    std::size_t expDigits = DigitRun(text, exponent);
    // An "e" without digits after it is not an exponent and stays unread, so "2em" yields 2 and
    // leaves "em" to the caller.
    if (expDigits > 0) {
      neutral += 'e';
      neutral += CString(text.substr(at + 1, exponent + expDigits - at - 1));
      at = exponent + expDigits;
    }
  }
  consumed = int(at);
  return neutral;
}

bool CFormatoNumero::Validar(const CString& text) const {
  int consumed = 0;
  if (Neutro(text, consumed).IsEmpty()) return false;
  for (int i = consumed; i < text.GetLength(); ++i)
    if (text[i] != ' ' && text[i] != '\t') return false;
  return true;
}

double CFormatoNumero::Leer(const CString& text) const {
  int consumed = 0;
  CString neutral = Neutro(text, consumed);
  if (neutral.IsEmpty()) return 0;
  double value = 0;
  const char* first = neutral.GetString();
  // The sign is skipped here and applied again at the return. from_chars reads "." as the decimal
  // point in any locale, which is what the neutral form contains.
  if (*first == '-' || *first == '+') ++first;
  std::from_chars(first, neutral.GetString() + neutral.GetLength(), value);
  return neutral[0] == '-' ? -value : value;
}

double Redondear(double value, int decimals) {
  double factor = std::pow(10.0, decimals);
  // 1e300 at 20 decimals would overflow when scaled; such a value is returned unchanged.
  if (!std::isfinite(value * factor)) return value;
  return std::round(value * factor) / factor;
}

CString ANeutro(const CString& text, const CString& negativo, const CString& miles, const CString& decimal) {
  CFormatoNumero format(decimal, miles, negativo);
  int consumed = 0;
  CString neutral = format.Neutro(text, consumed);
  // What follows the number is kept, so "1.234,5 bar" becomes "1234.5 bar". Blanks before the
  // number are part of consumed and disappear; a text without a number comes back as it was.
  return neutral.IsEmpty() ? text : neutral + text.Mid(consumed);
}

// The reference lets a caller replace the format, and later conversions through this function then
// use the new one.
CFormatoNumero& FormatoUsuario() {
  static CFormatoNumero format = CFormatoNumero::DelEntorno();
  return format;
}

}  // namespace nu
