#pragma once
// File names as the system holds them (Windows-1252, "\" or "/") and as the file system wants them.
#include <string>

#include "Platform/Core/String.h"

namespace kv {

// The file system's bytes with "/" separators: UTF-8 where the path holds characters, and the
// name's own bytes where it holds them in the reversible form of FileNameToCp1252 (Encoding.h).
std::string NativePath(const CString& path);

// Back from the file system to a CString path, in that reversible form: any name reads back to
// the same bytes.
CString FromNativePath(const std::string& path);

// The parts of a path: folder (with its trailing separator), name with extension, name without.
CString PathFolder(const CString& path);
CString PathFileName(const CString& path);
CString PathFileTitle(const CString& path);

// Replaces (or adds) the extension of the file name only; ".x" includes the dot.
CString PathWithExtension(const CString& path, const CString& extension);

// The process's current directory, put back when the scope ends (file dialogs may change it).
class DirectorioActualGuardado {
 public:
  DirectorioActualGuardado();
  ~DirectorioActualGuardado();
  DirectorioActualGuardado(const DirectorioActualGuardado&) = delete;
  DirectorioActualGuardado& operator=(const DirectorioActualGuardado&) = delete;

 private:
  std::string m_directorio;
};

}  // namespace kv
