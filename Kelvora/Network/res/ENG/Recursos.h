#pragma once
// The network's English resources, which Kelvora-ENG joins with the shell's.
#include <span>

#include "Platform/Core/Module.h"

namespace eng {

// The budget configuration, its item editor and the incidences window.
std::span<const kv::DialogEntry> DialogosRed();
// Every string of the network.
std::span<const kv::StringEntry> CadenasRed();

}  // namespace eng
