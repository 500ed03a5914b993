#include "OstrelaXML/UnitsConverter.h"

#include <unistd.h>

#include <filesystem>

#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"

namespace xml {
namespace {

constexpr const char* kProgram = "Unidades";

bool IsExecutableFile(const CString& path) {
  const std::string native = kv::NativePath(path);
  std::error_code error;
  return std::filesystem::is_regular_file(native, error) && ::access(native.c_str(), X_OK) == 0;
}

}  // namespace

CString UnitsConverterPath() {
  CString folder;
  if (kv::Registry::ReadString(kv::Hive::LocalMachine, "SOFTWARE\\Ostrela\\Carpetas", "Componentes Comunes", folder) &&
      !folder.IsEmpty()) {
    if (folder[folder.GetLength() - 1] != '/' && folder[folder.GetLength() - 1] != '\\') folder += '/';
    return IsExecutableFile(folder + kProgram) ? folder + kProgram : CString();
  }
  const CString beside = kv::ProgramFolder() + kProgram;
  return IsExecutableFile(beside) ? beside : CString();
}

void StartUnitsConverter() {
  const CString path = UnitsConverterPath();
  if (!path.IsEmpty()) kv::RunProcess({path}, false);
}

}  // namespace xml
