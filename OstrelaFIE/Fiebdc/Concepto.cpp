/*
 * Turns the text of one concept record into fields and back, and stores the same fields in an
 * archive, with codigoPadre kept in the archive alone. Lee strips the mark from the code into
 * categoria, and Texto puts it back.
 */
#include "OstrelaFIE/Fiebdc/Concepto.h"

#include <algorithm>

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CConcepto, CObject, 1)

using namespace fie;

void CConcepto::Lee(std::string_view texto) {
  QuitaEtiqueta(texto);
  std::string_view field;
  if (CortaCampo(texto, field)) codigo = Recorta(field.substr(0, field.find('\\')));
  if (CortaCampo(texto, field)) unidad = field;
  if (CortaCampo(texto, field)) resumen = field;
  if (CortaCampo(texto, field)) CortaLista(field, precios);
  if (CortaCampo(texto, field)) {
    // The loop below pads the dates until each price has one: 3 prices with 1 date repeat that
    // date twice, and with no dates at all 3 empty ones are added.
    fechas.reserve(std::max(precios.size(), CuentaEntradas(field, '\\')));
    CortaLista(field, fechas);
  }
  while (fechas.size() < precios.size()) fechas.push_back(fechas.empty() ? Campo() : fechas.back());
  if (CortaCampo(texto, field)) tipo = field;
  categoria = QuitaMarca(codigo);
}

CString CConcepto::Texto() const {
  CString text = "~C|" + ConMarca(codigo, categoria) + "|" + unidad + "|" + resumen + "|";
  for (const Campo& price : precios) text += price + "\\";
  text += "|";
  for (const Campo& date : fechas) text += date + "\\";
  text += "|" + tipo + "|\r\n";
  return text;
}

void CConcepto::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigo << unidad << resumen << tipo;
    SerializaLista(ar, precios);
    SerializaLista(ar, fechas);
    // Written as a short, so loading has to read a short before widening it to the int.
    ar << short(categoria) << codigoPadre;
  } else {
    ar >> codigo >> unidad >> resumen >> tipo;
    SerializaLista(ar, precios);
    SerializaLista(ar, fechas);
    short stored = 0;
    ar >> stored >> codigoPadre;
    categoria = stored;
  }
}
