/*
 * Reads, converts, writes and archives the ~V record. Lee cuts the text into fields at '|' and
 * sub-fields at '\', ConvierteDesdeOem can then re-encode them from the character set named in
 * juego, and Texto rebuilds the record with as many trailing fields as the format year allows.
 * letra tells whether the record is filled: Texto supplies defaults only while it is empty.
 */
#include "OstrelaFIE/Fiebdc/Version.h"

#include <cstdlib>
#include <ctime>

#include "OstrelaFIE/Fiebdc/PaginaCodigos.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CVersion, CObject, 1)

namespace fie {

CString nombrePrograma;

// A two-digit result such as 98 stays below 2004, so Texto treats it as one of the older layouts.
int NumeroFormato(const CString& formato) {
  CString rest = formato;
  rest.Replace("FIEBDC-3", "");
  rest.Replace("/", "");
  return std::atoi(rest.GetString());
}

}  // namespace fie

using namespace fie;

void CVersion::Lee(std::string_view texto) {
  letra = "V";
  QuitaEtiqueta(texto);
  std::string_view field;
  if (Corta(texto, '|', field)) propiedad = ATexto(field);
  if (Corta(texto, '|', field)) {
    // With no backslash, find gives npos: formato takes the whole field and fecha keeps its value.
    std::size_t at = field.find('\\');
    formato = ATexto(field.substr(0, at));
    if (at != std::string_view::npos) fecha = ATexto(field.substr(at + 1));
  }
  if (Corta(texto, '|', field)) programa = ATexto(field);
  if (Corta(texto, '|', field)) {
    std::size_t at = field.find('\\');
    cabecera = ATexto(field.substr(0, at));
    if (at != std::string_view::npos) CortaLista(field.substr(at + 1), rotulos);
  }
  for (CString* later : {&juego, &comentario, &tipoInformacion, &numeroCertificacion, &fechaCertificacion, &urlBase})
    *later = ATexto(CortaORestante(texto, '|'));
}

// juego is left as it is, so a second call would convert the same texts again.
void CVersion::ConvierteDesdeOem() {
  const PaginaOem* page = PaginaDeJuego(juego);
  if (!page) return;
  for (CString* field : {&cabecera, &formato, &programa, &propiedad}) OemAAnsi(field->str(), *page);
  for (Campo& label : rotulos) {
    std::string text(label.str());
    OemAAnsi(text, *page);
    label = text;
  }
}

int CVersion::NumeroFormato() const { return fie::NumeroFormato(formato); }

CString CVersion::Texto() {
  if (letra.IsEmpty()) {
    if (propiedad.IsEmpty()) propiedad = "OSTRELA";
    if (formato.IsEmpty()) formato = "FIEBDC-3/2020";
    if (fecha.IsEmpty()) {
      std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      // tm_mon counts from 0 and tm_year from 1900; 15 March 2024 gives "15032024".
      fecha.Format("%02i%02i%04i", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    }
    programa = nombrePrograma;
    letra = "V";
  }
  // Taken after the defaults, so a filled-in 2020 writes all the groups below, while 98 stops
  // after juego.
  int n = NumeroFormato();
  CString text = "~V|" + propiedad + "|" + formato + "\\" + fecha + "|" + programa + "|" + cabecera + "\\";
  for (const Campo& label : rotulos) text += label + "\\";
  text += "|" + juego + "|";
  if (n >= 2004) text += comentario + "|";
  if (n >= 2007) text += tipoInformacion + "|" + numeroCertificacion + "|" + fechaCertificacion + "|";
  if (n >= 2012) text += urlBase + "|";
  text += "\r\n";
  return text;
}

// Both branches must keep the same field order; the fields after juego are not archived.
void CVersion::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << letra << propiedad << formato << fecha << programa << cabecera;
    SerializaLista(ar, rotulos);
    ar << juego;
  } else {
    ar >> letra >> propiedad >> formato >> fecha >> programa >> cabecera;
    SerializaLista(ar, rotulos);
    ar >> juego;
  }
}
