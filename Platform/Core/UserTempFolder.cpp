#include "Platform/Core/UserTempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "Platform/Core/Path.h"

namespace kv {

CString UserTempFolder() {
  const std::string folder = std::filesystem::temp_directory_path().string() + "/ostrela-" + std::to_string(::getuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return CString();
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return CString();
  // Made earlier with wider rights (or by an older version): narrowed, as only we own it.
  if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return CString();
  return FromNativePath(folder + "/");
}

}  // namespace kv
