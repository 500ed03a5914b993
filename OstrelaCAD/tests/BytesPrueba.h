#pragma once
// A byte writer for archive fixtures, independent of the archive code under test: little-endian
// values, archive strings, and class and object tags written out by hand.
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Core/Types.h"

namespace cadtest {

struct BytesPrueba {
  std::vector<BYTE> b;

  template <typename T>
  BytesPrueba& Valor(T v) {
    const auto* p = reinterpret_cast<const BYTE*>(&v);
    b.insert(b.end(), p, p + sizeof v);
    return *this;
  }
  BytesPrueba& W(WORD v) { return Valor(v); }
  BytesPrueba& D(DWORD v) { return Valor(v); }
  BytesPrueba& I(int v) { return Valor(v); }
  BytesPrueba& F(double v) { return Valor(v); }
  BytesPrueba& Crudo(const char* texto, std::size_t n) {
    b.insert(b.end(), texto, texto + n);
    return *this;
  }
  // An ANSI archive string: one length byte below 255, else 0xFF and a 16-bit length.
  BytesPrueba& Cadena(const std::string& texto) {
    if (texto.size() < 255) Valor(BYTE(texto.size()));
    else Valor(BYTE(0xFF)).W(WORD(texto.size()));
    return Crudo(texto.data(), texto.size());
  }
  // The wide form: 0xFF, 0xFFFE, then the length and UTF-16 units.
  BytesPrueba& CadenaAncha(const std::u16string& texto) {
    Valor(BYTE(0xFF)).W(0xFFFE).Valor(BYTE(texto.size()));
    for (char16_t c : texto) W(WORD(c));
    return *this;
  }
  BytesPrueba& ClaseNueva(const char* nombre, WORD schema = 0) {
    return W(0xFFFF).W(schema).W(WORD(std::strlen(nombre))).Crudo(nombre, std::strlen(nombre));
  }
  BytesPrueba& ClaseConocida(WORD indice) { return W(WORD(0x8000 | indice)); }
  BytesPrueba& ClaseConocidaLarga(DWORD indice) { return W(0x7FFF).D(0x80000000u | indice); }
};

}  // namespace cadtest
