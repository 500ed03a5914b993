#pragma once
// The picture stored with the model: the view's scene as a JPEG of at most 256 x 256 pixels,
// centred on the background colour, encoded in memory.
#include <vector>

#include "Platform/Core/Types.h"

class CIGView;

// No bytes when the scene cannot be drawn or encoded.
std::vector<BYTE> ModelPreviewJpeg(CIGView& view, COLORREF background);
