/*
 * Picks the useful part out of two plain text replies without making any request. Both readers
 * walk the reply through one line loop and end it by answering false: the update reader at the
 * first line with text, the rates reader at the first empty line.
 */
#include "Kelvora/Shell/online/RespuestasServidor.h"

#include <string>

namespace kelvora {
namespace {

constexpr const char* kMarcaEstado = "#Talbu#";
constexpr const char* kDescatalogada = "9.9.9.9";
constexpr const char* kMarcaCambioDivisas = "<gesmes:subject>Reference rates";

CString SinEspacios(CString texto) {
  texto.Trim();
  texto.Remove(' ');
  return texto;
}

// Calls accion with each line of the text, its break taken off, while it answers true.
template <typename Accion>
void RecorrerLineas(std::string_view texto, Accion&& accion) {
  for (std::size_t inicio = 0; inicio < texto.size();) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view linea = texto.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    if (!accion(linea)) return;
    inicio = fin + 1;
  }
}

}  // namespace

// The flag is reset even when the result is FALSE, while version then keeps what the caller had in
// it.
BOOL LeerRespuestaActualizacion(std::string_view respuesta, CString& version, int& descatalogada) {
  descatalogada = 0;
  BOOL leida = FALSE;
  RecorrerLineas(respuesta, [&](std::string_view texto) {
    CString linea(std::string(texto).c_str());
    if (linea.Trim().IsEmpty()) return true;
    leida = TRUE;
    const int marca = linea.Find(kMarcaEstado);
    version = SinEspacios(marca < 0 ? linea : linea.Left(marca));
    if (marca >= 0) {
      CString estado = linea.Mid(marca + int(std::char_traits<char>::length(kMarcaEstado)));
      estado.Replace(kMarcaEstado, "");
      descatalogada = SinEspacios(estado) == kDescatalogada ? 1 : 0;
    }
    return false;
  });
  return leida;
}

CString LeerRespuestaCambioDivisas(std::string_view respuesta) {
  std::string texto;
  RecorrerLineas(respuesta, [&](std::string_view linea) {
    texto += linea;
    return !linea.empty();
  });
  // The mark is looked for after joining, so it is found even when a line break split it.
  const CString unidas(texto.c_str());
  return EsCambioDivisas(unidas) ? unidas : CString();
}

bool EsCambioDivisas(const CString& texto) { return texto.Find(kMarcaCambioDivisas) >= 0; }

}  // namespace kelvora
