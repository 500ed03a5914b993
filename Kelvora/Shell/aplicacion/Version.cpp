/*
 * Reads version records, compares dotted versions and builds the user agent text.
 * DameAgenteUsuario receives a name, a version and a tag, and adds the system's name, a
 * machine-wide registry value and the installation identifier. DameInfoVersion also leaves a build
 * tag in a variable shared by this code, so DameEtiquetaCompilacion answers for the last record
 * read, whichever function asked for it. The installation identifier is created and stored the
 * first time it is needed.
 */
#include "Kelvora/Shell/aplicacion/Version.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/VersionInfo.h"

namespace {

constexpr int kCamposVersion = 4;
constexpr const char* kValorIdInstalacion = "InstallId";
constexpr int kBytesIdInstalacion = 16;

CString g_etiquetaCompilacion;

// One value of os-release, its quotes taken off.
CString ValorOsRelease(const char* clave) {
  // The first of the two files that opens decides: if it lacks the key the answer is empty, and
  // the other is not consulted.
  for (const char* ruta : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream archivo(ruta);
    if (!archivo) continue;
    // With the "=" included and the match required at the start of the line, "ID" does not pick up
    // "ID_LIKE" or "VERSION_ID".
    const std::string prefijo = std::string(clave) + "=";
    for (std::string linea; std::getline(archivo, linea);) {
      if (linea.rfind(prefijo, 0) != 0) continue;
      std::string valor = linea.substr(prefijo.size());
      if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front())
        valor = valor.substr(1, valor.size() - 2);
      return CString(valor.c_str());
    }
    return CString();
  }
  return CString();
}

}  // namespace

// With "7.2b1" the copy becomes "7.2.1": successive calls from 0 give "7" and move to 2, give "2"
// and move to 4, then give "1" and set -1. A text that ends in a separator leaves posicion at its
// length, and the next call answers with an empty field.
CString DameCampoVersion(const CString& version, int& posicion) {
  if (posicion < 0 || posicion >= version.GetLength()) return CString();
  CString copia = version;
  for (int i = 0; i < copia.GetLength(); ++i)
    if (copia[i] != ' ' && !std::isdigit(static_cast<unsigned char>(copia[i]))) copia.SetAt(i, '.');
  const int punto = copia.Find('.', posicion);
  if (punto < 0) {
    const CString resto = copia.Mid(posicion);
    posicion = -1;
    return resto;
  }
  const CString campo = copia.Mid(posicion, punto - posicion);
  posicion = punto + 1;
  return campo;
}

// Fields are compared as numbers, so "1.10" is newer than "1.9": the second fields give 10 - 9 =
// 1. Only the sign has a meaning for callers, since the size is just the difference of the first
// fields that differ.
int CompararVersiones(const CString& a, const CString& b) {
  int posicionA = 0, posicionB = 0;
  for (int i = 0; i < kCamposVersion; ++i) {
    const int campoA = kv::VersionFieldNumber(DameCampoVersion(a, posicionA));
    const int campoB = kv::VersionFieldNumber(DameCampoVersion(b, posicionB));
    if (campoA != campoB) return campoA - campoB;
  }
  return 0;
}

BOOL DameInfoVersion(const CString& ruta, CString& version, CString& producto, CString& descripcion,
                     CString& nombreInterno, CString& nombreArchivo) {
  // Cleared before any early return, so a failed read does not leave the tag of an earlier file.
  g_etiquetaCompilacion.Empty();
  const std::optional<kv::VersionInfo> info = kv::VersionInfo::ReadFile(ruta);
  DWORD traduccion = 0;
  if (!info || !info->FirstTranslation(traduccion)) return FALSE;
  const CString bloque = kv::VersionInfo::BlockName(traduccion);
  info->QueryString(bloque, "ProductName", producto);
  info->QueryString(bloque, "FileDescription", descripcion);
  info->QueryString(bloque, "InternalName", nombreInterno);
  const bool conNombre = info->QueryString(bloque, "OriginalFilename", nombreArchivo);
  const bool conVersion = info->QueryString(bloque, "FileVersion", version);
  // An internal name "App#x#r7 test" gives the tag "r7": the search runs from the end, and the
  // text stops at the first space after it.
  const int almohadilla = nombreInterno.ReverseFind('#');
  if (almohadilla >= 0) {
    g_etiquetaCompilacion = nombreInterno.Mid(almohadilla + 1);
    const int espacio = g_etiquetaCompilacion.Find(' ');
    if (espacio >= 0) g_etiquetaCompilacion = g_etiquetaCompilacion.Left(espacio);
  }
  return conNombre && conVersion;
}

CString DameEtiquetaCompilacion() { return g_etiquetaCompilacion; }

CString DameIdInstalacion() {
  const kv::Profile& perfil = DamePerfilPrograma();
  CString id = perfil.GetProfileString(kSeccionPerfil, kValorIdInstalacion, "");
  if (!id.IsEmpty()) return id;
  std::random_device azar;
  for (int i = 0; i < kBytesIdInstalacion; ++i) {
    CString byte;
    // Two digits for each byte, with a leading zero when needed (5 becomes "05"), keep the
    // identifier at 32 characters.
    byte.Format("%02x", unsigned(azar() & 0xFF));
    id += byte;
  }
  perfil.WriteProfileString(kSeccionPerfil, kValorIdInstalacion, id);
  return id;
}

CString DameVersionEnEjecucion() {
  CString version, producto, descripcion, nombreInterno, nombreArchivo;
  if (!DameInfoVersion(kv::ModuleFileName(reinterpret_cast<const void*>(&DameVersionEnEjecucion)), version, producto,
                       descripcion, nombreInterno, nombreArchivo))
    return CString();
  version.Trim();
  version.Remove(' ');
  return version;
}

CString DameNombreVersionWindows() {
  CString nombre = ValorOsRelease("ID");
  if (nombre.IsEmpty()) return "Linux";
  const CString version = ValorOsRelease("VERSION_ID");
  if (!version.IsEmpty()) nombre += "-" + version;
  nombre.Replace(' ', '_');  // the user agent separates its parts by spaces
  return nombre;
}

CString DameValorRegistroMaquina() {
  CString valor;
  kv::Registry::ReadString(kv::Hive::LocalMachine, "Software\\Ostrela", "", valor);
  return valor;
}

CString DameNombreActualizador() { return "OSTRELA_UPDATER"; }

CString DameAgenteUsuario(const CString& nombre, const CString& versionPrograma, const CString& etiqueta) {
  const CString distribuidor = DameValorRegistroMaquina();
  // The value joins the program's version without a space: version "3.1" and value "42" give
  // "-ProgVer:3.1X42". An empty value adds nothing, not even the "X".
  const CString sufijo = distribuidor.IsEmpty() ? CString() : "X" + distribuidor;
  CString agente;
  agente.Format("%s-WinVer:%s -ProgVer:%s%s -ExtInfo:%s -IdNM:%s%s", nombre.GetString(),
                DameNombreVersionWindows().GetString(), versionPrograma.GetString(), sufijo.GetString(),
                etiqueta.GetString(), DameIdInstalacion().GetString(), "");
  return agente;
}
