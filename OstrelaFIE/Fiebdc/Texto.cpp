/*
 * Reads and writes small records made of a code plus either a text or a list. LeeCodigo handles
 * the shared start of a record, and the category mark is split from the code last and restored by
 * Texto.
 */
#include "OstrelaFIE/Fiebdc/Texto.h"

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CTexto, CObject, 1)
IMPLEMENT_SERIAL(CGrafica, CObject, 1)
IMPLEMENT_SERIAL(CClave, CObject, 1)

using namespace fie;

static void LeeCodigo(std::string_view& record, Campo& codigo) {
  QuitaEtiqueta(record);
  std::string_view field;
  // With no bar in the record codigo keeps its former value.
  if (Corta(record, '|', field)) codigo = Recorta(field);
}

void CTexto::Lee(std::string_view record) {
  LeeCodigo(record, codigo);
  texto = CortaORestante(record, '|');
  categoria = QuitaMarca(codigo);
}

CString CTexto::Texto() const { return "~T|" + ConMarca(codigo, categoria) + "|" + texto + "|\r\n"; }

void CTexto::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigo << texto;
  } else {
    ar >> codigo >> texto;
  }
}

void CListaCodigo::Lee(std::string_view record) {
  LeeCodigo(record, codigo);
  std::string_view field;
  // The list needs its closing bar to be read, whereas CTexto goes through CortaORestante for its
  // text.
  if (Corta(record, '|', field)) CortaLista(field, lista);
  categoria = QuitaMarca(codigo);
}

CString CListaCodigo::Texto(const char* tag) const {
  // tag brings its own bar, as in "~G|".
  CString text = tag + ConMarca(codigo, categoria) + "|";
  for (const Campo& entry : lista) text += entry + "\\";
  text += "|\r\n";
  return text;
}

void CListaCodigo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigo;
  } else {
    ar >> codigo;
  }
  SerializaLista(ar, lista);
}
