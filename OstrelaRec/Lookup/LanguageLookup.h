#pragma once
// Which language library a module should load: the language comes from the program's settings
// (or its version record, or the user's locale), the library sits beside the module as
// "<module file title>-<ABBR>.so" and must carry the module's own file version.
#include "Platform/Core/LocaleInfo.h"
#include "Platform/Core/String.h"

namespace rec {

inline constexpr int kPathBufferSize = 260;
inline constexpr int kAbbreviationBufferSize = 4;
inline constexpr WORD kSpanish = 10;
inline constexpr WORD kDefaultSublanguage = 1;

// The caller's buffers of the lookup exports (abbreviation may be null).
struct LookupOutput {
  char* path;
  WORD* language;
  WORD* sublanguage;
  char* abbreviation;
};

enum class LanguageSource { ProgramThenVersionRecord, ProgramThenUserDefault };

// The full lookup for the module file modulePath as run by the program programPath: chooses the
// language and runs the path builder. Returns 1 when a usable library exists.
int LookupLanguageLibrary(const CString& programPath, const CString& modulePath, LanguageSource source,
                          const LookupOutput& out);

// The language identifier chosen for the program: its "LanguageCode" setting, else (by source)
// its version record's translation or the user's default language.
kv::LANGID ChooseLanguage(const CString& programPath, LanguageSource source);

// The path builder: fills the outputs for the given identifier and module file.
int GetLocDllPath(const CString& modulePath, kv::LANGID id, const LookupOutput& out);

// The "FileVersion" of a file's version record; false (text empty) when it has none.
bool GetFileVersionString(const CString& path, CString& version);

// "<folder><file title>-<abbreviation>.so": the language library of a module file.
CString LanguageLibraryPath(const CString& modulePath, const CString& abbreviation);

}  // namespace rec
