#pragma once
#include "Platform/Core/Module.h"

namespace xml {
// The built-in Spanish string table.
kv::ResourceSet BuiltinResources();
}  // namespace xml
