/*
 * Converts a ~W record to and from two parallel lists, where the same index holds an abbreviation
 * and its scope. Loading must read letra and the lists in the order they were stored.
 */
#include "OstrelaFIE/Fiebdc/Ambito.h"

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CAmbito, CObject, 1)

using namespace fie;

void CAmbito::Lee(std::string_view texto) {
  letra = 'W';
  QuitaEtiqueta(texto);
  std::string_view list = CortaORestante(texto, '|');
  // Both lists grow on every pass, so they stay paired: a last abbreviation without a scope gets
  // an empty one.
  while (!list.empty()) {
    abreviaturas.push_back(ATexto(CortaORestante(list, '\\')));
    ambitos.push_back(ATexto(CortaORestante(list, '\\')));
  }
}

CString CAmbito::Texto() const {
  CString text = "~W|";
  for (std::size_t i = 0; i < abreviaturas.size(); ++i) text += abreviaturas[i] + "\\" + Entrada(ambitos, i) + "\\";
  return text + "|\r\n";
}

void CAmbito::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << letra;
  } else {
    ar >> letra;
  }
  SerializaLista(ar, abreviaturas);
  SerializaLista(ar, ambitos);
}
