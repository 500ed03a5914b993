#pragma once
// The network's English resources, which Kelvora-ENG joins with the shell's.
#include <span>

#include "Platform/Core/Module.h"

namespace eng {

// The budget configuration, its concept editor and the incidences window, and their strings.
std::span<const kv::DialogEntry> DialogosRed();
std::span<const kv::StringEntry> CadenasRed();

}  // namespace eng
