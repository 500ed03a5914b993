#include "Platform/Imaging/TargaDecoder.h"

#include <algorithm>
#include <vector>

namespace kv {
namespace {

constexpr std::size_t kHeader = 18;

unsigned Word(const BYTE* at) { return unsigned(at[0]) | unsigned(at[1]) << 8; }

struct Colour {
  BYTE blue, green, red, alpha;
};

// One entry of the map: 15 and 16 bits are five bits a channel (the attribute bit ignored), 24 and
// 32 bits are blue, green, red (and alpha).
Colour Entry(const BYTE* at, unsigned bits) {
  if (bits >= 24) return {at[0], at[1], at[2], bits == 32 ? at[3] : BYTE(255)};
  const unsigned value = Word(at);
  auto five = [](unsigned channel) { return BYTE((channel & 0x1F) * 255 / 31); };
  return {five(value), five(value >> 5), five(value >> 10), 255};
}

// Reads the pixels' map indices in file order, raw or in run-length packets (which may run on
// from one row into the next); false when the bytes end first.
bool ReadIndices(const BYTE* data, std::size_t size, std::size_t indexBytes, bool runLength,
                 std::vector<unsigned>& indices) {
  std::size_t at = 0;
  auto index = [&](unsigned& value) {
    if (size - at < indexBytes) return false;
    value = indexBytes == 1 ? data[at] : Word(data + at);
    at += indexBytes;
    return true;
  };
  for (std::size_t done = 0; done < indices.size();) {
    std::size_t count = 1;
    bool repeated = false;
    if (runLength) {
      if (at >= size) return false;
      const BYTE packet = data[at++];
      count = std::min<std::size_t>((packet & 0x7F) + 1u, indices.size() - done);
      repeated = (packet & 0x80) != 0;
    }
    unsigned value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if ((i == 0 || !repeated) && !index(value)) return false;
      indices[done++] = value;
    }
  }
  return true;
}

}  // namespace

bool IsColourMappedTarga(const void* bytes, std::size_t size) {
  if (!bytes || size < kHeader) return false;
  const BYTE type = static_cast<const BYTE*>(bytes)[2];
  return type == 1 || type == 9;
}

std::unique_ptr<BTCImageData> DecodeColourMappedTarga(const void* bytes, std::size_t size) {
  if (!IsColourMappedTarga(bytes, size)) return nullptr;
  const auto* header = static_cast<const BYTE*>(bytes);
  const unsigned firstEntry = Word(header + 3), entries = Word(header + 5), entryBits = header[7];
  const unsigned width = Word(header + 12), height = Word(header + 14), indexBits = header[16];
  const bool runLength = header[2] == 9;
  if (header[1] != 1 || entries == 0 || width == 0 || height == 0) return nullptr;
  if (entryBits != 15 && entryBits != 16 && entryBits != 24 && entryBits != 32) return nullptr;
  if (indexBits != 8 && indexBits != 16) return nullptr;
  const std::size_t entryBytes = (entryBits + 7) / 8, indexBytes = indexBits / 8;
  const std::size_t mapAt = kHeader + header[0];
  if (mapAt > size || (size - mapAt) / entryBytes < entries) return nullptr;
  const std::size_t pixelsAt = mapAt + entries * entryBytes;
  // The picture is made only when the file can hold its pixels: byte for byte raw, and at the
  // longest runs (128 pixels in a packet of at least two bytes) run-length.
  const std::size_t pixels = std::size_t(width) * height;
  if (runLength ? pixels / 64 > size : pixels > (size - pixelsAt) / indexBytes) return nullptr;

  std::vector<Colour> map(entries);
  for (unsigned i = 0; i < entries; ++i) map[i] = Entry(header + mapAt + i * entryBytes, entryBits);
  std::vector<unsigned> indices(pixels);
  if (!ReadIndices(header + pixelsAt, size - pixelsAt, indexBytes, runLength, indices)) return nullptr;

  const bool alpha = entryBits == 32;
  auto data = std::make_unique<BTCImageData>();
  if (!data->Create(int(width), int(height), alpha ? 32 : 24)) return nullptr;
  const bool topDown = (header[17] & 0x20) != 0, rightToLeft = (header[17] & 0x10) != 0;
  const std::size_t step = alpha ? 4 : 3;
  for (std::size_t i = 0; i < pixels; ++i) {
    if (indices[i] < firstEntry || indices[i] - firstEntry >= entries) return nullptr;
    const Colour& c = map[indices[i] - firstEntry];
    const std::size_t fileRow = i / width, fileColumn = i % width;
    const std::size_t row = topDown ? fileRow : height - 1 - fileRow;
    const std::size_t column = rightToLeft ? width - 1 - fileColumn : fileColumn;
    BYTE* p = data->GetBits() + row * std::size_t(data->GetBytesPerLine()) + column * step;
    p[0] = c.blue, p[1] = c.green, p[2] = c.red;
    if (alpha) p[3] = c.alpha;
  }
  return data;
}

}  // namespace kv
