#pragma once
// Straight alpha to the premultiplied form the drawing surface blends: each colour byte of a pixel
// (blue, green, red, alpha) scaled by its alpha.
#include <cstddef>

#include "Platform/Core/Types.h"

namespace kv::gdi {

inline void PremultiplyAlpha(BYTE* bgra, std::size_t pixelCount) {
  for (BYTE* p = bgra; p != bgra + 4 * pixelCount; p += 4)
    for (int c = 0; c < 3; ++c) p[c] = BYTE(p[c] * p[3] / 255);
}

}  // namespace kv::gdi
