#pragma once
// Targa pictures are decoded here rather than by the toolkit, whose reader trusts the header: it
// makes the whole picture the header names before reading a pixel, looks colour-mapped pixels up
// without checking them against the map, and writes outside its picture on some damaged headers.
#include <cstddef>
#include <memory>

#include "Platform/Imaging/ImageData.h"

namespace kv {

// The picture of a Targa file: colour-mapped (8 or 16-bit pixels, 15 to 32-bit map entries),
// true-colour (15 to 32-bit pixels) or 8-bit grey, raw or run-length, in either row order and
// direction. 32 bits when its colours are 32-bit (their alpha kept), else 24. Null when the bytes
// are no such picture, the header or the map is damaged, a pixel names no entry of the map, or the
// file holds fewer pixels than its header names (checked before the picture is made).
std::unique_ptr<BTCImageData> DecodeTarga(const void* bytes, std::size_t size);

}  // namespace kv
