#pragma once
// A picture as the pixels an image list takes (0xAARRGGBB) at the list's size: pixels of the window
// colour are left transparent, so the list's own background shows through them.
#include <vector>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/Types.h"

class BTCImageData;

// A transparent picture when there is none.
std::vector<DWORD> ListPixels(const BTCImageData* picture, CSize size);
