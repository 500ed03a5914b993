#pragma once
// Cuts a text into tokens at a set of delimiter characters.
#include <array>

#include "Platform/Core/String.h"

namespace xml {

class CTokenizador {
 public:
  explicit CTokenizador(const CString& text) : m_text(text) {}

  // Clears the delimiters and marks each given character, by its code modulo 128.
  void AsignarDelimitadores(const char* characters);
  // The next run of non-delimiters; 0 (and an empty token) when none is left.
  int SiguienteToken(CString& token);

 private:
  bool EsDelimitador(char c) const { return m_delimiters[static_cast<unsigned char>(c) % 128]; }

  CString m_text;
  int m_position = 0;
  std::array<bool, 128> m_delimiters{};
};

}  // namespace xml
