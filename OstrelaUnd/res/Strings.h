#pragma once
#include "Platform/Core/Module.h"

namespace und {

// The framework's prompts for a number and for a number in a range (%1, %2: the limits).
inline constexpr UINT AFX_IDP_PARSE_REAL = 0xF111;
inline constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 0xF113;

// The built-in Spanish string table.
kv::ResourceSet BuiltinResources();

}  // namespace und
