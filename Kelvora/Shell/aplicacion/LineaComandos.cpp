#include "Kelvora/Shell/aplicacion/LineaComandos.h"

#include <filesystem>

#include "Platform/Core/Path.h"

namespace {

bool EsSwitch(const CString& argumento) {
  if (argumento.GetLength() < 2) return false;
  if (argumento[0] == '-') return true;
  if (argumento[0] != '/') return false;
  std::error_code error;
  return argumento.Find('/', 1) < 0 && !std::filesystem::exists(kv::NativePath(argumento), error);
}

// The file to open as a full path, as the framework opens it: the profile keeps it for the next
// start, which may run in another folder.
CString RutaCompleta(const CString& archivo) {
  std::error_code error;
  const std::filesystem::path ruta = std::filesystem::absolute(kv::NativePath(archivo), error);
  return error ? archivo : kv::FromNativePath(ruta.lexically_normal().string());
}

}  // namespace

void CCommandLineInfoEx::ParseParam(const CString& argumento, bool esSwitch, bool ultimo) {
  (void)ultimo;
  if (esSwitch) {
    m_mapParametros[argumento] = "TRUE";
    m_strUltimoParametro = argumento;
    return;
  }
  if (!m_strUltimoParametro.IsEmpty()) {
    m_mapParametros[m_strUltimoParametro] = argumento;
    m_strUltimoParametro.Empty();
  }
  if (m_strFileName.IsEmpty()) m_strFileName = argumento;
}

void CCommandLineInfoEx::Analizar(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const CString argumento = kv::FromNativePath(argv[i]);  // any bytes, in the reversible form of paths
    const bool esSwitch = EsSwitch(argumento);
    ParseParam(esSwitch ? argumento.Mid(1) : argumento, esSwitch, i == argc - 1);
  }
  if (!m_strFileName.IsEmpty()) m_strFileName = RutaCompleta(m_strFileName);
}
