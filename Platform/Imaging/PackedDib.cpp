/*
 * Checks the headers of device-independent bitmaps and puts a bitmap file header before them. Both
 * kinds of input go through ReadDibLayout, which works from the header alone and signals refusal
 * with a rowsOffset of 0, tested before the sizes are used. Packed input is also measured against
 * its byte count; for separate rows the caller must supply as many bytes as the header announces.
 */
#include "Platform/Imaging/PackedDib.h"

#include <cstring>

namespace kv {
namespace {

constexpr DWORD kInfoHeader = 40, kV5Header = 124;
constexpr DWORD kNoCompression = 0, kBitFields = 3;
constexpr std::uint64_t kBitFieldMasks = 12;  // three 32-bit masks after a 40-byte header
constexpr std::int64_t kLargestSide = 1 << 16;
constexpr std::size_t kFileHeader = 14;  // "BM", the file size, two reserved words, the rows' offset

std::vector<BYTE> WithFileHeader(std::uint64_t rowsOffset, std::size_t size) {
  // The file size field has 32 bits, so a larger total gives an empty result.
  if (size > UINT32_MAX - kFileHeader) return {};
  std::vector<BYTE> file(kFileHeader + size);
  // The rows' offset counts from the start of the file: a 40-byte header with 256 colours gives 14
  // + 40 + 1024 = 1078.
  const auto total = std::uint32_t(file.size()), rows = std::uint32_t(kFileHeader + rowsOffset);
  file[0] = 'B', file[1] = 'M';
  std::memcpy(&file[2], &total, 4);
  std::memcpy(&file[10], &rows, 4);
  return file;
}

}  // namespace

DibLayout ReadDibLayout(const BITMAPINFOHEADER& h) {
  // Widened to 64 bits so that negating the height below cannot overflow.
  const std::int64_t width = h.biWidth, height = h.biHeight;
  const WORD bits = h.biBitCount;
  if (h.biSize < kInfoHeader || h.biSize > kV5Header || h.biPlanes != 1) return {};
  if (width <= 0 || width > kLargestSide || height == 0 || height > kLargestSide || height < -kLargestSide) return {};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return {};
  if (h.biCompression != kNoCompression && !(h.biCompression == kBitFields && (bits == 16 || bits == 32))) return {};
  const std::uint64_t mostColours = bits <= 8 ? (1u << bits) : 0;
  if (bits <= 8 && h.biClrUsed > mostColours) return {};
  // A colour count of 0 means the full table up to 8 bits, so 1024 bytes at 8 bits; at higher
  // depths it means no table.
  const std::uint64_t table = bits <= 8 ? 4 * (h.biClrUsed ? h.biClrUsed : mostColours) : 4ull * h.biClrUsed;
  // Longer headers hold the masks within themselves.
  const std::uint64_t masks = h.biCompression == kBitFields && h.biSize == kInfoHeader ? kBitFieldMasks : 0;
  // Rounds up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, so 16 bytes.
  const std::uint64_t row = ((std::uint64_t(width) * bits + 31) / 32) * 4;
  const std::uint64_t rows = std::uint64_t(height < 0 ? -height : height);
  return {h.biSize + masks + table, row * rows};
}

namespace {
// The layout of a packed bitmap whose header, table and rows lie within the bytes; else none.
DibLayout PackedLayout(const BYTE* data, std::size_t size) {
  if (!data || size < kInfoHeader) return {};
  BITMAPINFOHEADER header;
  // Copied out because the bytes may not be aligned for the struct.
  std::memcpy(&header, data, sizeof header);
  if (header.biSize > size) return {};
  const DibLayout layout = ReadDibLayout(header);
  // Bytes beyond the rows are accepted.
  return layout.rowsOffset && layout.rowsOffset + layout.rowsSize <= size ? layout : DibLayout{};
}
}  // namespace

bool IsValidPackedDib(const BYTE* data, std::size_t size) { return PackedLayout(data, size).rowsOffset != 0; }

std::vector<BYTE> BitmapFileOfPackedDib(const BYTE* data, std::size_t size) {
  const DibLayout layout = PackedLayout(data, size);
  if (!layout.rowsOffset) return {};
  std::vector<BYTE> file = WithFileHeader(layout.rowsOffset, size);
  if (!file.empty()) std::memcpy(&file[kFileHeader], data, size);
  return file;
}

std::vector<BYTE> BitmapFileOfDib(const BITMAPINFO& info, const void* rows) {
  const DibLayout layout = ReadDibLayout(info.bmiHeader);
  if (!layout.rowsOffset || !rows || layout.rowsOffset + layout.rowsSize > UINT32_MAX) return {};
  std::vector<BYTE> file = WithFileHeader(layout.rowsOffset, std::size_t(layout.rowsOffset + layout.rowsSize));
  if (file.empty()) return file;
  // Reads past the one declared colour, so the masks and table must follow the header directly in
  // memory.
  std::memcpy(&file[kFileHeader], &info, std::size_t(layout.rowsOffset));
  std::memcpy(&file[kFileHeader + layout.rowsOffset], rows, std::size_t(layout.rowsSize));
  return file;
}

}  // namespace kv
