/*
 * Cuts its own copy of a text into tokens on request: a table with one flag per byte marks the
 * separators, and a position moves forward until the delimiters are set again.
 */
#include "OstrelaCAD/Engine/Tokenizador.h"

namespace cad {

void Tokenizador::IniciarTokens(const CString& texto, const char* delimitadores) {
  m_texto = texto;
  AsignarDelimitadores(delimitadores);
}

void Tokenizador::AsignarDelimitadores(const char* delimitadores) {
  m_delimitadores.fill(false);
  // A null string marks nothing, so the whole text is one token.
  for (const char* c = delimitadores; c && *c; ++c) m_delimitadores[static_cast<unsigned char>(*c)] = true;
  m_posicion = 0;
}

bool Tokenizador::SiguienteToken(CString& token) {
  token.Empty();
  const int longitud = m_texto.GetLength();
  while (m_posicion < longitud && EsDelimitador(m_texto[m_posicion])) ++m_posicion;
  if (m_posicion >= longitud) return false;
  const int inicio = m_posicion;
  while (m_posicion < longitud && !EsDelimitador(m_texto[m_posicion])) ++m_posicion;
  token = m_texto.Mid(inicio, m_posicion - inicio);
  return true;
}

}  // namespace cad
