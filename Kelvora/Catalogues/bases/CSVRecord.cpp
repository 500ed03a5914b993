/*
 * Splits a price-list line into a record and turns its price texts into numbers independently of
 * the locale. Leer cuts the fields into a local array before it touches a member, so a short line
 * leaves the record as it was; DameDescripcion later picks one of the stored texts and strips its
 * outer quotes.
 */
#include "Kelvora/Catalogues/bases/CSVRecord.h"

#include <charconv>

namespace kelvora {
namespace {

constexpr int kCampos = 12;

// Codes lose the quote marks a spreadsheet may leave around them.
CString SinComillas(CString codigo) {
  for (char marca : {'\'', '`', '\xB4'}) codigo.Remove(marca);
  return codigo;
}

}  // namespace

BOOL CCSVRecord::Leer(const CString& linea) {
  // The added separator closes the last field, so a line with eleven separators still yields
  // twelve fields.
  const CString texto = linea + ";";
  CString campos[kCampos];
  int encontrados = 0, posicion = 0;
  for (CString& campo : campos) {
    const int separador = texto.Find(';', posicion);
    if (separador < 0) continue;
    campo = texto.Mid(posicion, separador - posicion);
    ++encontrados;
    posicion = separador + 1;
  }
  if (encontrados != kCampos) return FALSE;
  m_strCodigo = SinComillas(campos[0]);
  m_strCodigoNPT = SinComillas(campos[1]);
  m_strDescripcion = campos[2];
  m_strDescripcionENG = campos[3];
  m_strDescripcionFRA = campos[4];
  m_strDescripcionITA = campos[5];
  m_strDescripcionDEU = campos[6];
  m_strDescripcionPTB = campos[7];
  m_dPrecio = LeerPrecioLista(campos[8]);
  m_dPrecioNPT = LeerPrecioLista(campos[9]);
  m_strCampo10 = campos[10];
  m_strCampo11 = campos[11];
  return TRUE;
}

CString CCSVRecord::DameDescripcion(const CString& idioma) const {
  CString texto = idioma == "ENG"   ? m_strDescripcionENG
                  : idioma == "FRA" ? m_strDescripcionFRA
                  : idioma == "ITA" ? m_strDescripcionITA
                  : idioma == "DEU" ? m_strDescripcionDEU
                  : idioma == "PTB" ? m_strDescripcionPTB
                                    : m_strDescripcion;
  const int largo = texto.GetLength();
  if (largo >= 2 && texto[0] == '"' && texto[largo - 1] == '"') texto = texto.Mid(1, largo - 2);
  return texto;
}

double LeerPrecioLista(const CString& texto) {
  CString numero = texto;
  numero.Trim();
  // "1.234,50" becomes "1234.50"; without a comma the point is the decimal one, so "1.234" reads
  // as 1.234.
  if (numero.Find(',') >= 0) {
    numero.Remove('.');
    numero.Replace(',', '.');
  }
  const char* inicio = numero.GetString();
  // from_chars rejects a leading plus. It stops at the first character that cannot belong to the
  // number, so "12.5 x" gives 12.5, while empty text gives 0.
  if (*inicio == '+') ++inicio;
  double precio = 0;
  if (std::from_chars(inicio, numero.GetString() + numero.GetLength(), precio).ec != std::errc()) return 0;
  return precio;
}

}  // namespace kelvora
