#pragma once
// Splits a text at any of a set of delimiter characters (the schema documents' lists).
#include <array>

#include "Platform/Core/String.h"

namespace cad {

class Tokenizador {
 public:
  // Copies the text, starts at its beginning and takes the delimiters.
  void IniciarTokens(const CString& texto, const char* delimitadores);
  // Clears the table, marks each character of the string and starts again at the beginning.
  void AsignarDelimitadores(const char* delimitadores);
  // The next run of non-delimiters, skipping delimiters before it; false (and an empty token) at
  // the end. The position stays on the delimiter that ended the token.
  bool SiguienteToken(CString& token);

 private:
  // One flag per byte value: a letter with an accent is its own character, never its unaccented
  // look-alike's.
  bool EsDelimitador(char c) const { return m_delimitadores[static_cast<unsigned char>(c)]; }

  CString m_texto;
  int m_posicion = 0;
  std::array<bool, 256> m_delimitadores{};
};

}  // namespace cad
