#pragma once
// Colour-mapped Targa pictures are decoded here rather than by the toolkit, whose reader looks
// their pixels up without checking them against the colour map (or its presence).
#include <cstddef>
#include <memory>

#include "Platform/Imaging/ImageData.h"

namespace kv {

// Whether a Targa header (at least 18 bytes) names a colour-mapped picture, raw or run-length.
bool IsColourMappedTarga(const void* bytes, std::size_t size);

// The picture: 32 bits when its map holds 32-bit entries (their alpha kept), else 24. Null when the
// header, the map or a pixel is damaged, a pixel names no entry of the map, or the file holds
// fewer pixels than its header names.
std::unique_ptr<BTCImageData> DecodeColourMappedTarga(const void* bytes, std::size_t size);

}  // namespace kv
