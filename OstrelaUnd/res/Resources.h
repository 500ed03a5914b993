#pragma once
// The built-in Spanish resources of OstrelaUnd.
#include "Platform/Core/Module.h"

namespace und {

inline constexpr UINT IDS_UNIDADES = 1002;    // the variables list's caption
inline constexpr UINT IDS_REFERENCIA = 1003;  // its column titles
inline constexpr UINT IDS_UNIDAD = 1004;

kv::ResourceSet BuiltinResources();

}  // namespace und
