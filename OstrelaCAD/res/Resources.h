#pragma once
// The library's built-in (Spanish) resources.
#include "Platform/Core/Module.h"

namespace cad {
kv::ResourceSet BuiltinResources();
}
