#pragma once
// Where the picture of the drag under way (CImageList::BeginDrag) is shown, and what it shows, for
// those who check it.
#include <string>

#include "Platform/Core/Geometry.h"

namespace kv {

// The picture's place in screen coordinates; false while none is shown.
bool GetDragImageRect(CRect& screen);
// The picture as the screen shows it, into a PNG file; false while none is shown.
bool CaptureDragImage(const std::string& pngPath);

}  // namespace kv
