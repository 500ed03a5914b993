/*
 * Resolves a relative data file name to a full path, looking in the user's folder before the
 * program's. Reading takes whichever file exists, while writing always targets the user's folder
 * and creates the sub-folders first. An editable copy is built from both: the write path is worked
 * out, then filled from the file that was read unless a copy is already there.
 */
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"

#include <cstdlib>
#include <filesystem>

#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

CString ConBarra(CString carpeta) {
  if (!carpeta.IsEmpty() && carpeta[carpeta.GetLength() - 1] != '/') carpeta += '/';
  return carpeta;
}

// The data files are named with the program's "\\" separators.
CString ConBarrasNormales(CString relativo) {
  relativo.Replace('\\', '/');
  return relativo;
}

}  // namespace

CString DameCarpetaDatosUsuario() {
  // A variable that is set but empty counts as unset and the next one is tried.
  if (const char* propia = std::getenv("OSTRELA_DATA_HOME"); propia && *propia)
    return ConBarra(kv::FromNativePath(propia));
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return ConBarra(kv::FromNativePath(xdg)) + "Ostrela/Kelvora/";
  const char* home = std::getenv("HOME");
  return ConBarra(kv::FromNativePath(home && *home ? home : "/tmp")) + ".local/share/Ostrela/Kelvora/";
}

CString DameRutaDatos(const CString& relativo) {
  const CString nombre = ConBarrasNormales(relativo);
  // With XDG_DATA_HOME=/data and no override, "BDatos\Kelvora02.xml" becomes
  // "/data/Ostrela/Kelvora/BDatos/Kelvora02.xml".
  const CString usuario = DameCarpetaDatosUsuario() + nombre;
  // The error_code overload makes an unreadable path count as no file instead of throwing.
  std::error_code error;
  if (std::filesystem::is_regular_file(kv::NativePath(usuario), error)) return usuario;
  return kv::ProgramFolder() + nombre;
}

CString DameRutaDatosUsuario(const CString& relativo) {
  const CString usuario = DameCarpetaDatosUsuario() + ConBarrasNormales(relativo);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(kv::NativePath(usuario)).parent_path(), error);
  return usuario;
}

CString DameCopiaEditable(const CString& leido, const CString& relativo, bool& sembrada) {
  sembrada = false;
  const CString copia = DameRutaDatosUsuario(relativo);
  std::error_code error;
  // An existing copy is returned as it is, so earlier edits by the user are never overwritten from
  // `leido`.
  if (std::filesystem::exists(kv::NativePath(copia), error)) return copia;
  sembrada = std::filesystem::copy_file(kv::NativePath(leido), kv::NativePath(copia), error);
  return sembrada ? copia : leido;
}
