#pragma once
// Number texts shown to users. They belong to the family's number library; every text of this
// kernel goes through these two functions, so switching library changes one file.
#include "Platform/Core/String.h"

namespace geo {
// The value with the given number of decimals in the given display mode.
CString FormatNumber(double value, int decimals, int mode);
// A number text written by FormatNumber back to its value.
double ParseNumber(const CString& text);
}  // namespace geo
