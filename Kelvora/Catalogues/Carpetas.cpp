#include "Kelvora/Catalogues/Carpetas.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

constexpr const char* kPlantillaCarpetaPrivada = "tmp-XXXXXX";
constexpr const char* kSufijoSinExtension = ".d";
constexpr const char* kNombreSinProyecto = "Kelvora";

// Made once per run, readable by the user alone (mkdtemp gives 0700).
CString CarpetaPrivada() {
  static const CString carpeta = [] {
    const CString datos = DameCarpetaDatosUsuario();
    if (!kv::CreateFolders(datos)) return CString();
    std::string plantilla = kv::NativePath(datos + kPlantillaCarpetaPrivada);
    return ::mkdtemp(plantilla.data()) ? kv::FromNativePath(plantilla) : CString();
  }();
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

CString DameCarpetaTemporal(const CString& archivo) {
  if (archivo.IsEmpty()) return CarpetaPrivada();
  const CString nombre = kv::PathFileName(archivo);
  const int punto = nombre.ReverseFind('.');
  const CString carpeta = punto > 0 ? archivo.Left(archivo.GetLength() - nombre.GetLength() + punto)
                                    : archivo + kSufijoSinExtension;
  return kv::FolderExists(carpeta) || kv::CreateFolders(carpeta) ? carpeta : CString();
}

CString DameArchivoTemporal(const CString& archivo, const CString& extension) {
  if (ArchivoExiste(archivo) && !kv::PathFileTitle(archivo).IsEmpty()) {
    const CString carpeta = DameCarpetaTemporal(archivo);
    if (!carpeta.IsEmpty()) return carpeta + "/" + kv::PathFileTitle(archivo) + "." + extension;
  }
  const CString privada = CarpetaPrivada();
  return privada.IsEmpty() ? CString() : privada + "/" + kNombreSinProyecto + "." + extension;
}
