#pragma once
// Pictures made ready for glDrawPixels (tool cursors and markers drawn at 3D points), and the
// text conversion the graphics-tools panel's command table needs.
#include <memory>
#include <string>

#include "Platform/Core/Types.h"
#include "Platform/Ui/Icon.h"

class CBitmap;

// The icon's pixels as blue, green, red, alpha bytes, rows bottom-up; false for an empty icon.
bool IconToPixels(HICON icon, int& width, int& height, std::unique_ptr<DWORD[]>& pixels);
// The icon at the index of the current module's strip of square icons (bitmap resource
// "res/images/<resource>.png"), black taken as transparent; false when there is none.
bool BitmapToPixels(UINT resource, int index, int& width, int& height, std::unique_ptr<DWORD[]>& pixels);
// A new bitmap of the same size and depth holding the picture mirrored left-right, or top-bottom;
// null for an empty bitmap.
std::unique_ptr<CBitmap> MirrorBitmap(const CBitmap& bitmap, bool leftRight);
// A text of the system's code page in UTF-8.
std::string ToUtf8(const char* text);
