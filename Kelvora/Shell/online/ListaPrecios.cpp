#include "Kelvora/Shell/online/ListaPrecios.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Platform/Core/Path.h"
#include "Platform/Net/DownloadIfNewer.h"
#include "Platform/Ui/MessageBox.h"

namespace kelvora {
namespace {

constexpr int kCampos = 12;
constexpr ULONGLONG kMaximoLista = 16 << 20;

// Codes lose the quote marks a spreadsheet may leave around them.
CString SinComillas(CString codigo) {
  for (char marca : {'\'', '`', '\xB4'}) codigo.Remove(marca);
  return codigo;
}

// Reads the lines of a list: the header, then the records that read.
template <typename Accion>
bool RecorrerLineas(std::istream& entrada, Accion&& accion) {
  std::string linea;
  if (!std::getline(entrada, linea)) return false;
  while (std::getline(entrada, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    accion(CString(linea.c_str()));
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

}  // namespace

BOOL CCSVRecord::Leer(const CString& linea) {
  const CString texto = linea + ";";
  CString campos[kCampos];
  int encontrados = 0, posicion = 0;
  for (CString& campo : campos) {
    const int separador = texto.Find(';', posicion);
    if (separador < 0) continue;
    campo = texto.Mid(posicion, separador - posicion);
    ++encontrados;
    posicion = separador + 1;
  }
  if (encontrados != kCampos) return FALSE;
  m_strCodigo = SinComillas(campos[0]);
  m_strCodigoNPT = SinComillas(campos[1]);
  m_strDescripcion = campos[2];
  m_strDescripcionENG = campos[3];
  m_strDescripcionFRA = campos[4];
  m_strDescripcionITA = campos[5];
  m_strDescripcionDEU = campos[6];
  m_strDescripcionPTB = campos[7];
  m_dPrecio = LeerPrecioLista(campos[8]);
  m_dPrecioNPT = LeerPrecioLista(campos[9]);
  m_strCampo10 = campos[10];
  m_strCampo11 = campos[11];
  return TRUE;
}

CString CCSVRecord::DameDescripcion(const CString& idioma) const {
  CString texto = idioma == "ENG"   ? m_strDescripcionENG
                  : idioma == "FRA" ? m_strDescripcionFRA
                  : idioma == "ITA" ? m_strDescripcionITA
                  : idioma == "DEU" ? m_strDescripcionDEU
                  : idioma == "PTB" ? m_strDescripcionPTB
                                    : m_strDescripcion;
  const int largo = texto.GetLength();
  if (largo >= 2 && texto[0] == '"' && texto[largo - 1] == '"') texto = texto.Mid(1, largo - 2);
  return texto;
}

double LeerPrecioLista(const CString& texto) {
  CString numero = texto;
  numero.Trim();
  if (numero.Find(',') >= 0) {
    numero.Remove('.');
    numero.Replace(',', '.');
  }
  const char* inicio = numero.GetString();
  if (*inicio == '+') ++inicio;
  double precio = 0;
  if (std::from_chars(inicio, numero.GetString() + numero.GetLength(), precio).ec != std::errc()) return 0;
  return precio;
}

BOOL DescargarArchivoSiMasReciente(const CString& host, const CString& objeto, std::time_t referencia, CString& texto) {
  std::error_code error;
  std::filesystem::create_directories(kv::NativePath(DameCarpetaDatosUsuario()), error);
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
  if (!DescargarArchivoSiMasReciente(servidor, objeto, kv::net::LocalCopyTime(DameRutaDatos(kListaPrecios)), descargado))
    return FALSE;
  // The rename replaces the old list in one step, and only with a list that reads.
  if (!EsListaPrecios(descargado) ||
      std::rename(kv::NativePath(descargado).c_str(), kv::NativePath(DameRutaDatosUsuario(kListaPrecios)).c_str()) != 0) {
    ::unlink(kv::NativePath(descargado).c_str());
    return FALSE;
  }
  return TRUE;
}

BOOL CListaPrecios::CargarListaPrecios(const CString& nombre) {
  std::ifstream entrada(kv::NativePath(DameRutaDatos(nombre)), std::ios::binary);
  if (!entrada) {
    CString mensaje;
    mensaje.Format("Error: %s", nombre.GetString());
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

}  // namespace kelvora
