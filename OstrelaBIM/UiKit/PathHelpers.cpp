// Paths, temporary files, the trash and the common components folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/UserTempFolder.h"

namespace fs = std::filesystem;

namespace {

// The folder of a base file: its real place when it exists, else the folder its own text names.
fs::path BaseFolder(const CString& baseFile) {
  // canonical() follows links and fails when the base file doesn't exist, so a base reached
  // through a link counts as lying in the folder of the real file.
  const fs::path base(kv::NativePath(baseFile));
  std::error_code error;
  const fs::path real = fs::canonical(base, error);
  // The fallback completes a relative base from the current directory and touches no link. In both
  // cases the file name is dropped, so "/p/a/m.prj" gives "/p/a".
  return (error ? fs::absolute(base, error) : real).parent_path();
}

// A file name's characters as a file URL's path wants them (RFC 3986 unreserved kept).
std::string EncodeUrlPath(const std::string& path) {
  // Works byte by byte, so a letter stored as two bytes becomes two escapes: "ñ" in UTF-8 gives
  // "%C3%B1". The loop variable must be unsigned: isalnum() is undefined for negative values, and
  // %02X would print them with more than two digits.
  std::string encoded;
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += char(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  return encoded;
}

// A set but empty variable counts as unset. An empty result means that neither variable gives a
// place, and MoveFileToRecycleBin then leaves the file where it is.
std::string TrashFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::string(data) + "/Trash";
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/.local/share/Trash" : std::string();
}

}  // namespace

// Empty and already absolute paths come back untouched. Otherwise the path is joined to the base
// file's folder and its dots are folded: "../b/x.txt" against "/p/a/m.prj" gives "/p/b/x.txt" in
// native form.
CString GetAbsolutePath(const CString& path, const CString& baseFile) {
  const fs::path target(kv::NativePath(path));
  if (baseFile.IsEmpty() || path.IsEmpty() || target.is_absolute()) return path;
  return kv::FromNativePath((BaseFolder(baseFile) / target).lexically_normal().string());
}

// The counterpart of GetAbsolutePath. Against "/p/a/m.prj", "/p/a/x.txt" becomes "./x.txt" and
// "/p/b/x.txt" becomes "../b/x.txt". A path that is not absolute, or that has no relative form, is
// returned as given.
CString GetRelativePath(const CString& path, const CString& baseFile) {
  if (baseFile.IsEmpty()) return path;
  const fs::path target = fs::path(kv::NativePath(path)).lexically_normal();
  if (!target.is_absolute()) return path;
  const fs::path relative = target.lexically_relative(BaseFolder(baseFile));
  if (relative.empty()) return path;
  const std::string text = relative.string();
  return kv::FromNativePath(text.rfind("..", 0) == 0 ? text : "./" + text);
}

// With create 0 the name is only composed and nothing is made on disk, so equal arguments give the
// same name: "Informe" and "TXT" end in "inf1.txt". Otherwise an empty file is created, which the
// caller has to delete. The extension comes without its dot, and an empty result means failure.
CString MakeTempFileName(const CString& prefix, int create, const CString& extension) {
  const CString folder = kv::UserTempFolder();
  if (folder.IsEmpty()) return CString();
  CString stem = prefix.Left(3);
  stem.MakeLower();
  CString ending = extension;
  ending.MakeLower();
  if (ending.IsEmpty()) ending = "tmp";
  if (!create) return folder + stem + "1." + ending;
  // The final name is made unique in one step: nobody can take it between the choice and the use.
  std::string pattern = kv::NativePath(folder + stem) + "XXXXXX." + kv::NativePath(ending);
  // mkstemps() writes the chosen characters over the X's in place, so the buffer must be writable.
  // It has to know how long the ending is, dot included: 4 for "tmp".
  const int fd = ::mkstemps(pattern.data(), int(ending.GetLength()) + 1);
  if (fd < 0) return CString();
  ::close(fd);
  return kv::FromNativePath(pattern);
}

void DeleteFileIfExists(const CString& path) {
  const std::string native = kv::NativePath(path);
  if (::access(native.c_str(), F_OK) == 0) ::unlink(native.c_str());
}

// Moves the file into the desktop's trash, with an info entry that tells where it came from.
// Nothing is reported: whenever a step fails, the file stays in its place.
void MoveFileToRecycleBin(const CString& path) {
  std::error_code error;
  const fs::path file = fs::absolute(kv::NativePath(path), error).lexically_normal();
  // symlink_status() doesn't follow links, so a link is left alone just as a folder is.
  if (error || !fs::is_regular_file(fs::symlink_status(file, error))) return;
  const std::string trash = TrashFolder();
  if (trash.empty()) return;
  fs::create_directories(trash + "/files", error);
  fs::create_directories(trash + "/info", error);
  // The info file is claimed first (exclusively), so two files of one name never share an entry.
  const std::string name = file.filename().string();
  for (int n = 1; n < 1000; ++n) {
    // Numbers go before the extension: "plan.txt" is tried first, then "plan.2.txt", up to 999.
    const std::string entry = n == 1 ? name : file.stem().string() + "." + std::to_string(n) + file.extension().string();
    const std::string info = trash + "/info/" + entry + ".trashinfo";
    const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      // Only a taken name is worth another try. Any other error, such as a folder that can't be
      // written, would come back for each name.
      if (errno == EEXIST) continue;
      return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    const std::string text = "[Trash Info]\nPath=" + EncodeUrlPath(file.string()) + "\nDeletionDate=" + date + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    // rename() can't cross file systems, so it fails for a file on another volume than the trash.
    // The claimed info file is then removed, or it would describe a file that isn't there.
    if (!written || ::rename(file.c_str(), (trash + "/files/" + entry).c_str()) != 0) ::unlink(info.c_str());
    return;
  }
}

std::uint64_t GetFileSize64(const CString& path) {
  CFile file(path, CFile::modeRead | CFile::shareDenyNone);
  return file.GetLength();
}

CString GetCommonComponentsFolder() {
  CString folder;
  // A failed read gives an empty string, whatever the call may have left in the variable.
  if (!kv::Registry::ReadString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes", folder))
    return CString();
  return folder;
}
