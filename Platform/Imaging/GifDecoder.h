#pragma once
// GIF pictures are decoded with giflib rather than the toolkit's own GIF decoder, which writes
// outside its buffers on some damaged files: pictures come inside drawings and projects.
#include <cstddef>
#include <memory>

#include "Platform/Imaging/ImageData.h"

namespace kv {

// Whether the bytes start as a GIF file does.
bool IsGif(const void* bytes, std::size_t size);

// The first picture of a GIF file at its own size: 24 bits, or 32 with alpha 0 on the pixels of
// its transparent colour. Null when the file is damaged or holds no picture.
std::unique_ptr<BTCImageData> DecodeGif(const void* bytes, std::size_t size);

}  // namespace kv
