#pragma once
// BTCDecoderICO: Windows icon files (bitmap entries) decoded by the kit itself, with the mask
// turned into transparency. Every count, offset and size is checked against the bytes first, so a
// damaged file gives no picture, never a read outside it.
#include <cstddef>
#include <functional>

#include "Platform/Imaging/ImageData.h"

// What a caller asks of a decode and what the decoder tells back.
struct BTCDecodeOptions {
  int imageIndex = 0;  // in: which picture of the file
  int imageCount = 0;  // out: how many the file holds
};

class BTCDecoderICO {
 public:
  static const char* GetFormatName() { return "ICO"; }
  static const char* GetFormatDescription() { return "Windows Icon"; }
  static const char* GetFileExtensions() { return "ico"; }

  // 0 when the bytes start as an icon file (reserved 0, type 1), 1 otherwise.
  static int Recognize(const void* bytes, std::size_t size);

  // The picture `options->imageIndex` (the first without options) as 32 bits, transparent where
  // its mask is set; its count goes to `options->imageCount`. The progress callback gets the
  // percentage done after each row. False, `data` untouched, for a damaged file, an index out of
  // range or an entry stored as PNG (the PNG codec reads those).
  static bool Decode(const void* bytes, std::size_t size, BTCImageData& data, BTCDecodeOptions* options = nullptr,
                     const std::function<void(int)>& progress = {});
};
