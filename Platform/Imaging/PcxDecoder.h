#pragma once
// PC Paintbrush pictures are decoded here rather than by the toolkit, whose reader makes the
// picture its header names before reading it and writes outside its buffers on damaged files.
#include <cstddef>
#include <memory>

#include "Platform/Imaging/ImageData.h"

namespace kv {

// The picture of a run-length PC Paintbrush file of 256 colours (one plane of 8 bits, its palette
// at the end of the file) or of true colour (three planes of 8 bits), 24 bits. Null when the bytes
// are no such picture, the header is damaged, or the file holds fewer pixels than its header names
// (checked before the picture is made).
std::unique_ptr<BTCImageData> DecodePcx(const void* bytes, std::size_t size);

}  // namespace kv
