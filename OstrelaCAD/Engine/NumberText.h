#pragma once
// Numbers shown to the user, in the user's number format.
#include "Platform/Core/String.h"

namespace cad {
// value with the given decimals; mode 2 uses the user's decimal separator, 3 adds thousands groups.
CString TextoNumero(double value, int decimals, int mode);
}
