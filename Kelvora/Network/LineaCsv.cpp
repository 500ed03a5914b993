/*
 * Builds one line field by field; each field call runs Separar first, which puts the separator
 * before every field except the first.
 */
#include "Kelvora/Network/LineaCsv.h"

void CLineaCsv::Separar() {
  if (!m_primero) m_linea += ";";
  m_primero = false;
}

CLineaCsv& CLineaCsv::Texto(const CString& texto) {
  Separar();
  CString campo = texto;
  campo.Replace("\"", "\"\"");
  const bool formula = !campo.IsEmpty() && CString("=+-@").Find(campo[0]) >= 0;
  m_linea += "\"" + CString(formula ? "'" : "") + campo + "\"";
  return *this;
}

CLineaCsv& CLineaCsv::Numero(const CString& numero) {
  Separar();
  m_linea += numero;
  return *this;
}
