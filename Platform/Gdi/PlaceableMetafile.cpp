/*
 * Puts ten little-endian words and their XOR checksum ahead of a metafile's bytes; the file
 * variant runs that same in-memory step between reading and writing, so a rejected metafile is
 * never written back.
 */
#include "Platform/Gdi/PlaceableMetafile.h"

#include <cstring>

#include "Platform/Core/Shell.h"

namespace kv::gdi {
namespace {

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr WORD kUnitsPerInch = 1440;
constexpr std::size_t kMetafileHeader = 18;
constexpr std::size_t kSizeField = 6;  // the metafile's size in 16-bit words
constexpr std::size_t kCheckedWords = 10;

void PutWord(std::vector<BYTE>& out, WORD value) {
  out.push_back(BYTE(value & 0xFF));
  out.push_back(BYTE(value >> 8));
}

}  // namespace

bool AddPlaceableHeader(std::vector<BYTE>& metafile, const CRect& bounds, WORD handle) {
  if (metafile.size() < kMetafileHeader) return false;
  DWORD words = 0;
  std::memcpy(&words, metafile.data() + kSizeField, sizeof words);
  // The field counts 16-bit words, so 18 bytes need the value 9 and an odd length never matches.
  if (std::size_t(words) * 2 != metafile.size()) return false;
  std::vector<BYTE> header;
  PutWord(header, WORD(kPlaceableKey & 0xFFFF));
  PutWord(header, WORD(kPlaceableKey >> 16));
  PutWord(header, handle);
  // Negative coordinates keep their low 16 bits: -100 is stored as 0xFF9C.
  PutWord(header, WORD(bounds.left));
  PutWord(header, WORD(bounds.top));
  PutWord(header, WORD(bounds.right));
  PutWord(header, WORD(bounds.bottom));
  PutWord(header, kUnitsPerInch);
  PutWord(header, 0);  // reserved
  PutWord(header, 0);
  WORD checksum = 0;
  // Runs once all ten words are in place; with zero bounds and handle, 0xCDD7 ^ 0x9AC6 ^ 0x05A0
  // gives 0x52B1.
  for (std::size_t i = 0; i < kCheckedWords; ++i) checksum ^= WORD(header[2 * i] | header[2 * i + 1] << 8);
  PutWord(header, checksum);
  metafile.insert(metafile.begin(), header.begin(), header.end());
  return true;
}

int WritePlaceableMetafile(const CString& path, const CRect& bounds, WORD handle) {
  auto bytes = kv::ReadWholeFile(path);
  if (!bytes || !AddPlaceableHeader(*bytes, bounds, handle)) return 0;
  return kv::WriteFileAtomically(path, *bytes) ? 1 : 0;
}

}  // namespace kv::gdi
