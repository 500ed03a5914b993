#pragma once
// The warning sound of a refused key or action: the display's bell while the toolkit runs.
#include "Platform/Core/Types.h"

void MessageBeep(UINT type);

namespace kv {
// How many beeps the process has made (tests ask whether a key was refused).
int BeepCount();
}  // namespace kv
