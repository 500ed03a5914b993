/*
 * Reads a note from an ELF file and turns its bytes into a version record that can be queried by
 * name. ReadFile calls ReadElfNote, which picks the 32-bit or 64-bit header layout; ReadNote then
 * walks the program headers and hands each note segment to FindNote. Parse splits the bytes found
 * into a translation and name/value pairs. Sizes and offsets taken from the file are checked
 * against the file or segment before they are used to read.
 */
#include "Platform/Core/VersionInfo.h"

#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "Platform/Core/Path.h"

namespace kv {
namespace {

// Note segments larger than this are none of ours; it also bounds what a hostile file makes us read.
constexpr std::uint64_t kMaxNoteSegment = 4 << 20;

// Rounds up to a multiple of alignment, which must not be zero: with 4, 13 becomes 16 and 8 stays
// 8.
std::uint64_t AlignUp(std::uint64_t value, std::uint64_t alignment) { return (value + alignment - 1) / alignment * alignment; }

// Finds our note in one PT_NOTE segment's bytes.
std::optional<std::vector<BYTE>> FindNote(const std::vector<BYTE>& segment, std::uint64_t alignment, UINT type) {
  const std::size_t ownerSize = std::strlen(kVersionNoteOwner) + 1;
  std::uint64_t pos = 0;
  // Each note starts with three 32-bit words: name size, description size and type. The sums are
  // 64-bit, so sizes near 4 GB cannot wrap round and pass the bounds check. With alignment 4, an
  // 8-byte name and 13-byte description put the description at pos + 20 and the next note at pos +
  // 36.
  while (pos + 12 <= segment.size()) {
    std::uint32_t header[3];
    std::memcpy(header, segment.data() + pos, sizeof header);
    const std::uint64_t nameStart = pos + 12;
    const std::uint64_t descStart = nameStart + AlignUp(header[0], alignment);
    const std::uint64_t next = descStart + AlignUp(header[1], alignment);
    if (descStart > segment.size() || descStart + header[1] > segment.size()) return std::nullopt;
    if (header[2] == type && header[0] == ownerSize &&
        std::memcmp(segment.data() + nameStart, kVersionNoteOwner, ownerSize) == 0)
      return std::vector<BYTE>(segment.begin() + long(descStart), segment.begin() + long(descStart + header[1]));
    pos = next;
  }
  return std::nullopt;
}

template <typename Ehdr, typename Phdr>
std::optional<std::vector<BYTE>> ReadNote(std::ifstream& in, std::uint64_t fileSize, UINT type) {
  Ehdr header{};
  if (!in.seekg(0).read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // Dividing the bytes left avoids a product that could overflow; the offset test before it keeps
  // the subtraction from wrapping.
  if (header.e_phentsize != sizeof(Phdr) || header.e_phoff >= fileSize ||
      header.e_phnum > (fileSize - header.e_phoff) / sizeof(Phdr))
    return std::nullopt;
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    Phdr program{};
    in.seekg(std::streamoff(header.e_phoff + i * sizeof(Phdr)));
    if (!in.read(reinterpret_cast<char*>(&program), sizeof program)) return std::nullopt;
    if (program.p_type != PT_NOTE) continue;
    if (program.p_offset > fileSize || program.p_filesz > fileSize - program.p_offset ||
        program.p_filesz > kMaxNoteSegment)
      continue;
    std::vector<BYTE> segment(program.p_filesz);
    in.seekg(std::streamoff(program.p_offset));
    if (!in.read(reinterpret_cast<char*>(segment.data()), std::streamsize(segment.size()))) continue;
    // Any p_align other than 8, including 0 and 1, counts as 4.
    if (auto note = FindNote(segment, program.p_align == 8 ? 8 : 4, type)) return note;
  }
  return std::nullopt;
}

}  // namespace

int VersionFieldNumber(const CString& field) {
  constexpr long long kLargestField = 1000000000;
  int i = 0;
  while (i < field.GetLength() && field[i] == ' ') ++i;
  long long value = 0;
  // Clamping after each digit keeps the next multiplication in range. " 12b" gives 12,
  // "99999999999" gives 1000000000, and a field with no leading digits gives 0.
  for (; i < field.GetLength() && field[i] >= '0' && field[i] <= '9'; ++i)
    value = std::min(value * 10 + (field[i] - '0'), kLargestField);
  return int(value);
}

std::optional<std::vector<BYTE>> ReadElfNote(const CString& path, UINT type) {
  std::ifstream in(NativePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const auto end = in.tellg();
  if (end < 0) return std::nullopt;
  const std::uint64_t fileSize = std::uint64_t(end);
  unsigned char ident[EI_NIDENT] = {};
  if (!in.seekg(0).read(reinterpret_cast<char*>(ident), EI_NIDENT)) return std::nullopt;
  // Headers are read straight into structs without byte swapping, so big-endian files are turned
  // away.
  if (std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB) return std::nullopt;
  if (ident[EI_CLASS] == ELFCLASS64) return ReadNote<Elf64_Ehdr, Elf64_Phdr>(in, fileSize, type);
  if (ident[EI_CLASS] == ELFCLASS32) return ReadNote<Elf32_Ehdr, Elf32_Phdr>(in, fileSize, type);
  return std::nullopt;
}

std::optional<VersionInfo> VersionInfo::ReadFile(const CString& path) {
  const std::optional<std::vector<BYTE>> note = ReadElfNote(path, kVersionNoteType);
  if (!note) return std::nullopt;
  return Parse(*note);
}

std::optional<VersionInfo> VersionInfo::Parse(std::span<const BYTE> bytes) {
  std::vector<CString> texts;
  std::size_t start = 0;
  // Only a NUL ends a text, so unterminated trailing bytes are dropped, while an empty value keeps
  // its place in the pairing.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != 0) continue;
    texts.emplace_back(reinterpret_cast<const char*>(bytes.data() + start), int(i - start));
    start = i + 1;
  }
  VersionInfo info;
  // An empty name ends the record, and a last name without a value is ignored.
  for (std::size_t i = 0; i + 1 < texts.size() && !texts[i].IsEmpty(); i += 2) {
    if (texts[i] == "Translation") {
      char* end = nullptr;
      unsigned long value = std::strtoul(texts[i + 1], &end, 16);
      // A malformed translation is skipped without failing the parse, but QueryString then finds
      // nothing.
      if (texts[i + 1].GetLength() == 8 && end && *end == '\0') info.m_translation = DWORD(value);
    } else {
      info.m_strings.emplace_back(texts[i], texts[i + 1]);
    }
  }
  return info;
}

bool VersionInfo::FirstTranslation(DWORD& translation) const {
  if (!m_translation) return false;
  translation = *m_translation;
  return true;
}

CString VersionInfo::BlockName(DWORD translation) {
  CString block;
  block.Format("%08lx", static_cast<unsigned long>(translation));
  return block;
}

// Block and name match without regard to case, the first of duplicate names wins, and out is
// untouched on false.
bool VersionInfo::QueryString(const CString& block, const char* name, CString& out) const {
  if (!m_translation || block.CompareNoCase(BlockName(*m_translation)) != 0) return false;
  for (const auto& [key, value] : m_strings) {
    if (key.CompareNoCase(name) == 0) {
      out = value;
      return true;
    }
  }
  return false;
}

}  // namespace kv
