#pragma once
// The screen's size for drawings without a device to ask (a metafile made without a reference
// device). The window layer names its source when its toolkit starts; without a display a common
// 1920 x 1080 screen stands in.
#include "Platform/Core/Geometry.h"

namespace kv::gdi {

inline constexpr SIZE kScreenSizeWithoutDisplay{1920, 1080};

SIZE ScreenSize();
// Null: no display again.
void SetScreenSizeSource(SIZE (*source)());

}  // namespace kv::gdi
