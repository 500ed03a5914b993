#pragma once
// The value types of data definitions ("Tipo") and what the record dialogs do with them: default
// texts, the check of a typed element and numbers shown and read in the user's units and format.
#include <vector>

#include "Platform/Core/String.h"

namespace xml {

enum class ValueType { Short, Long, Float, Double, Bool, Text };

// "int", "long", "float", "double", "bool"; anything else is text.
ValueType TypeOfTipo(const CString& tipo);
// What a record lacking a defined attribute receives: "0", "0.0" or empty.
CString DefaultValueText(const CString& tipo);
inline bool IsReal(ValueType type) { return type == ValueType::Float || type == ValueType::Double; }

// Bounds of a definition ("Min", "Max", base units); unbounded: the whole double range.
struct Bounds {
  double minimum;
  double maximum;
};
Bounds NoBounds();
// A bound truncated to an integer within [lowest, highest]; fallback when it is no number.
double IntegerBound(double bound, double lowest, double highest, double fallback);
// The value rounded to single precision; past the single range, the infinity of its sign.
double ToSingle(double value);

// The check of one typed element when editing ends; false with the message to show in error.
// Integers must lie in the bounds (limited to 32 bits); reals must be numbers in the user's format
// whose base value lies in the bounds within 1e-6 (single precision rounds first).
bool CheckElement(const CString& text, ValueType type, const Bounds& bounds, const CString& unit, CString& error);

// Texts split at a separator (every non-empty part; the whole text without a separator) and joined.
std::vector<CString> SplitAt(const CString& text, const CString& separator);
CString JoinNonEmpty(const std::vector<CString>& parts, const CString& separator);

// A base value shown in the variable's display unit with the decimals (format 3); without
// OstrelaUnd the number itself.
CString ShowReal(double value, const CString& unit, int decimals);

// An element of a separated value as shown, by the type table: integers read and written again,
// reals (held in the user's number format) shown in the display unit, texts as they are.
CString ShowElement(const CString& element, ValueType type, const CString& unit, int decimals);
// An element typed by the user to its canonical text; false for a real that is no number.
bool ParseElement(const CString& element, ValueType type, const CString& unit, int decimals, CString& canonical,
                  double* real = nullptr);

// A number of the user's format rewritten in the stored format (decimal point, no groups).
CString ToStoredNumber(const CString& text);

}  // namespace xml
