#include "Platform/Imaging/PcxDecoder.h"

#include <algorithm>
#include <vector>

#include "Platform/Imaging/ByteOrder.h"

namespace kv {
namespace {

constexpr std::size_t kHeader = 128;
constexpr std::size_t kPalette = 769;  // a 0x0C byte, then 256 red, green, blue triples
// A run takes two bytes for at most 63: the most bytes a file can unpack to, per byte it holds.
constexpr std::size_t kMostPerByte = 32;

// Unpacks the runs of data into out, runs going on from one scan line into the next; false when
// the data ends first.
bool Unpack(const BYTE* data, std::size_t size, std::vector<BYTE>& out) {
  std::size_t at = 0, done = 0;
  while (done < out.size()) {
    if (at >= size) return false;
    BYTE value = data[at++];
    std::size_t count = 1;
    if ((value & 0xC0) == 0xC0) {
      if (at >= size) return false;
      count = std::min<std::size_t>(value & 0x3Fu, out.size() - done);
      value = data[at++];
    }
    std::fill_n(out.begin() + std::ptrdiff_t(done), count, value);
    done += count;
  }
  return true;
}

}  // namespace

std::unique_ptr<BTCImageData> DecodePcx(const void* bytes, std::size_t size) {
  if (!bytes || size < kHeader) return nullptr;
  const auto* header = static_cast<const BYTE*>(bytes);
  if (header[0] != 0x0A || header[2] != 1 || header[3] != 8) return nullptr;
  const unsigned planes = header[65], bytesPerLine = LittleEndianWord(header + 66);
  const unsigned xMin = LittleEndianWord(header + 4), yMin = LittleEndianWord(header + 6);
  const unsigned xMax = LittleEndianWord(header + 8), yMax = LittleEndianWord(header + 10);
  if ((planes != 1 && planes != 3) || xMax < xMin || yMax < yMin) return nullptr;
  const std::size_t width = xMax - xMin + 1, height = yMax - yMin + 1;
  if (bytesPerLine < width) return nullptr;
  const bool paletted = planes == 1;
  if (paletted && (size < kHeader + kPalette || header[size - kPalette] != 0x0C)) return nullptr;
  const std::size_t dataSize = size - kHeader - (paletted ? kPalette : 0);
  const std::size_t lineBytes = std::size_t(planes) * bytesPerLine;
  if (height * lineBytes / kMostPerByte > dataSize) return nullptr;

  std::vector<BYTE> lines(height * lineBytes);
  if (!Unpack(header + kHeader, dataSize, lines)) return nullptr;
  auto data = std::make_unique<BTCImageData>();
  if (!data->Create(int(width), int(height), 24)) return nullptr;
  // A file of three planes may be shorter than a palette: it is looked for only where it is read.
  const BYTE* palette = paletted ? header + size - kPalette + 1 : nullptr;
  for (std::size_t y = 0; y < height; ++y) {
    const BYTE* line = lines.data() + y * lineBytes;
    BYTE* p = data->GetBits() + y * std::size_t(data->GetBytesPerLine());
    for (std::size_t x = 0; x < width; ++x, p += 3) {
      if (paletted) {
        const BYTE* colour = palette + 3 * std::size_t(line[x]);
        p[0] = colour[2], p[1] = colour[1], p[2] = colour[0];
      } else {
        p[0] = line[2 * bytesPerLine + x], p[1] = line[bytesPerLine + x], p[2] = line[x];
      }
    }
  }
  return data;
}

}  // namespace kv
