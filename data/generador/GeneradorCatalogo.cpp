// Writes the general catalogue shown by the catalogue page from the shipped catalogues:
//   GeneradorCatalogo salida.pdf catálogo.xml=Capítulo ...
// One chapter per catalogue, one table per family with each model's reference, name and number
// of sizes (a column no model fills is left out), laid out as HTML and turned into PDF by wkhtmltopdf. The same catalogues give the same
// bytes: the converter's hashing is seeded and its creation date fixed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

constexpr const char* kFechaFija = "20261215000000";  // as many digits as any date: no offset moves
constexpr const char* kEstilo =
    "body{font-family:'DejaVu Sans',sans-serif;font-size:10pt;color:#222}"
    "h1{color:#08437e;font-size:22pt}h2{color:#08437e;page-break-before:always;border-bottom:2px solid "
    "#08437e}h1+h2{page-break-before:avoid}h3{color:#333;margin-bottom:2mm}table{border-collapse:collapse;width:100%;margin-bottom:5mm}"
    "th{background:#08437e;color:#fff;text-align:left;padding:1mm 2mm}td{border-bottom:1px solid #ccc;padding:1mm 2mm}";

CString Texto(DWORD nodo, const char* nombre) {
  CString valor;
  xmlGetTextAttribute(nodo, nombre, valor);
  return valor;
}

CString NombreNodo(DWORD nodo) {
  CString nombre;
  xmlGetNodeName(nodo, nombre);
  return nombre;
}

std::string Html(const CString& texto) {
  std::string salida;
  for (const char c : texto.ToUtf8()) {
    switch (c) {
      case '&': salida += "&amp;"; break;
      case '<': salida += "&lt;"; break;
      case '>': salida += "&gt;"; break;
      case '"': salida += "&quot;"; break;
      default: salida += c;
    }
  }
  return salida;
}

int ContarHijos(DWORD nodo) {
  int n = 0;
  for (DWORD hijo = xmlGetFirstChildNode(nodo); hijo; hijo = xmlGetNextSiblingNode(hijo)) ++n;
  return n;
}

// The chapter of one catalogue file; false when it cannot be read.
bool Capitulo(const std::string& catalogo, const std::string& titulo, std::string& html) {
  if (!xmlOpenDocument(catalogo.c_str(), 0)) {
    std::fprintf(stderr, "No se puede leer %s\n", catalogo.c_str());
    return false;
  }
  html += "<h2>" + Html(CString::FromUtf8(titulo)) + "</h2>\n";
  const DWORD tabla = xmlGetFirstChildNode(0);  // "TablaFamilias"
  for (DWORD familia = xmlGetFirstChildNode(tabla); familia; familia = xmlGetNextSiblingNode(familia)) {
    if (NombreNodo(familia) != "Familia") continue;
    struct Fila {
      std::string referencia, nombre;
      int medidas;
    };
    std::vector<Fila> filas;
    bool conNombre = false, conMedidas = false;  // a column nobody fills is left out
    for (DWORD modelo = xmlGetFirstChildNode(familia); modelo; modelo = xmlGetNextSiblingNode(modelo)) {
      if (NombreNodo(modelo) != "Modelo") continue;
      filas.push_back({Html(Texto(modelo, "ref")), Html(Texto(modelo, "nombre")), ContarHijos(modelo)});
      conNombre |= !filas.back().nombre.empty();
      conMedidas |= filas.back().medidas > 0;
    }
    html += "<h3>" + Html(Texto(familia, "nombre")) + "</h3>\n<table><tr><th>Referencia</th>" +
            (conNombre ? "<th>Modelo</th>" : "") + (conMedidas ? "<th>Medidas</th>" : "") + "</tr>\n";
    for (const Fila& fila : filas)
      html += "<tr><td>" + fila.referencia + "</td>" + (conNombre ? "<td>" + fila.nombre + "</td>" : "") +
              (conMedidas ? "<td>" + std::to_string(fila.medidas) + "</td>" : "") + "</tr>\n";
    html += "</table>\n";
  }
  return true;
}

// The creation date the converter wrote, replaced by the fixed one in place.
bool FijarFecha(const std::string& pdf) {
  std::fstream archivo(pdf, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
  const std::string marca = "/CreationDate (D:";
  const auto at = bytes.find(marca);
  if (at == std::string::npos) return true;
  archivo.seekp(std::streamoff(at + marca.size()));
  archivo.write(kFechaFija, std::streamsize(std::char_traits<char>::length(kFechaFija)));
  return bool(archivo);
}

// The converter's toolkit wants a runtime folder and says so on every run without one, as a build
// outside a login session has: it gets a private one for the run.
class CarpetaEjecucion {
 public:
  CarpetaEjecucion() {
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    std::string plantilla = (std::filesystem::temp_directory_path() / "kvruntime-XXXXXX").string();
    if (::mkdtemp(plantilla.data())) {
      m_carpeta = plantilla;
      ::setenv("XDG_RUNTIME_DIR", m_carpeta.c_str(), 1);
    }
  }
  ~CarpetaEjecucion() {
    if (m_carpeta.empty()) return;
    ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code ignorado;
    std::filesystem::remove_all(m_carpeta, ignorado);
  }
  CarpetaEjecucion(const CarpetaEjecucion&) = delete;
  CarpetaEjecucion& operator=(const CarpetaEjecucion&) = delete;

 private:
  std::string m_carpeta;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Uso: %s salida.pdf catálogo.xml=Capítulo ...\n", argv[0]);
    return 2;
  }
  const std::string salida = argv[1];
  std::string html = std::string("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>") + kEstilo +
                     "</style></head><body><h1>Kelvora<br>" + Html(CString("Catálogo general")) + "</h1>\n";
  for (int i = 2; i < argc; ++i) {
    const std::string argumento = argv[i];
    const auto igual = argumento.find('=');
    if (igual == std::string::npos || !Capitulo(argumento.substr(0, igual), argumento.substr(igual + 1), html)) return 2;
  }
  html += "</body></html>\n";

  const std::string fuente = salida + ".htm";
  std::ofstream(fuente, std::ios::binary) << html;
  ::setenv("QT_HASH_SEED", "0", 1);  // the converter orders its fonts by hash
  kv::ProcessResult convertido;
  {
    const CarpetaEjecucion carpeta;
    convertido = kv::RunProcess({"wkhtmltopdf", "--quiet", "--page-size", "A4", fuente.c_str(), salida.c_str()}, true);
  }
  std::remove(fuente.c_str());
  if (!convertido.started || convertido.exitCode != 0 || !FijarFecha(salida)) {
    std::fprintf(stderr, "No se puede escribir %s\n", salida.c_str());
    return 2;
  }
  return 0;
}
