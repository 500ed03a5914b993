#pragma once
// A BOOL of the program passed to a control as the automation boolean.
#include "Platform/Com/Variant.h"

inline CComVariant ArgumentoBool(BOOL value) { return CComVariant::Bool(value != 0); }
