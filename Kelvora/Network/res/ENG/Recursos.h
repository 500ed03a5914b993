#pragma once
// The network's English resources, which Kelvora-ENG joins with the shell's.
#include <span>

#include "Platform/Core/Module.h"

namespace eng {

// The budget configuration, its concept editor and the incidences window.
std::span<const kv::DialogEntry> DialogosRed();

}  // namespace eng
