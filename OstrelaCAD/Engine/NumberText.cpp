/*
 * Formats numbers for display by passing value, decimals and mode unchanged to OstrelaNum.
 */
#include "OstrelaCAD/Engine/NumberText.h"

#include "OstrelaNum/OstrelaNum.h"

namespace cad {
CString TextoNumero(double value, int decimals, int mode) { return nuConvertFltToIntlStr(value, decimals, mode); }
}  // namespace cad
