/*
 * Wraps Linux calls for paths, files and child processes so that callers deal in CString. Names
 * are converted at the border, with NativePath or Cp1252ToFileName on the way to the system and
 * FromNativePath on the way back. Failures come back as empty strings, empty optionals or false
 * flags. RunProcess starts a child and WaitForChild collects it, on the caller's thread or on a
 * detached one; OpenWithDesktop uses the same route unless a hook is set. That hook is the one
 * piece of state kept between calls.
 */
#include "Platform/Core/Shell.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/Path.h"

extern char** environ;

namespace kv {

CString ProgramFolder() {
  char buffer[PATH_MAX];
  // readlink writes no terminator, so one byte of the buffer is held back for the '\0' added
  // below.
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return CString("./");
  buffer[length] = '\0';
  return PathFolder(FromNativePath(buffer));
}

CString ProgramModuleName() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return CString();
  // The length is passed on, so the buffer needs no terminator here. stem() drops just the last
  // extension: "/opt/tool.1.bin" gives "tool.1".
  return CString(std::filesystem::path(std::string(buffer, std::size_t(length))).stem().string().c_str());
}

CString ModuleFileName(const void* address) {
  Dl_info info{};
  if (!::dladdr(address, &info) || !info.dli_fname) return CString();
  std::error_code error;
  // The loader may know the module by a relative name or through a symbolic link; canonical turns
  // that into the real absolute path. If it fails, the loader's name is used as it stands.
  auto full = std::filesystem::canonical(info.dli_fname, error);
  return FromNativePath(error ? std::string(info.dli_fname) : full.string());
}

CString ModuleFolder(const void* address) {
  CString file = ModuleFileName(address);
  return file.IsEmpty() ? ProgramFolder() : PathFolder(file);
}

CString CreateTempFile(const CString& folder, const CString& prefix, const CString& suffix) {
  std::string base = folder.IsEmpty() ? std::filesystem::temp_directory_path().string() : NativePath(folder);
  if (!base.empty() && base.back() != '/') base += '/';
  const std::string ending = NativePath(suffix);
  std::string pattern = base + NativePath(prefix) + "XXXXXX" + ending;
  // mkstemps overwrites the six X's in pattern with the name it chose, and needs the length of the
  // ending to find them. With prefix "a" and suffix ".txt" the pattern ends in "aXXXXXX.txt" and
  // the length is 4. The file is created by this call, so no other process can take the name in
  // between; the caller has to delete it.
  int fd = ::mkstemps(pattern.data(), int(ending.size()));
  if (fd < 0) return CString();
  ::close(fd);
  return FromNativePath(pattern);
}

// One read into a buffer of the file's size; what a growing file (or one that states no size, as
// those of /proc) has beyond it is appended until the end.
std::optional<std::vector<BYTE>> ReadWholeFile(const CString& path) {
  const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<BYTE> bytes;
  struct stat info {};
  // The stated size is a first guess that saves regrowing; filled holds the true count.
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.resize(std::size_t(info.st_size));
  std::size_t filled = 0;
  bool ok = true;
  for (;;) {
    BYTE beyond[4096];
    // A full buffer does not prove the end of the file, so the next read goes to the stack block.
    // A file of 100 bytes takes two reads: one gets 100, the next gets 0 and ends the loop. With a
    // stated size of 0 the stack block is used from the start.
    const bool full = filled == bytes.size();
    const ssize_t got = full ? ::read(fd, beyond, sizeof beyond) : ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    // Appending exactly what was read keeps bytes.size() equal to filled after the line below, so
    // later reads use the stack block too.
    if (full) bytes.insert(bytes.end(), beyond, beyond + got);
    filled += std::size_t(got);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  // Cuts the unfilled tail when the file turned out shorter than its stated size.
  bytes.resize(filled);
  return bytes;
}

bool FolderExists(const CString& path) {
  std::error_code error;
  return std::filesystem::is_directory(NativePath(path), error);
}

bool CreateFolders(const CString& path) {
  std::error_code error;
  std::filesystem::create_directories(NativePath(path), error);
  // create_directories returns false for a folder that is already there, so success is judged by
  // whether the folder exists afterwards.
  return FolderExists(path);
}

namespace {

// Waits for the child; past the deadline (when there is one) it is killed and reaped.
int WaitForChild(pid_t pid, int timeLimitMs, bool& timedOut) {
  int status = 0;
  if (timeLimitMs <= 0) {
    // A signal can interrupt waitpid before the child has ended; the call is then repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
  for (;;) {
    // WNOHANG makes waitpid return 0 while the child still runs, so the loop can look at the
    // clock. With the pause of 5 ms, an exit is noticed slightly late.
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return status;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  timedOut = true;
  ::kill(pid, SIGKILL);
  // SIGKILL cannot be caught, so this wait ends; without it the killed child would stay a zombie.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

ProcessResult RunProcess(const std::vector<CString>& argv, bool wait, const CString& outputFile, int timeLimitMs) {
  ProcessResult result;
  if (argv.empty()) return result;
  std::vector<std::string> args;
  // All strings are built before a pointer is taken below: growing the vector moves the strings,
  // and short ones keep their characters inside the object.
  for (const CString& arg : argv) args.push_back(Cp1252ToFileName(arg.GetString()));
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string output = outputFile.IsEmpty() ? std::string() : NativePath(outputFile);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open on descriptor 1. Both streams then share one open file and one offset,
    // so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  std::string program = NativePath(argv.front());
  pid_t pid = 0;
  // A bare name such as "xdg-open" is looked up in PATH; a name with a slash is taken as a path.
  int error = program.find('/') == std::string::npos
                  ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, pointers.data(), environ)
                  : posix_spawn(&pid, program.c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return result;
  result.started = true;
  if (!wait) {
    // Nobody waits for it, yet its end must be collected, or it stays a defunct entry until we exit.
    std::thread([pid] {
      bool timedOut = false;
      WaitForChild(pid, 0, timedOut);
    }).detach();
    return result;
  }
  const int status = WaitForChild(pid, timeLimitMs, result.timedOut);
  // After a time-out or death by a signal, exitCode keeps its -1.
  if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

namespace {
DesktopOpener& OpenerHook() {
  static DesktopOpener hook;
  return hook;
}
}  // namespace

bool OpenWithDesktop(const CString& path) {
  if (const DesktopOpener& hook = OpenerHook()) return hook(path);
  return RunProcess({"xdg-open", path}, false).started;
}

DesktopOpener SetDesktopOpenerHook(DesktopOpener hook) {
  // The old hook is moved out before the new one is assigned, so a caller can put it back later by
  // passing the returned value in again.
  DesktopOpener previous = std::move(OpenerHook());
  OpenerHook() = std::move(hook);
  return previous;
}

}  // namespace kv
