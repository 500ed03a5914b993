#pragma once
// The user's number format: decimal separator, thousands separator and negative sign, taken from
// the user's regional settings (the environment's LC_NUMERIC) without changing the process locale.
#include "Platform/Core/String.h"

namespace nu {

// Bits of the format value the callers pass.
// Grouping with the user's thousands separator implies the user's decimal separator: a "." group
// beside a "." decimal could not be read back.
inline constexpr LONG kFormatoAgrupar = 0x1;
inline constexpr LONG kFormatoDecimalUsuario = 0x2;  // the user's decimal separator instead of "."

class CFormatoNumero {
 public:
  // The neutral format: decimal point, no grouping, "-".
  CFormatoNumero() = default;
  CFormatoNumero(CString decimal, CString miles, CString negativo);

  // The format of the user's locale (LC_ALL, LC_NUMERIC, LANG); the neutral one when unknown.
  static CFormatoNumero DelEntorno();

  const CString& Decimal() const { return m_decimal; }
  const CString& Miles() const { return m_miles; }
  const CString& Negativo() const { return m_negativo; }

  // value rounded half away from zero (as Redondear) to exactly `decimals` decimals (0 to 20) in
  // this format; never "-0".
  CString Escribir(double value, int decimals, LONG format) const;

  // A whole text that is a number in this format (sign, digits grouped by three or not,
  // decimals, exponent), surrounding blanks allowed.
  bool Validar(const CString& text) const;
  // The longest leading number of the text, 0 when there is none (as atof does).
  double Leer(const CString& text) const;

  // Neutral form (decimal point, no groups) of the longest leading number, empty when there is
  // none; consumed is the length of the text it took.
  CString Neutro(const CString& text, int& consumed) const;

 private:
  CString m_decimal = ".";
  CString m_miles;
  CString m_negativo = "-";
};

// Rounds half away from zero at `decimals` decimals (negative: tens, hundreds...).
double Redondear(double value, int decimals);

// Rewrites a number written with the given signs into the neutral form.
CString ANeutro(const CString& text, const CString& negativo, const CString& miles, const CString& decimal);

// The format the exports use, read from the environment once; tests replace it.
CFormatoNumero& FormatoUsuario();

}  // namespace nu
