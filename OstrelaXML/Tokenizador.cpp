#include "OstrelaXML/Tokenizador.h"

namespace xml {

void CTokenizador::AsignarDelimitadores(const char* characters) {
  m_delimiters.fill(false);
  for (const char* c = characters; c && *c; ++c) m_delimiters[static_cast<unsigned char>(*c) % 128] = true;
}

int CTokenizador::SiguienteToken(CString& token) {
  token.Empty();
  int length = m_text.GetLength();
  while (m_position < length && EsDelimitador(m_text[m_position])) ++m_position;
  if (m_position >= length) return 0;
  int start = m_position;
  while (m_position < length && !EsDelimitador(m_text[m_position])) ++m_position;
  token = m_text.Mid(start, m_position - start);
  return 1;
}

}  // namespace xml
