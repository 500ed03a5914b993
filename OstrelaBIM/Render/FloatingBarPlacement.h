#pragma once
// Where the floating tool bar was: "Settings" "FloatingBarPos" of the control's profile, ten
// comma-separated numbers (flags, show command, minimised and maximised positions, normal
// rectangle).
#include "Platform/Ui/WindowPlacement.h"

namespace kv {
class Profile;
}

// True, with the whole record (length 44), only when all ten numbers are there.
bool ReadFloatingBarPlacement(const kv::Profile& profile, WINDOWPLACEMENT& placement);
bool WriteFloatingBarPlacement(const kv::Profile& profile, const WINDOWPLACEMENT& placement);
