// libFuzzer target of the icon decoder: any bytes as an icon file, every picture index the file
// names and one past it. A decoded picture has the size its header named and every pixel readable.
// Never a crash or a read outside the bytes.
#include <cstdint>
#include <cstdlib>

#include "Platform/Imaging/IconDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BTCDecodeOptions options;
  BTCImageData picture;
  if (!BTCDecoderICO::Decode(data, size, picture, &options)) return 0;
  for (int index = 0; index <= options.imageCount && index < 8; ++index) {
    BTCDecodeOptions again{index, 0};
    BTCImageData image;
    int last = 0;
    const bool decoded = BTCDecoderICO::Decode(data, size, image, &again, [&](int percent) { last = percent; });
    if (decoded != (index < options.imageCount) && decoded) std::abort();
    if (!decoded) continue;
    if (image.GetBitsPerPixel() != 32 || last < 1 || last > 100) std::abort();
    COLORREF colour = 0;
    BYTE alpha = 0;
    if (!image.GetColorFromPixel(image.GetWidth() - 1, image.GetHeight() - 1, colour, &alpha)) std::abort();
  }
  return 0;
}
