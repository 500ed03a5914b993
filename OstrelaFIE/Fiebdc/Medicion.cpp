/*
 * Turns a measurement record into fields and back: Lee cuts the text at each bar and backslash,
 * Texto writes it as a ~M record, and Serialize stores it in an archive. The measurement lines are
 * spread over parallel lists, where index i is the same line in each. categoria and tipoInsertar
 * are written neither by Texto nor by Serialize.
 */
#include "OstrelaFIE/Fiebdc/Medicion.h"

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CMedicion, CObject, 1)

using namespace fie;

CString CMedicion::ClaveDeLectura(const CString& parent, const CString& child, const CString& position) {
  return parent + "\\" + child + "\\" + position;
}

void CMedicion::Lee(std::string_view texto) {
  *this = CMedicion();
  QuitaEtiqueta(texto);
  std::string_view field;
  if (Corta(texto, '|', field)) {
    std::size_t at = field.find('\\');
    // With "A\B" the parent is A and the child B; with "B" alone the parent stays empty, and Texto
    // then writes the child without a backslash.
    if (at == std::string_view::npos) {
      codigoHijo = ATexto(field);
    } else {
      codigoPadre = ATexto(field.substr(0, at));
      codigoHijo = ATexto(field.substr(at + 1));
    }
  }
  if (Corta(texto, '|', field)) clave = ATexto(field);
  if (Corta(texto, '|', field)) total = ATexto(field);
  std::string_view lines = CortaORestante(texto, '|');
  if (lines.find('\\') != std::string_view::npos) {
    // A line is six fields in the file but fills seven lists, as the BIM identifiers come out of
    // the comment field.
    std::size_t count = CuentaGrupos(lines, 6);
    for (Lista* list : {&tipos, &comentarios, &idsBIM, &unidades, &longitudes, &latitudes, &alturas}) list->reserve(count);
    while (!lines.empty()) {
      tipos.push_back(ATexto(CortaORestante(lines, '\\')));
      std::string_view comment = CortaORestante(lines, '\\');
      // "Muro#12" gives the comment "Muro" and the identifier "#12". The "#" stays with the
      // identifier, so Texto only has to put one after the other. Without a "#" the whole field is
      // the comment.
      std::size_t hash = comment.find('#');
      comentarios.push_back(ATexto(comment.substr(0, hash)));
      idsBIM.push_back(hash == std::string_view::npos ? CString() : ATexto(comment.substr(hash)));
      unidades.push_back(ATexto(CortaORestante(lines, '\\')));
      longitudes.push_back(ATexto(CortaORestante(lines, '\\')));
      latitudes.push_back(ATexto(CortaORestante(lines, '\\')));
      alturas.push_back(ATexto(CortaORestante(lines, '\\')));
    }
  }
  etiqueta = ATexto(CortaORestante(texto, '|'));
  categoria = QuitaMarca(codigoPadre);
}

static CString Recortado(const CString& text) { return ATexto(Recorta(text.str())); }

CString CMedicion::Texto(int formatNumber) const {
  CString text = "~M|";
  text += codigoPadre.IsEmpty() ? codigoHijo : codigoPadre + "\\" + codigoHijo;
  text += "|" + clave + "|" + total + "|";
  for (std::size_t i = 0; i < tipos.size(); ++i) {
    text += tipos[i] + "\\" + Recortado(Entrada(comentarios, i));
    if (formatNumber >= 2016) text += Recortado(Entrada(idsBIM, i));
    text += "\\" + Entrada(unidades, i) + "\\" + Entrada(longitudes, i) + "\\" + Entrada(latitudes, i) + "\\" +
            Entrada(alturas, i) + "\\";
  }
  text += "|";
  if (formatNumber > 2004) text += etiqueta + "|";
  text += "\r\n";
  return text;
}

void CMedicion::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigoPadre << codigoHijo << clave << total;
  } else {
    ar >> codigoPadre >> codigoHijo >> clave >> total;
  }
  for (Lista* list : {&tipos, &comentarios, &unidades, &longitudes, &latitudes, &alturas}) SerializaLista(ar, *list);
  // The archive does not hold the identifiers, so one empty entry per line keeps this list in step
  // with tipos.
  if (ar.IsLoading()) idsBIM.assign(tipos.size(), CString());
}
