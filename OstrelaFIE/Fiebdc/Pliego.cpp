/*
 * Parses three kinds of conditions records, writes them back as text and moves them through an
 * archive. Lee peels fields off the front of a view; the two list classes spread repeating groups
 * over parallel lists, where one index joins the parts of a group. The category mark is split off
 * the code on reading and put back by Texto, so codigo holds the bare code in between.
 */
#include "OstrelaFIE/Fiebdc/Pliego.h"

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CPliego, CObject, 1)
IMPLEMENT_SERIAL(CPliego2, CObject, 1)
IMPLEMENT_SERIAL(CParrafo, CObject, 1)

using namespace fie;

static CString Subcampo(std::string_view& field) { return ATexto(CortaORestante(field, '\\')); }

void CPliego::Lee(std::string_view texto) {
  secciones.clear();
  textos.clear();
  QuitaEtiqueta(texto);
  std::string_view field;
  if (Corta(texto, '|', field)) codigo = ATexto(Recorta(field));
  std::string_view list = CortaORestante(texto, '|');
  std::size_t count = CuentaGrupos(list, 2);
  for (Lista* entries : {&secciones, &textos}) entries->reserve(count);
  // Each pass adds one entry to both lists, so they stay equal in length even when the last group
  // is cut short.
  while (!list.empty()) {
    secciones.push_back(Subcampo(list));
    textos.push_back(Subcampo(list));
  }
  categoria = QuitaMarca(codigo);
}

CString CPliego::Texto() const {
  CString text = "~L|" + ConMarca(codigo, categoria) + "|\r\n";
  // secciones sets how many pairs are written. The archive loads the lists one by one, so their
  // lengths may differ; Entrada looks the text up by index.
  for (std::size_t i = 0; i < secciones.size(); ++i)
    text += secciones[i] + "\r\n\\" + Entrada(textos, i) + "\r\n\\";
  return text + "|\r\n";
}

void CPliego::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigo;
  } else {
    ar >> codigo;
  }
  // Both directions share these calls, so the order code, sections, texts must stay the same for
  // stored archives to load.
  SerializaLista(ar, secciones);
  SerializaLista(ar, textos);
}

void CPliego2::Lee(std::string_view texto) {
  secciones.clear();
  parrafos.clear();
  abreviaturas.clear();
  QuitaEtiqueta(texto);
  std::string_view field;
  // Keeps the code up to the first backslash: "A01\B" gives "A01". Without one, find gives npos
  // and substr the whole field.
  if (Corta(texto, '|', field)) codigo = ATexto(Recorta(field.substr(0, field.find('\\'))));
  std::string_view list = CortaORestante(texto, '|');
  std::size_t count = CuentaGrupos(list, 3);
  for (Lista* entries : {&secciones, &parrafos, &abreviaturas}) entries->reserve(count);
  while (!list.empty()) {
    secciones.push_back(Subcampo(list));
    parrafos.push_back(Subcampo(list));
    abreviaturas.push_back(Subcampo(list));
  }
  categoria = QuitaMarca(codigo);
}

CString CPliego2::Texto() const {
  CString text = "~Q|" + ConMarca(codigo, categoria) + "|\r\n";
  for (std::size_t i = 0; i < secciones.size(); ++i)
    text += secciones[i] + "\\" + Entrada(parrafos, i) + "\\" + Entrada(abreviaturas, i) + "\\";
  return text + "|\r\n";
}

void CPliego2::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigo;
  } else {
    ar >> codigo;
  }
  SerializaLista(ar, secciones);
  SerializaLista(ar, parrafos);
  SerializaLista(ar, abreviaturas);
}

void CParrafo::Lee(std::string_view record) {
  QuitaEtiqueta(record);
  std::string_view field;
  // A missing bar leaves codigo or texto as it was, while textoRTF is assigned in either case.
  if (Corta(record, '|', field)) codigo = ATexto(field);
  if (Corta(record, '|', field)) texto = ATexto(field);
  textoRTF = ATexto(CortaORestante(record, '|'));
}

CString CParrafo::Texto() const { return "~J|" + codigo + "|" + texto + "|" + textoRTF + "|\r\n"; }

void CParrafo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigo << texto << textoRTF;
  } else {
    ar >> codigo >> texto >> textoRTF;
  }
}
