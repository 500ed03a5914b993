/*
 * Resolves the program's folders and makes the scratch places that exports write to. A project on
 * disk gets a working folder beside its file; with no project, or when that folder cannot be made,
 * scratch files go to one private folder per run, whose path sits in a function-local static
 * shared by the code that makes it and the code that removes it. A working or private folder that
 * cannot be made comes back as an empty string.
 */
#include "Kelvora/Catalogues/Carpetas.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

constexpr const char* kPlantillaCarpetaPrivada = "tmp-XXXXXX";
constexpr const char* kSufijoSinExtension = ".d";
constexpr const char* kNombreSinProyecto = "Kelvora";

CString& CarpetaPrivadaDeLaEjecucion() {
  static CString carpeta;
  return carpeta;
}

// Made at its first use in a run (again after it was removed), readable by the user alone
// (mkdtemp gives 0700).
CString CarpetaPrivada() {
  CString& carpeta = CarpetaPrivadaDeLaEjecucion();
  if (!carpeta.IsEmpty() && kv::FolderExists(carpeta)) return carpeta;
  // The stale path is dropped first, so a failure below returns empty rather than a folder that is
  // gone.
  carpeta.Empty();
  const CString datos = DameCarpetaDatosUsuario();
  if (!kv::CreateFolders(datos)) return carpeta;
  // mkdtemp replaces the six X in place, so it needs a writable buffer, which then holds the real
  // name.
  std::string plantilla = kv::NativePath(datos + kPlantillaCarpetaPrivada);
  if (::mkdtemp(plantilla.data())) carpeta = kv::FromNativePath(plantilla);
  return carpeta;
}

}  // namespace

bool ArchivoExiste(const CString& ruta) {
  std::error_code error;
  return !ruta.IsEmpty() && std::filesystem::is_regular_file(kv::NativePath(ruta), error);
}

CString DameCarpetaAplicacion() { return kv::ProgramFolder(); }

CString DameCarpetaPlantillas() {
  CString relativo = kCarpetaPlantillas;
  relativo.Replace('\\', '/');
  return DameCarpetaAplicacion() + relativo;
}

CString DameCarpetaDocumentos() {
  const char* variableCasa = std::getenv("HOME");
  const std::string casa = variableCasa && *variableCasa ? variableCasa : "/";
  const char* configuracion = std::getenv("XDG_CONFIG_HOME");
  std::ifstream carpetas((configuracion && *configuracion ? std::string(configuracion) : casa + "/.config") +
                         "/user-dirs.dirs");
  const std::string clave = "XDG_DOCUMENTS_DIR=\"";
  // Without the file getline fails at once and the home folder is returned; an entry that names no
  // existing folder lets the search go on.
  for (std::string linea; std::getline(carpetas, linea);) {
    if (linea.rfind(clave, 0) != 0) continue;
    std::string carpeta = linea.substr(clave.size(), linea.find('"', clave.size()) - clave.size());
    // With casa "/home/u", "$HOME/Documentos" becomes "/home/u/Documentos".
    if (carpeta.rfind("$HOME", 0) == 0) carpeta = casa + carpeta.substr(5);
    std::error_code error;
    if (!carpeta.empty() && carpeta.front() == '/' && std::filesystem::is_directory(carpeta, error))
      return kv::FromNativePath(carpeta);
  }
  return kv::FromNativePath(casa);
}

CString DameCarpetaTemporal(const CString& archivo) {
  if (archivo.IsEmpty()) return CarpetaPrivada();
  const CString nombre = kv::PathFileName(archivo);
  const int punto = nombre.ReverseFind('.');
  // For "/o/Nave.kvr" 11 - 8 + 4 keeps 7 characters. A dot at position 0 starts no extension, so
  // "/o/.kvr" gives "/o/.kvr.d".
  const CString carpeta = punto > 0 ? archivo.Left(archivo.GetLength() - nombre.GetLength() + punto)
                                    : archivo + kSufijoSinExtension;
  return kv::FolderExists(carpeta) || kv::CreateFolders(carpeta) ? carpeta : CString();
}

void BorrarCarpetaPrivada() {
  // Uses the stored path and not CarpetaPrivada, which would create a folder just to delete it.
  CString& carpeta = CarpetaPrivadaDeLaEjecucion();
  if (carpeta.IsEmpty()) return;
  std::error_code error;
  std::filesystem::remove_all(kv::NativePath(carpeta), error);
  carpeta.Empty();
}

CString DameArchivoTemporal(const CString& archivo, const CString& extension) {
  if (ArchivoExiste(archivo) && !kv::PathFileTitle(archivo).IsEmpty()) {
    const CString carpeta = DameCarpetaTemporal(archivo);
    if (!carpeta.IsEmpty()) return carpeta + "/" + kv::PathFileTitle(archivo) + "." + extension;
  }
  const CString privada = CarpetaPrivada();
  return privada.IsEmpty() ? CString() : privada + "/" + kNombreSinProyecto + "." + extension;
}
