#pragma once
// Number texts shown to users, in the user's number format (the family's number library). Every
// number text of the kernel goes through these two functions.
#include "Platform/Core/String.h"

namespace geo {
// The value with the given number of decimals in the given display mode.
CString FormatNumber(double value, int decimals, int mode);
// A number text written by FormatNumber back to its value.
double ParseNumber(const CString& text);
}  // namespace geo
