#include "OstrelaRec/RecModule.h"

#include <unistd.h>

#include "OstrelaRec/res/Resources.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"

namespace rec {

kv::Module& RecModule() {
  static kv::Module module("OstrelaRec", BuiltinResources());
  return module;
}

CString ProgramFilePath() {
  char buffer[4096];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return CString();
  return kv::FromNativePath(std::string(buffer, std::size_t(length)));
}

CString GetFolderFromRegistry(const char* valueName) {
  CString folder;
  if (!kv::Registry::ReadString(kv::Hive::LocalMachine, "SOFTWARE\\Ostrela\\Carpetas", valueName, folder)) return CString();
  if (!folder.IsEmpty() && folder.Right(1) != "\\" && folder.Right(1) != "/") folder += "/";
  return folder;
}

}  // namespace rec

