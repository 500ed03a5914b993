/*
 * Turns a program path and a module path into the path of a matching language library.
 * ChooseLanguage picks a language identifier, then GetLocDllPath maps it to an abbreviation,
 * builds the library's path and checks that the file exists and carries the module's file version.
 * Results go out through the caller's buffers. After a return of 0 the path buffer may hold a
 * Spanish message instead of a path, so the return value must be tested before the path is used.
 */
#include "OstrelaRec/Lookup/LanguageLookup.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/VersionInfo.h"
#include "Platform/Ui/MessageBox.h"

namespace rec {
namespace {

constexpr const char* kLibraryExtension = ".so";

// Copies text into a caller's buffer of size bytes, always terminated, cut when too long.
void CopyToBuffer(char* buffer, int size, const CString& text) {
  if (!buffer || size <= 0) return;
  // One byte is kept for the terminator: a 4-byte abbreviation buffer takes at most 3 characters.
  const int length = std::min(text.GetLength(), size - 1);
  std::memcpy(buffer, text.GetString(), std::size_t(length));
  buffer[length] = '\0';
}

void SetLanguage(const LookupOutput& out, WORD language, WORD sublanguage) {
  if (out.language) *out.language = language;
  if (out.sublanguage) *out.sublanguage = sublanguage;
}

// The value is read as up to four bytes whatever its type, as the program's settings store it.
bool ReadLanguageCode(const CString& programTitle, DWORD& code) {
  const CString key = "Software\\Ostrela\\" + programTitle + "\\Settings";
  if (kv::Registry::ReadDword(kv::Hive::CurrentUser, key, "LanguageCode", code)) return true;
  std::vector<BYTE> bytes;
  CString text;
  if (kv::Registry::ReadBinary(kv::Hive::CurrentUser, key, "LanguageCode", bytes)) {
  } else if (kv::Registry::ReadString(kv::Hive::CurrentUser, key, "LanguageCode", text)) {
    bytes.assign(text.GetString(), text.GetString() + text.GetLength() + 1);
  } else {
    return false;
  }
  code = 0;
  // The first byte is the lowest: 0A 0C gives 0x0C0A. Shorter values leave the upper bytes zero,
  // and bytes after the fourth are ignored.
  for (std::size_t i = 0; i < bytes.size() && i < 4; ++i) code |= DWORD(bytes[i]) << (8 * i);
  return true;
}

// The long form of a path: absolute, with "." and ".." resolved; the case is kept.
CString LongPath(const CString& path) {
  std::error_code error;
  // The path is resolved as text only, so symbolic links stay as they are; on an error the path is
  // returned as given.
  auto absolute = std::filesystem::absolute(kv::NativePath(path), error);
  return error ? path : kv::FromNativePath(absolute.lexically_normal().string());
}

}  // namespace

CString LanguageLibraryPath(const CString& modulePath, const CString& abbreviation) {
  CString path;
  path.Format("%s%s-%s%s", kv::PathFolder(modulePath).GetString(), kv::PathFileTitle(modulePath).GetString(),
              abbreviation.GetString(), kLibraryExtension);
  return path;
}

bool GetFileVersionString(const CString& path, CString& version) {
  version.Empty();
  auto info = kv::VersionInfo::ReadFile(path);
  DWORD translation = 0;
  if (!info || !info->FirstTranslation(translation)) return false;
  return info->QueryString(kv::VersionInfo::BlockName(translation), "FileVersion", version);
}

kv::LANGID ChooseLanguage(const CString& programPath, LanguageSource source) {
  DWORD code = 0;
  // Only the low word counts as the language, so a stored code with a zero low word is treated
  // like a missing setting.
  if (ReadLanguageCode(kv::PathFileTitle(programPath), code) && LOWORD(code) != 0) return LOWORD(code);
  if (source == LanguageSource::ProgramThenUserDefault) return kv::LANG_USER_DEFAULT;
  auto info = kv::VersionInfo::ReadFile(programPath);
  DWORD translation = 0;
  if (info && info->FirstTranslation(translation)) return HIWORD(translation);
  return 0;
}

int GetLocDllPath(const CString& modulePath, kv::LANGID id, const LookupOutput& out) {
  // The defaults are written first, so the early returns below still leave Spanish in the outputs.
  SetLanguage(out, kSpanish, kDefaultSublanguage);
  CString abbreviation;
  if (!kv::GetLanguageAbbreviation(id, abbreviation)) {
    CopyToBuffer(out.path, kPathBufferSize, "Idioma indeterminado");
    return 0;
  }
  // Two pairs of variants share one abbreviation each; ESP becomes ESN here and so also takes the
  // Spanish exit below.
  if (abbreviation == "ESP") abbreviation = "ESN";
  if (abbreviation == "PTG") abbreviation = "PTB";
  CopyToBuffer(out.abbreviation, kAbbreviationBufferSize, abbreviation);
  // Spanish needs no library: the result is 0 with the abbreviation filled and the path buffer
  // untouched.
  if (abbreviation == "ESN") return 0;

  const CString module = LongPath(modulePath);
  const CString library = LanguageLibraryPath(module, abbreviation);
  CopyToBuffer(out.path, kPathBufferSize, library);
  // Set before the file checks, so a missing or mismatched library still reports the wanted
  // language along with the 0.
  SetLanguage(out, kv::PRIMARYLANGID(id), kv::SUBLANGID(id));

  if (::access(kv::NativePath(library).c_str(), F_OK) != 0) {
    CString text;
    text.Format("%s no encontrado", library.GetString());
    CopyToBuffer(out.path, kPathBufferSize, text);
    return 0;
  }
  CString moduleVersion, libraryVersion;
  // The results are not tested because a file without a version record leaves its text empty; two
  // such files compare as equal.
  GetFileVersionString(module, moduleVersion);
  GetFileVersionString(library, libraryVersion);
  if (moduleVersion != libraryVersion) {
    CString warning;
    warning.Format("Language component %s has an unsupported version %s.", library.GetString(),
                   libraryVersion.GetString());
    AfxMessageBox(warning, MB_ICONEXCLAMATION | MB_OK);
    CString text;
    text.Format("%s diferente versión", library.GetString());
    CopyToBuffer(out.path, kPathBufferSize, text);
    return 0;
  }
  return 1;
}

int LookupLanguageLibrary(const CString& programPath, const CString& modulePath, LanguageSource source,
                          const LookupOutput& out) {
  if (programPath.IsEmpty()) {
    CopyToBuffer(out.path, kPathBufferSize, "No se pudo encontrar el camino de la aplicación");
    return 0;
  }
  return GetLocDllPath(modulePath, ChooseLanguage(programPath, source), out);
}

}  // namespace rec
