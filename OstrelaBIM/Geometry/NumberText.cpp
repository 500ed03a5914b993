/*
 * Both functions pass straight through to the number library, whose rules alone decide format and
 * parsing.
 */
#include "OstrelaBIM/Geometry/NumberText.h"

#include "OstrelaNum/OstrelaNum.h"

namespace geo {

CString FormatNumber(double value, int decimals, int mode) { return nuConvertFltToIntlStr(value, decimals, mode); }

double ParseNumber(const CString& text) { return nuConvertIntlStrToFlt(text.GetString()); }

}  // namespace geo
