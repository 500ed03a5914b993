/*
 * Converts between database text and numbers or dates. FormateaNumero decides the rounding itself
 * and leaves only the writing to Fijo, while LeeNumeroAjustado reads a number back with a small
 * push away from zero. LeeFecha splits a run of digits and has DiasDeFecha check the calendar and
 * count the days.
 */
#include "OstrelaFIE/Fiebdc/NumerosFechas.h"

#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fie {

CString Fijo(double x, int d) {
  char text[512];
  auto [end, error] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, d < 0 ? 0 : d);
  // A number too long for the buffer gives "0".
  if (error != std::errc()) return "0";
  return CString(std::string_view(text, std::size_t(end - text)));
}

CString FormateaNumero(double x, int d) {
  double scale = std::pow(10.0, d);
  // The more integer digits x has, the fewer reliable decimals are left, so the tolerance widens,
  // up to a tenth. A minus sign counts as a digit here.
  int tolerance = 14 - Fijo(x, 0).GetLength();
  if (tolerance < 1) tolerance = 1;
  double scaled = x * scale;
  double y = std::fabs(scaled);
  double sign = scaled < 0 ? -1.0 : 1.0;
  double fraction = y - std::floor(y);
  // With 1.005 and d = 2, y is 100.49999999999999 and the tolerance 1e-13; the gap to one half is
  // smaller, so it rounds up to 101 and gives 1.01.
  double r = (0.5 - fraction < std::pow(10.0, -tolerance)) ? std::ceil(y) : std::floor(y);
  r /= scale;
  if (r < -0.000001 || r > 0.000001) r *= sign;
  return Fijo(r, d);
}

// strtod follows LC_NUMERIC; the process keeps the C locale, but a host may not, so the point
// is read by hand when the locale's decimal character differs.
static double LeeDouble(const char* text) {
  const char* point = std::localeconv()->decimal_point;
  if (point && std::strcmp(point, ".") == 0) return std::strtod(text, nullptr);
  std::string copy(text);
  std::size_t at = copy.find('.');
  if (at != std::string::npos && point && *point) copy.replace(at, 1, point);
  return std::strtod(copy.c_str(), nullptr);
}

double LeeNumeroAjustado(const char* text) {
  if (!text) return 0;
  double v = LeeDouble(text);
  double step = 0;
  double limit = 0.5;
  if (const char* point = std::strchr(text, '.')) {
    // "12.50" has two decimals, so n is 7, the step 0.0000001 and the result 12.5000001. Without a
    // point the step stays 0.
    int n = int(std::strlen(point + 1)) + 5;
    step = std::pow(10.0, -n);
    limit = 5 * std::pow(10.0, -(n + 1));
  }
  // A value this close to zero is returned as read, so a written zero stays exactly zero.
  if (-limit <= v && v <= limit) return v;
  return v >= -0.000001 ? v + step : v - step;
}

bool DiasDeFecha(int year, int month, int day, double& dias) {
  using namespace std::chrono;
  if (year < 100 || year > 9999) return false;
  year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))};
  if (month < 1 || month > 12 || day < 1 || !date.ok()) return false;
  constexpr auto epoch = sys_days(std::chrono::year(1899) / December / 30);
  dias = double((sys_days(date) - epoch).count());
  return true;
}

// The format's rule for two-digit years: below 80 they are of the 2000s, from 80 of the 1900s.
constexpr int kPrimerAnoDelSigloPasado = 80;

static int Entero(const std::string& digits) { return std::atoi(digits.c_str()); }

Fecha LeeFecha(const char* text) {
  Fecha result;
  std::string rest = text ? text : "";
  if (rest.empty()) return result;
  std::size_t length = rest.size();
  // The year is whatever follows the first four digits: "01022024" gives day 1, month 2, year
  // 2024, and "010224" gives year 24, made 2024 below. Four digits or fewer leave year 0, which
  // DiasDeFecha refuses.
  std::size_t yearDigits = length > 4 ? length - 4 : 0;
  int year = Entero(rest.substr(length - yearDigits));
  if (length == 6) year += year < kPrimerAnoDelSigloPasado ? 2000 : 1900;
  rest.resize(length - yearDigits);
  int month = Entero(rest.size() >= 2 ? rest.substr(rest.size() - 2) : rest);
  rest.resize(rest.size() >= 2 ? rest.size() - 2 : 0);
  int day = Entero(rest.size() >= 2 ? rest.substr(rest.size() - 2) : rest);
  double dias = 0;
  // A date that does not exist, or one up to 30 December 1899, leaves the result as nula.
  if (!DiasDeFecha(year, month, day, dias) || dias <= 0) return result;
  result.dias = dias;
  result.estado = Fecha::valida;
  return result;
}

}  // namespace fie
