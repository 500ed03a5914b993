#include "Kelvora/Shell/online/ListaPrecios.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Shell/hoja/VideoInicio.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Core/Path.h"
#include "Platform/Net/DownloadIfNewer.h"
#include "Platform/Ui/MessageBox.h"

namespace kelvora {
namespace {

constexpr ULONGLONG kMaximoLista = 16 << 20;

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// Reads the lines of a list after its header. The maker writes Windows-1252; a list saved as UTF-8
// (a spreadsheet's choice, with or without its byte order mark) is turned into the program's text,
// or its descriptions would show their accents as pairs of odd characters.
template <typename Accion>
bool RecorrerLineas(std::istream& entrada, Accion&& accion) {
  std::string texto{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
  if (texto.empty()) return false;
  const bool conMarca = texto.starts_with(kMarcaUtf8);
  const bool utf8 = conMarca || kv::IsUtf8(texto);
  std::string_view resto(texto);
  if (conMarca) resto.remove_prefix(kMarcaUtf8.size());
  for (bool cabecera = true; !resto.empty(); cabecera = false) {
    const std::size_t fin = std::min(resto.find('\n'), resto.size());
    std::string linea(resto.substr(0, fin));
    resto.remove_prefix(std::min(fin + 1, resto.size()));
    if (cabecera) continue;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    accion(utf8 ? CString::FromUtf8(linea.c_str()) : CString(linea.c_str()));
  }
  return true;
}

// A downloaded list replaces the old one only when it holds at least one record.
bool EsListaPrecios(const CString& ruta) {
  std::ifstream entrada(kv::NativePath(ruta), std::ios::binary);
  int registros = 0;
  RecorrerLineas(entrada, [&](const CString& linea) { registros += CCSVRecord().Leer(linea) ? 1 : 0; });
  return registros > 0;
}

// The step runs unattended at start-up: a list that could not be refreshed keeps the old one and is
// reported only in the program's log.
void AnotarFallo(const CString& motivo) {
  std::fprintf(stderr, "Price list not refreshed: %s\n", motivo.ToUtf8().c_str());
}

}  // namespace

BOOL DescargarArchivoSiMasReciente(const CString& host, const CString& objeto, std::time_t referencia, CString& texto) {
  std::error_code error;
  std::filesystem::create_directories(kv::NativePath(DameCarpetaDatosUsuario()), error);
  if (error) {
    texto = DameCarpetaDatosUsuario() + ": " + CString::FromUtf8(error.message().c_str());
    return FALSE;
  }
  kv::net::DownloadIfNewerRequest peticion;
  peticion.options = OpcionesArranque();
  peticion.url = kv::net::ServerPrefix(host, "https://") + "/" + objeto.ToUtf8() + kv::net::NoCacheQuery("d");
  peticion.localTime = referencia;
  peticion.tempFolder = DameCarpetaDatosUsuario();
  peticion.tempPrefix = "KV";
  peticion.maxBytes = kMaximoLista;
  return kv::net::DownloadIfNewer(peticion, texto) ? TRUE : FALSE;
}

BOOL CListaPrecios::DescargarListaPrecios() {
  const CString servidor = LeerServidor("ServidorArchivos", "");
  if (servidor.IsEmpty()) return FALSE;
  CString objeto, descargado;
  objeto.Format("files/%s", kListaPrecios);
  if (!DescargarArchivoSiMasReciente(servidor, objeto, kv::net::LocalCopyTime(DameRutaDatos(kListaPrecios)), descargado)) {
    AnotarFallo(descargado);
    return FALSE;
  }
  // The rename replaces the old list in one step, and only with a list that reads.
  const CString destino = DameRutaDatosUsuario(kListaPrecios);
  const bool lista = EsListaPrecios(descargado);
  if (lista && std::rename(kv::NativePath(descargado).c_str(), kv::NativePath(destino).c_str()) == 0) return TRUE;
  AnotarFallo(lista ? destino + ": " + CString::FromUtf8(std::strerror(errno)) : objeto + ": no records");
  ::unlink(kv::NativePath(descargado).c_str());
  return FALSE;
}

BOOL CListaPrecios::CargarListaPrecios(const CString& nombre) {
  std::ifstream entrada(kv::NativePath(DameRutaDatos(nombre)), std::ios::binary);
  if (!entrada) {
    CString mensaje;
    mensaje.Format(CargarCadenaServicio(IDS_ERROR_ARCHIVO), nombre.GetString());
    AfxMessageBox(mensaje);
    return FALSE;
  }
  if (entrada.peek() == std::char_traits<char>::eof()) return TRUE;
  LimpiarListaPrecios();
  RecorrerLineas(entrada, [&](const CString& linea) {
    auto registro = std::make_unique<CCSVRecord>();
    if (registro->Leer(linea)) m_arrListaPrecios.push_back(std::move(registro));
  });
  return TRUE;
}

BOOL CListaPrecios::LimpiarListaPrecios() {
  m_arrListaPrecios.clear();
  return TRUE;
}

void ActualizarPrecios(BOOL cambioDivisasEnLinea, CListaPrecios& lista) {
  if (!cambioDivisasEnLinea) {
    const CContextoAplicacion* aplicacion = DameAplicacion();
    if (aplicacion && !aplicacion->m_strTiposCambio.IsEmpty()) {
      CString aviso;
      aviso.Format(CargarCadenaServicio(IDS_DIVISAS_DEL_CACHE), DameFechaCambioDivisas().GetString());
      AfxMessageBox(aviso);
    } else {
      AfxMessageBox(CargarCadenaServicio(IDS_DIVISAS_SIN_DATOS), MB_OK | MB_ICONERROR);
    }
  }
  // Whatever the download gives (it logs its own failure), the list is loaded; a list that cannot
  // be opened tells the user itself.
  lista.DescargarListaPrecios();
  lista.CargarListaPrecios(kListaPrecios);
  MostrarVideoInicio();
}

}  // namespace kelvora
