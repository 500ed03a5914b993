/*
 * Turns one bitmap entry of a Windows icon file into a 32-bit picture. Decode first lets Recognize
 * check the file header, then follows the chosen directory entry to its bitmap and measures
 * palette, colour rows and mask against the bytes left before it creates the picture. The pixel
 * loop then relies on those checks and tests no source bounds itself. The result is built in a
 * local picture that is moved to the caller as the last step.
 */
#include "Platform/Imaging/IconDecoder.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "Platform/Imaging/ByteOrder.h"

namespace {

constexpr std::size_t kHeader = 6, kEntry = 16, kInfoHeader = 40;
// Icons are at most 256 pixels a side; a few times that leaves room for odd files, no more.
constexpr std::int64_t kLargestSide = 4096;

// Rows are padded to whole 32-bit units: 33 pixels of 1 bit take 8 bytes, 10 pixels of 24 bits
// take 32.
std::size_t RowBytes(std::int64_t width, int bitsPerPixel) {
  return std::size_t((width * bitsPerPixel + 31) / 32 * 4);
}

}  // namespace

int BTCDecoderICO::Recognize(const void* bytes, std::size_t size) {
  const auto* at = static_cast<const BYTE*>(bytes);
  return at && size >= kHeader && kv::LittleEndianWord(at) == 0 && kv::LittleEndianWord(at + 2) == 1 ? 0 : 1;
}

bool BTCDecoderICO::Decode(const void* bytes, std::size_t size, BTCImageData& data, BTCDecodeOptions* options,
                           const std::function<void(int)>& progress) {
  if (Recognize(bytes, size) != 0) return false;
  const auto* file = static_cast<const BYTE*>(bytes);
  const std::size_t count = kv::LittleEndianWord(file + 4);
  // Recognize has made sure of size >= kHeader, so the subtraction cannot wrap.
  if (count == 0 || size - kHeader < count * kEntry) return false;
  const int index = options ? options->imageIndex : 0;
  // Stored before the index is checked, so a caller with an index out of range still learns the
  // count.
  if (options) options->imageCount = int(count);
  if (index < 0 || std::size_t(index) >= count) return false;

  const std::size_t offset = kv::LittleEndianDword(file + kHeader + std::size_t(index) * kEntry + 12);
  // The order matters: size - offset would wrap if offset were larger.
  if (offset > size || size - offset < kInfoHeader) return false;
  const BYTE* info = file + offset;
  const std::size_t infoSize = kv::LittleEndianDword(info);
  const std::int64_t width = std::int32_t(kv::LittleEndianDword(info + 4));
  const std::int64_t height = std::int32_t(kv::LittleEndianDword(info + 8)) / 2;  // colour and mask together
  const int bits = int(kv::LittleEndianWord(info + 14));
  const std::size_t used = kv::LittleEndianDword(info + 32);
  if (infoSize < kInfoHeader || infoSize > size - offset) return false;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  // A colour count of zero or beyond the bit depth means a full table: at 4 bits, 0 gives 16
  // entries and 10 gives 10.
  const std::size_t paletteSize = bits > 8 ? 0 : used != 0 && used < (1u << bits) ? used : 1u << bits;

  // Colour table, colour rows and mask rows (each with its own stride), all inside the file.
  const std::size_t colourStride = RowBytes(width, bits), maskStride = RowBytes(width, 1);
  const std::size_t rows = std::size_t(height);
  std::size_t left = size - offset - infoSize;
  if (left < paletteSize * 4) return false;
  const BYTE* palette = info + infoSize;
  left -= paletteSize * 4;
  // Dividing avoids a product of sizes taken from the file.
  if (left / colourStride < rows) return false;
  const BYTE* colours = palette + paletteSize * 4;
  left -= colourStride * rows;
  // A 32-bit picture carries its own alpha and may come without a mask.
  const BYTE* mask = left / maskStride >= rows ? colours + colourStride * rows : nullptr;
  if (!mask && bits != 32) return false;

  BTCImageData picture;
  if (!picture.Create(int(width), int(height), 32)) return false;
  // A 32-bit picture whose alpha bytes are all zero counts as having no alpha; it is drawn opaque
  // and the mask, if present, decides.
  bool anyAlpha = false;
  if (bits == 32)
    for (std::size_t i = 3; i < colourStride * rows && !anyAlpha; i += 4) anyAlpha = colours[i] != 0;
  const std::size_t stride = std::size_t(picture.GetBytesPerLine());
  for (std::size_t i = 0; i < rows; ++i) {
    const BYTE* source = colours + i * colourStride;  // the file is bottom-up
    const BYTE* maskRow = mask ? mask + i * maskStride : nullptr;
    BYTE* target = picture.GetBits() + (rows - 1 - i) * stride;
    for (std::size_t x = 0; x < std::size_t(width); ++x, target += 4) {
      BYTE alpha = 255;
      if (bits == 32) {
        std::memcpy(target, source + 4 * x, 4);
        if (anyAlpha) alpha = target[3];
      } else if (bits == 24) {
        std::memcpy(target, source + 3 * x, 3);
      } else {
        // Pixels are packed from the high bits down: at 4 bits, pixel 0 is shifted by 4 and pixel
        // 1 by 0.
        const std::size_t shift = 8 - bits - (x * bits) % 8;
        const std::size_t entry = (source[x * bits / 8] >> shift) & ((1u << bits) - 1);
        // A shortened table may lack the entry; nothing is then read past it.
        if (entry < paletteSize) std::memcpy(target, palette + 4 * entry, 3);
      }
      if (maskRow && !anyAlpha && (maskRow[x / 8] >> (7 - x % 8) & 1)) alpha = 0;
      target[3] = alpha;
    }
    if (progress) progress(int(100.0 / double(rows) * double(i)) + 1);
  }
  data = std::move(picture);
  return true;
}
