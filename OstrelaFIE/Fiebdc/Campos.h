#pragma once
// Small pieces every record parse shares: cutting fields at "|" and sub-fields at "\",
// trimming, the code-mark rule, and text lists in the archive.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campo.h"
#include "OstrelaFIE/Fiebdc/Lista.h"
#include "Platform/Core/String.h"

class CArchive;

namespace fie {

using Lista = ListaDe<Campo>;

// When sep occurs in rest: field = the text before it, rest = the text after it, true.
// Otherwise nothing changes and the result is false.
bool Corta(std::string_view& rest, char sep, std::string_view& field);
// As Corta, but without sep the field is all of rest and rest becomes empty.
std::string_view CortaORestante(std::string_view& rest, char sep);
// The next field of a record, ended by "|"; a record's last field whose "|" its writer left out
// is the text left. False, with nothing changed, when no text is left.
bool CortaCampo(std::string_view& rest, std::string_view& field);
// Drops the text up to and including the first "|" (the record tag); nothing when there is none.
void QuitaEtiqueta(std::string_view& rest);

std::string_view Recorta(std::string_view text);
CString ATexto(std::string_view text);

// How many entries cutting field at each sep gives: a trailing sep adds none.
std::size_t CuentaEntradas(std::string_view field, char sep);
// How many groups of size "\\"-separated entries the field holds, a short last one included.
std::size_t CuentaGrupos(std::string_view field, std::size_t size);
// Cuts a field at each "\" into entries appended to list: a trailing "\" adds no empty entry.
void CortaLista(std::string_view field, Lista& list);

// Cuts the "#" or "##" mark (with the blanks around the code) from code and gives the category it
// stood for (2 "##", 1 "#"); without a mark, 0 and code as it was.
int SinMarca(std::string_view& code);
// Removes the mark from code and gives the category it stood for (2 "##", 1 "#", 0 none).
template <typename Texto>
int QuitaMarca(Texto& code) {
  std::string_view kept = code.str();
  int category = SinMarca(kept);
  if (category) code = Texto(kept);
  return category;
}
// The code as written: with "##" for category 2, "#" for category 1.
CString ConMarca(const CString& code, int category);

// Entry i (from 0) of a list, or the empty text.
const Campo& Entrada(const Lista& list, std::size_t i);

void SerializaLista(CArchive& ar, Lista& list);

}  // namespace fie
