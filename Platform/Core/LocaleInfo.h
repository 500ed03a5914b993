#pragma once
// Language identifiers as the stored settings and version records hold them (16 bits: primary
// language in bits 0-9, sublanguage in bits 10-15), their three-letter abbreviations, and the
// user's default language taken from the process environment (LC_ALL, LC_MESSAGES, LANG).
#include "Platform/Core/String.h"

namespace kv {

using LANGID = WORD;

constexpr WORD PRIMARYLANGID(LANGID id) { return WORD(id & 0x3FF); }
constexpr WORD SUBLANGID(LANGID id) { return WORD(id >> 10); }
constexpr LANGID MAKELANGID(WORD primary, WORD sublanguage) { return LANGID((sublanguage << 10) | primary); }

inline constexpr LANGID LANG_USER_DEFAULT = 0x0400;

// The user's default language: the identifier of the locale named by the environment
// ("es_ES.UTF-8" gives 0x0C0A); English (United States) for the C locale or an unknown one.
LANGID UserDefaultLanguage();

// The abbreviated language name of an identifier ("ENU" for 0x0409, "ESN" for 0x0C0A); a neutral
// primary language stands for the user's default. False when the identifier names no known locale.
bool GetLanguageAbbreviation(LANGID id, CString& abbreviation);

}  // namespace kv
