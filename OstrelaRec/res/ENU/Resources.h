#pragma once
// The parts of OstrelaRec's English library.
#include <span>

#include "Platform/Core/Module.h"

namespace rec::enu {

std::span<const kv::DialogEntry> Dialogs();

}  // namespace rec::enu
