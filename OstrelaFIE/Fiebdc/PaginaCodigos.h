#pragma once
// FIEBDC-3 files name their character set in ~V: "ANSI" (Windows-1252, kept as it is) or an
// OEM code page (437, or 850 for everything else). The conversions are fixed 256-entry
// permutations, so a byte without a counterpart in the other set still round-trips.
#include <string>

#include "Platform/Core/String.h"

namespace fie {

struct PaginaOem {
  const unsigned char* aAnsi;  // OEM byte -> Windows-1252 byte
  const unsigned char* aOem;   // Windows-1252 byte -> OEM byte
};

// The page of a character-set text; null for "ANSI" (nothing to convert).
const PaginaOem* PaginaDeJuego(const CString& juego);

void OemAAnsi(std::string& text, const PaginaOem& page);
void AnsiAOem(std::string& text, const PaginaOem& page);
CString OemAAnsi(const CString& text, const PaginaOem& page);

}  // namespace fie
