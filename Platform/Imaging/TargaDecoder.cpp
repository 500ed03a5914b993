#include "Platform/Imaging/TargaDecoder.h"

#include <algorithm>
#include <vector>

#include "Platform/Imaging/ByteOrder.h"

namespace kv {
namespace {

constexpr std::size_t kHeader = 18;
enum Kind { kMapped = 1, kTrueColour = 2, kGrey = 3 };

struct Colour {
  BYTE blue, green, red, alpha;
};

bool IsColourSize(unsigned bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

// A colour of a map entry or a true-colour pixel: 15 and 16 bits are five bits a channel (the
// attribute bit ignored), 24 and 32 bits are blue, green, red (and alpha).
Colour ColourAt(const BYTE* at, unsigned bits) {
  if (bits >= 24) return {at[0], at[1], at[2], bits == 32 ? at[3] : BYTE(255)};
  const unsigned value = LittleEndianWord(at);
  auto five = [](unsigned channel) { return BYTE((channel & 0x1F) * 255 / 31); };
  return {five(value), five(value >> 5), five(value >> 10), 255};
}

// Unpacks the run-length packets of the pixels (which may run on from one row into the next),
// each pixel at `pixelBytes` bytes; false when the bytes end first.
bool UnpackRuns(const BYTE* data, std::size_t size, std::size_t pixelBytes, std::vector<BYTE>& pixels) {
  std::size_t at = 0;
  for (std::size_t done = 0; done < pixels.size();) {
    if (at >= size) return false;
    const BYTE packet = data[at++];
    const std::size_t count = std::min<std::size_t>((packet & 0x7Fu) + 1u, (pixels.size() - done) / pixelBytes);
    const bool repeated = (packet & 0x80) != 0;
    const std::size_t bytes = repeated ? pixelBytes : count * pixelBytes;
    if (size - at < bytes) return false;
    for (std::size_t i = 0; i < count; ++i, done += pixelBytes)
      std::copy_n(data + at + (repeated ? 0 : i * pixelBytes), pixelBytes, pixels.begin() + std::ptrdiff_t(done));
    at += bytes;
  }
  return true;
}

// Alpha 255 on every pixel of a 32-bit picture whose alpha is 0 everywhere.
void MakeOpaqueWhenAllClear(BTCImageData& data) {
  const std::size_t line = std::size_t(data.GetBytesPerLine()), width = std::size_t(data.GetWidth());
  BYTE* bits = data.GetBits();
  auto alphaOf = [&](std::size_t row, std::size_t column) -> BYTE& { return bits[row * line + 4 * column + 3]; };
  for (std::size_t row = 0; row < std::size_t(data.GetHeight()); ++row)
    for (std::size_t column = 0; column < width; ++column)
      if (alphaOf(row, column) != 0) return;
  for (std::size_t row = 0; row < std::size_t(data.GetHeight()); ++row)
    for (std::size_t column = 0; column < width; ++column) alphaOf(row, column) = 255;
}

}  // namespace

std::unique_ptr<BTCImageData> DecodeTarga(const void* bytes, std::size_t size) {
  if (!bytes || size < kHeader) return nullptr;
  const auto* header = static_cast<const BYTE*>(bytes);
  const unsigned type = header[2], kind = type & 7u;
  if (type != kind && type != kind + 8) return nullptr;
  const bool runLength = type >= 8, hasMap = header[1] == 1;
  const unsigned firstEntry = LittleEndianWord(header + 3), entries = LittleEndianWord(header + 5);
  const unsigned width = LittleEndianWord(header + 12), height = LittleEndianWord(header + 14);
  const unsigned entryBits = header[7], pixelBits = header[16];
  if (header[1] > 1 || width == 0 || height == 0) return nullptr;
  switch (kind) {
    case kMapped:
      if (!hasMap || entries == 0 || !IsColourSize(entryBits) || (pixelBits != 8 && pixelBits != 16)) return nullptr;
      break;
    case kTrueColour:
      if (!IsColourSize(pixelBits)) return nullptr;
      break;
    case kGrey:
      if (pixelBits != 8) return nullptr;
      break;
    default: return nullptr;
  }
  // A map that a true-colour or grey picture carries is passed over.
  const std::size_t entryBytes = hasMap ? (entryBits + 7) / 8 : 0, pixelBytes = (pixelBits + 7) / 8;
  const std::size_t mapAt = kHeader + header[0];
  if (mapAt > size || (hasMap && (size - mapAt) / std::max<std::size_t>(entryBytes, 1) < entries)) return nullptr;
  const std::size_t pixelsAt = mapAt + (hasMap ? entries * entryBytes : 0);
  // The picture is made only when the file can hold its pixels: byte for byte raw, and at the
  // longest runs (128 pixels in a packet of at least two bytes) run-length.
  const std::size_t count = std::size_t(width) * height;
  if (runLength ? count / 64 > size : count > (size - pixelsAt) / pixelBytes) return nullptr;

  std::vector<Colour> map;
  if (kind == kMapped)
    for (unsigned i = 0; i < entries; ++i) map.push_back(ColourAt(header + mapAt + i * entryBytes, entryBits));
  // Raw pixels are read where they lie; runs are unpacked first.
  std::vector<BYTE> unpacked;
  const BYTE* pixels = header + pixelsAt;
  if (runLength) {
    unpacked.resize(count * pixelBytes);
    if (!UnpackRuns(pixels, size - pixelsAt, pixelBytes, unpacked)) return nullptr;
    pixels = unpacked.data();
  }

  const bool alpha = (kind == kMapped ? entryBits : pixelBits) == 32;
  auto data = std::make_unique<BTCImageData>();
  if (!data->Create(int(width), int(height), alpha ? 32 : 24)) return nullptr;
  const bool topDown = (header[17] & 0x20) != 0, rightToLeft = (header[17] & 0x10) != 0;
  const std::size_t step = alpha ? 4 : 3;
  for (std::size_t i = 0; i < count; ++i) {
    const BYTE* pixel = pixels + i * pixelBytes;
    Colour c;
    if (kind == kMapped) {
      const unsigned index = pixelBytes == 1 ? pixel[0] : LittleEndianWord(pixel);
      if (index < firstEntry || index - firstEntry >= entries) return nullptr;
      c = map[index - firstEntry];
    } else {
      c = kind == kGrey ? Colour{pixel[0], pixel[0], pixel[0], 255} : ColourAt(pixel, pixelBits);
    }
    const std::size_t fileRow = i / width, fileColumn = i % width;
    const std::size_t row = topDown ? fileRow : height - 1 - fileRow;
    const std::size_t column = rightToLeft ? width - 1 - fileColumn : fileColumn;
    BYTE* p = data->GetBits() + row * std::size_t(data->GetBytesPerLine()) + column * step;
    p[0] = c.blue, p[1] = c.green, p[2] = c.red;
    if (alpha) p[3] = c.alpha;
  }
  // A descriptor that names no alpha bits leaves the fourth byte to the writer: when it left it 0
  // everywhere, the picture is opaque rather than wholly transparent.
  if (alpha && (header[17] & 0x0F) == 0) MakeOpaqueWhenAllClear(*data);
  return data;
}

}  // namespace kv
