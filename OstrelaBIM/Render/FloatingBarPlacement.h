#pragma once
// Where the floating tool bar was: "Settings" "FloatingBarPos" of the control's profile, ten
// comma-separated numbers (flags, show command, minimised and maximised positions, normal
// rectangle).
#include "Platform/Core/Geometry.h"
#include "Platform/Ui/WindowPlacement.h"

namespace kv {
class Profile;
}

// True, with the whole record (length 44), only when all ten numbers are there.
bool ReadFloatingBarPlacement(const kv::Profile& profile, WINDOWPLACEMENT& placement);
bool WriteFloatingBarPlacement(const kv::Profile& profile, const WINDOWPLACEMENT& placement);

// The stored normal rectangle moved to keep its top-left corner with the bar's present size; true
// only when that leaves the bar below the screen's top, more than half its width and at least half
// its height on a screen of that size.
bool FitFloatingBarPlacement(WINDOWPLACEMENT& placement, CSize barSize, CSize screen);
