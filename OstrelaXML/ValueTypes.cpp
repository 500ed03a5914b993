/*
 * Maps type names to value types and checks, shows and parses single elements of a record value.
 * Typed reals are turned into base units by UnitBaseValue before they are compared with bounds or
 * made canonical, and ShowReal goes the opposite way for display. Separated values are handled by
 * the callers, who split with SplitAt, treat each part alone and put the parts together with
 * JoinNonEmpty.
 */
#include "OstrelaXML/ValueTypes.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/UnitsLink.h"
#include "Platform/Ui/DataExchange.h"

namespace xml {
namespace {

constexpr double kTolerance = 1e-6;
constexpr LONG kNumberFormat = 3;
constexpr int kAllDecimals = 15;
constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 6;

struct TypeRow {
  const char* tipo;
  ValueType type;
  const char* defaultText;
};
constexpr TypeRow kTypes[] = {
    {"int", ValueType::Short, "0"},     {"long", ValueType::Long, "0"}, {"float", ValueType::Float, "0.0"},
    {"double", ValueType::Double, "0.0"}, {"bool", ValueType::Bool, "0"},
};

// Null for a name outside the table, which the two callers turn into the text type and an empty
// default.
const TypeRow* FindType(const CString& tipo) {
  for (const TypeRow& row : kTypes)
    if (tipo == row.tipo) return &row;
  return nullptr;
}

// The text read as an integer, saturating at the 64-bit range so a 32-bit check sees what was typed.
long long ReadInteger(const CString& text) { return std::strtoll(text, nullptr, 10); }

CString Format(const char* format, long long value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

ValueType TypeOfTipo(const CString& tipo) {
  const TypeRow* row = FindType(tipo);
  return row ? row->type : ValueType::Text;
}

CString DefaultValueText(const CString& tipo) {
  const TypeRow* row = FindType(tipo);
  return row ? row->defaultText : "";
}

Bounds NoBounds() { return Bounds{-DBL_MAX, DBL_MAX}; }

// The NaN test comes first because clamp would pass a NaN through and the caller's cast to an
// integer would be undefined. Truncation goes towards zero: 2.5 gives 2 and -2.5 gives -2.
double IntegerBound(double bound, double lowest, double highest, double fallback) {
  return std::isnan(bound) ? fallback : std::trunc(std::clamp(bound, lowest, highest));
}

// The range is tested before the cast, since converting a double outside float's range is
// undefined in C++. CheckElement then refuses the infinity even without bounds: 1e39 becomes
// infinite, which is above DBL_MAX.
double ToSingle(double value) {
  if (value > FLT_MAX) return HUGE_VAL;
  if (value < -FLT_MAX) return -HUGE_VAL;
  return double(float(value));
}

bool CheckElement(const CString& text, ValueType type, const Bounds& bounds, const CString& unit, CString& error) {
  if (type == ValueType::Short || type == ValueType::Long) {
    // A 16-bit line is held in 16 bits: a larger value would be kept as another number.
    const bool corto = type == ValueType::Short;
    const double lowest = corto ? SHRT_MIN : INT_MIN, highest = corto ? SHRT_MAX : INT_MAX;
    // Clamping first makes the cast fit. A "int" line without bounds gets -DBL_MAX and DBL_MAX,
    // which become -32768 and 32767, so a typed 40000 is refused.
    const long long low = (long long)IntegerBound(bounds.minimum, lowest, highest, lowest);
    const long long high = (long long)IntegerBound(bounds.maximum, lowest, highest, highest);
    const long long value = ReadInteger(text);
    if (value >= low && value <= high) return true;
    error = AfxFormatString2(AFX_IDP_PARSE_INT_RANGE, Format("%lld", low), Format("%lld", high));
    return false;
  }
  // Booleans and texts have no range and pass; error is left untouched on success.
  if (!IsReal(type)) return true;
  double value = 0;
  if (!nuValidateIntlStr(text) || !UnitBaseValue(text, unit, value)) {
    error = kv::LoadUiString(AFX_IDP_PARSE_REAL);
    return false;
  }
  // Rounding happens before the comparison, so the value tested is the one single precision can
  // hold. A typed 0.1 becomes about 0.1000000015, which the tolerance still accepts against a
  // maximum of 0.1.
  if (type == ValueType::Float) value = ToSingle(value);
  if (value >= bounds.minimum - kTolerance && value <= bounds.maximum + kTolerance) return true;
  const int digits = type == ValueType::Float ? kSingleDigits : kDoubleDigits;
  // Bounds are held in base units, so the message converts them to the unit the user types in.
  auto shown = [&](double bound) {
    CString number;
    number.Format("%.*g", digits, unit.IsEmpty() ? bound : UnitUserValue(bound, unit));
    return number;
  };
  error = AfxFormatString2(AFX_IDP_PARSE_REAL_RANGE, shown(bounds.minimum), shown(bounds.maximum));
  return false;
}

// With separator ";" the text "a;;b;" gives "a" and "b". An empty text gives no parts with a
// separator, but one empty part without.
std::vector<CString> SplitAt(const CString& text, const CString& separator) {
  std::vector<CString> parts;
  if (separator.IsEmpty()) {
    parts.push_back(text);
    return parts;
  }
  int start = 0;
  while (start <= text.GetLength()) {
    int at = text.Find(separator, start);
    // The end of the text counts as a last separator; start then moves past the length and ends
    // the loop, which needs the separator to be non-empty.
    if (at < 0) at = text.GetLength();
    if (at > start) parts.push_back(text.Mid(start, at - start));
    start = at + separator.GetLength();
  }
  return parts;
}

// Empty parts leave no gap, so positions are not kept: "a", "", "b" become "a;b".
CString JoinNonEmpty(const std::vector<CString>& parts, const CString& separator) {
  CString joined;
  for (const CString& part : parts) {
    if (part.IsEmpty()) continue;
    if (!joined.IsEmpty()) joined += separator;
    joined += part;
  }
  return joined;
}

CString ShowReal(double value, const CString& unit, int decimals) {
  CString text;
  if (UnitText(value, unit, 0, decimals, kNumberFormat, text)) return text;
  return nuConvertFltToIntlStr(value, decimals < 0 ? kAllDecimals : decimals, kNumberFormat);
}

CString ShowElement(const CString& element, ValueType type, const CString& unit, int decimals) {
  switch (type) {
    // The cast keeps the low 16 bits: 40000 would show as -25536.
    case ValueType::Short: return Format("%lld", (long long)short(xml::ReadInt(element)));
    case ValueType::Long: return Format("%lld", ReadInt(element));
    case ValueType::Float:
    case ValueType::Double: return ShowReal(nuConvertIntlStrToFlt(element), unit, decimals);
    case ValueType::Text: return element;
    case ValueType::Bool: break;
  }
  return CString();  // booleans have no element form
}

bool ParseElement(const CString& element, ValueType type, const CString& unit, int decimals, CString& canonical,
                  double* real) {
  switch (type) {
    case ValueType::Short: canonical = Format("%lld", (long long)short(xml::ReadInt(element))); return true;
    case ValueType::Long: canonical = Format("%lld", ReadInt(element)); return true;
    case ValueType::Float:
    case ValueType::Double: {
      double value = 0;
      // On failure neither canonical nor real has been written.
      if (!UnitBaseValue(element, unit, value)) return false;
      canonical = nuConvertFltToIntlStr(value, decimals < 0 ? kAllDecimals : decimals, kNumberFormat);
      // The caller gets the value before it was formatted to the given decimals, so it can be
      // finer than canonical.
      if (real) *real = value;
      return true;
    }
    case ValueType::Text: canonical = element; return true;
    case ValueType::Bool: break;
  }
  canonical.Empty();
  return true;
}

CString ToStoredNumber(const CString& text) {
  // nuChangeCharIntl edits its argument in place, so it works on a copy.
  CString stored = text;
  nuChangeCharIntl(stored, nuGetSNegativeSign(), nuGetSThousand(), nuGetSDecimal());
  return stored;
}

}  // namespace xml
