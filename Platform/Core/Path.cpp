#include "Platform/Core/Path.h"

#include <algorithm>
#include <filesystem>

#include "Platform/Core/Encoding.h"

namespace kv {
namespace {

int LastSeparator(const CString& path) { return std::max(path.ReverseFind('\\'), path.ReverseFind('/')); }

}  // namespace

std::string NativePath(const CString& path) {
  CString slashed(path);
  slashed.Replace('\\', '/');
  return Cp1252ToFileName(slashed.GetString());
}

CString FromNativePath(const std::string& path) { return CString(FileNameToCp1252(path)); }

CString PathFolder(const CString& path) { return path.Left(LastSeparator(path) + 1); }

CString PathFileName(const CString& path) { return path.Mid(LastSeparator(path) + 1); }

CString PathFileTitle(const CString& path) {
  CString name = PathFileName(path);
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

CString PathWithExtension(const CString& path, const CString& extension) {
  int dot = path.ReverseFind('.');
  if (dot <= LastSeparator(path)) dot = path.GetLength();
  return path.Left(dot) + extension;
}

DirectorioActualGuardado::DirectorioActualGuardado() {
  std::error_code error;
  m_directorio = std::filesystem::current_path(error).string();
}

DirectorioActualGuardado::~DirectorioActualGuardado() {
  std::error_code error;
  if (!m_directorio.empty()) std::filesystem::current_path(m_directorio, error);
}

}  // namespace kv
