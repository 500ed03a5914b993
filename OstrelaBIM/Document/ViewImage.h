#pragma once
// The picture of a view that a copy puts on the clipboard as a device-independent bitmap.
#include <span>
#include <vector>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/Types.h"

// The part of the client area that is copied: all of it, or inside a 2-pixel border when the
// window has no client edge of its own; its width rounded down to a multiple of 4.
RECT ViewImageArea(int clientWidth, int clientHeight, bool hasClientEdge);
// The clipboard block of a picture: a 40-byte header (24 bits, rows bottom to top, no
// compression) and the blue, green, red rows as given, bottom row first. The width must be a
// multiple of 4 so that rows need no padding.
std::vector<BYTE> MakeViewImageBlock(int width, int height, std::span<const BYTE> bgrRows);
