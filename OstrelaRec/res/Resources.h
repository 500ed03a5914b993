#pragma once
// OstrelaRec's built-in (Spanish) resources.
#include "OstrelaRec/res/Resource.h"
#include "Platform/Core/Module.h"

namespace rec {

const kv::ResourceSet& BuiltinResources();
std::span<const kv::DialogEntry> BuiltinDialogs();

}  // namespace rec
