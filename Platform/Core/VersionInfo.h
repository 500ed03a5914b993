#pragma once
// Version records: ELF has no version resource, so each of our binaries carries one as an ELF note
// (owner "Ostrela", type 1) that the build adds (cmake/KvModule.cmake). The record holds one
// translation (language and code page) and a string table (FileVersion, ProductName, ...), and is
// read from the file, like a version resource, without loading it. See docs/version-records.md.
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Platform/Core/String.h"

namespace kv {

inline constexpr const char* kVersionNoteOwner = "Ostrela";
inline constexpr UINT kVersionNoteType = 1;
// A program's icon travels the same way: a note of type 2 holding a PNG picture (kv_add_icon).
inline constexpr UINT kIconNoteType = 2;

// The description of our note of a type in a binary file, read through its program headers;
// nullopt when the file cannot be read, is no ELF file or has no such note.
std::optional<std::vector<BYTE>> ReadElfNote(const CString& path, UINT type);

// The number a version field (digits and blanks) starts with, after its leading blanks, held at a
// billion: versions come from servers, and a longer field must read as large, not overflow.
int VersionFieldNumber(const CString& field);

class VersionInfo {
 public:
  // The record of a binary file; nullopt when the file cannot be read, is no ELF file or carries
  // no record.
  static std::optional<VersionInfo> ReadFile(const CString& path);
  // A record from the bytes of its note (NUL-terminated names and values in pairs).
  static std::optional<VersionInfo> Parse(std::span<const BYTE> bytes);

  // The first translation, as language * 65536 + code page; false when the record has none.
  bool FirstTranslation(DWORD& translation) const;
  // The string table block name of a translation: "%08lx" of language * 65536 + code page.
  static CString BlockName(DWORD translation);
  // A string of the given block's table ("0c0a04e4", "FileVersion"); false when missing.
  bool QueryString(const CString& block, const char* name, CString& out) const;

 private:
  std::optional<DWORD> m_translation;
  std::vector<std::pair<CString, CString>> m_strings;
};

}  // namespace kv
