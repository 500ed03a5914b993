#pragma once
// OstrelaUnd's unit texts, reached by name: OstrelaUnd links against this library, so this one
// loads OstrelaUnd from its own folder at run time instead of linking back.
#include "Platform/Core/String.h"

namespace xml {

// The value in the variable's display unit as text, as cuCadena gives it; false when OstrelaUnd
// is not there.
bool UnitText(double value, const CString& variable, int withSymbol, int decimals, LONG format, CString& out);
// A text typed in the variable's display unit as a base value, as cuValorBase gives it (report 1);
// without OstrelaUnd the number as typed. False for text that is no number.
bool UnitBaseValue(const CString& text, const CString& variable, double& value);
// A base value in the variable's display unit, as cuUsuario gives it; unchanged without OstrelaUnd.
double UnitUserValue(double value, const CString& variable);
// The text with the unit tags replaced, as cuReemplazarEtiqueta gives it; unchanged without OstrelaUnd.
CString ReplaceUnitTags(const CString& text);

}  // namespace xml
