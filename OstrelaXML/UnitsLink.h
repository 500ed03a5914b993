#pragma once
// OstrelaUnd's unit texts, reached by name: OstrelaUnd links against this library, so this one
// loads OstrelaUnd from its own folder at run time instead of linking back.
#include "Platform/Core/String.h"

namespace xml {

// The value in the variable's display unit as text, as cuCadena gives it; false when OstrelaUnd
// is not there.
bool UnitText(double value, const CString& variable, int withSymbol, int decimals, LONG format, CString& out);
// The text with the unit tags replaced, as cuReemplazarEtiqueta gives it; unchanged without OstrelaUnd.
CString ReplaceUnitTags(const CString& text);

}  // namespace xml
