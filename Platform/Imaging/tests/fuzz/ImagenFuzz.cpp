// libFuzzer target of the picture codecs: any bytes as a picture in memory (PNG, JPEG, BMP, TIFF,
// GIF, and what else the decoders know). A picture that loads is converted between depths, turned,
// resized, its pixels read, and encoded again in every codec, which must load back with its size.
// Never a crash or a read outside the picture. Seeded with tests/fuzz/imagenes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Platform/Imaging/ImageData.h"

// wxWidgets' GIF decoder (3.2) keeps the palette and a byte of a frame with no width or height when
// it refuses the file: the toolkit's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:wxGIFDecoder::LoadGIF\n"; }

// A few bytes may rightly describe a picture of billions of pixels: the toolkit's decoders ask for
// such blocks with malloc, and are refused here as on a machine without the memory. Our own pixel
// data stops at a gigabyte, which stays allowed.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:max_allocation_size_mb=1100"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)BTCImageObject::GetCodecIdFromContents(data, size);
  BTCImageObject picture;
  if (!picture.LoadFromMemory(data, size)) return 0;
  BTCImageData& image = *picture.GetObjectDataPtr();
  // Large pictures are real but slow the search; their paths are the small ones'. Sides beyond
  // 4096 are left out too: the toolkit's BMP and JPEG codecs refuse sides beyond 32767 and 65500.
  if (std::int64_t(image.GetWidth()) * image.GetHeight() > 512 * 512 || image.GetWidth() > 4096 || image.GetHeight() > 4096)
    return 0;
  COLORREF colour = 0;
  BYTE alpha = 0;
  image.GetColorFromPixel(image.GetWidth() - 1, image.GetHeight() - 1, colour, &alpha);
  image.GetColorFromPixel(image.GetWidth(), 0, colour, &alpha);
  (void)image.HasTransparency();
  for (int codec : {BTCODEC_PNG, BTCODEC_JPEG, BTCODEC_BMP, BTCODEC_TIFF, BTCODEC_GIF}) {
    std::vector<BYTE> bytes;
    if (!picture.SaveToMemory(bytes, codec, 50)) continue;
    BTCImageObject again;
    if (!again.LoadFromMemory(bytes.data(), bytes.size()) || again.GetObjectDataPtr()->GetWidth() != image.GetWidth() ||
        again.GetObjectDataPtr()->GetHeight() != image.GetHeight())
      std::abort();
  }
  image.ConvertTo(8);
  image.ConvertTo(32);
  image.Rotate90(1);
  image.Rotate(33.0, 0xFFFFFF);
  image.Resize(std::max(1, image.GetWidth() / 3), std::max(1, image.GetHeight() / 2));
  image.AdjustGamma(0.5, 1.0, 2.0);
  image.AdjustBrightness(-40);
  return 0;
}
