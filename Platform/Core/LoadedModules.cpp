#include "Platform/Core/LoadedModules.h"

#include <link.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Platform/Core/Path.h"

namespace kv {
namespace {

int AddModule(dl_phdr_info* info, std::size_t, void* data) {
  auto& paths = *static_cast<std::vector<std::string>*>(data);
  std::string name = info->dlpi_name ? info->dlpi_name : "";
  if (paths.empty() && name.empty()) {
    // The first entry is the program itself, which the loader reports without a name.
    char buffer[4096];
    ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length > 0) name.assign(buffer, std::size_t(length));
  }
  if (name.empty() || name.front() != '/') return 0;
  paths.push_back(std::filesystem::path(name).lexically_normal().string());
  return 0;
}

}  // namespace

std::vector<CString> LoadedModulePaths() {
  std::vector<std::string> native;
  dl_iterate_phdr(AddModule, &native);
  std::vector<CString> paths;
  paths.reserve(native.size());
  for (const std::string& path : native) paths.push_back(FromNativePath(path));
  return paths;
}

}  // namespace kv
