#pragma once
// The language resource library of this module, as the localised-resources library answers.
#include "Platform/Core/String.h"

namespace cad {

inline constexpr int kLanguageSpanish = 10;

// Non-zero when a language library for the module exists: its path, language and sublanguage.
// Spanish, built into every module, gives 0 and leaves the ids as they were (10, 1).
int BuscaLibreriaIdioma(CString& path, int& language, int& sublanguage);

}  // namespace cad
