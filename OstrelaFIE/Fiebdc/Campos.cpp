/*
 * Cuts record text into fields and entries by moving a view forward over it, so nothing is copied
 * until a Campo or CString is built. The views point into the caller's text and are valid only
 * while it lives. Corta is the base step; the other cutters add the rule for a last piece without
 * a separator.
 */
#include "OstrelaFIE/Fiebdc/Campos.h"

#include <algorithm>

#include "Platform/Core/Archive.h"

namespace fie {

bool Corta(std::string_view& rest, char sep, std::string_view& field) {
  std::size_t at = rest.find(sep);
  if (at == std::string_view::npos) return false;
  field = rest.substr(0, at);
  // Drops the separator as well, so "A|" leaves rest empty and yields no further field.
  rest.remove_prefix(at + 1);
  return true;
}

std::string_view CortaORestante(std::string_view& rest, char sep) {
  std::string_view field;
  if (Corta(rest, sep, field)) return field;
  field = rest;
  rest = {};
  return field;
}

bool CortaCampo(std::string_view& rest, std::string_view& field) {
  if (rest.empty()) return false;
  field = CortaORestante(rest, '|');
  return true;
}

void QuitaEtiqueta(std::string_view& rest) {
  std::size_t at = rest.find('|');
  if (at != std::string_view::npos) rest.remove_prefix(at + 1);
}

static bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Recorta(std::string_view text) {
  while (!text.empty() && EsBlanco(text.front())) text.remove_prefix(1);
  while (!text.empty() && EsBlanco(text.back())) text.remove_suffix(1);
  return text;
}

CString ATexto(std::string_view text) { return CString(text); }

std::size_t CuentaEntradas(std::string_view field, char sep) {
  if (field.empty()) return 0;
  // A last entry without a separator is added to the count: both "a\b\" and "a\b" give 2.
  return std::size_t(std::count(field.begin(), field.end(), sep)) + (field.back() == sep ? 0 : 1);
}

std::size_t CuentaGrupos(std::string_view field, std::size_t size) {
  // Rounds up: 5 entries in groups of 3 give (5 + 2) / 3 = 2. The size must not be 0.
  return (CuentaEntradas(field, '\\') + size - 1) / size;
}

void CortaLista(std::string_view field, Lista& list) {
  // Entries are added after those already held, and counting them first allows a single
  // reservation.
  list.reserve(list.size() + CuentaEntradas(field, '\\'));
  while (!field.empty()) list.emplace_back(CortaORestante(field, '\\'));
}

int SinMarca(std::string_view& code) {
  std::string_view text = Recorta(code);
  if (text.empty() || text.back() != '#') return 0;
  // The size test keeps a lone "#" from reading before the text; it gives category 1 and an empty
  // code.
  int category = text.size() > 1 && text[text.size() - 2] == '#' ? 2 : 1;
  code = text.substr(0, text.size() - std::size_t(category));
  return category;
}

CString ConMarca(const CString& code, int category) {
  if (category == 2) return code + "##";
  if (category == 1) return code + "#";
  return code;
}

const Campo& Entrada(const Lista& list, std::size_t i) {
  // Static, so the reference returned for a missing entry outlives the call.
  static const Campo empty;
  return i < list.size() ? list[i] : empty;
}

void SerializaLista(CArchive& ar, Lista& list) {
  if (ar.IsStoring()) {
    ar.WriteCount(list.size());
    for (const Campo& entry : list) ar << entry;
    return;
  }
  ULONGLONG count = ar.ReadCount();
  // Checked before the count decides how much memory is reserved.
  ar.CheckCount(count, 1);
  list.clear();
  list.reserve(std::size_t(count));
  for (ULONGLONG i = 0; i < count; ++i) {
    list.emplace_back();
    ar >> list.back();
  }
}

}  // namespace fie
