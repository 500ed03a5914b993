#pragma once
// Shell services: folders, temporary and atomically written files, and starting programs.
#include <functional>
#include <optional>
#include <vector>

#include "Platform/Core/String.h"

namespace kv {

// The folder of the running program, with a trailing "/".
CString ProgramFolder();

// The running program's module name: its file name without folder and extension ("Kelvora").
CString ProgramModuleName();

// The folder of the module (executable or shared library) that holds the given address, with a
// trailing "/"; a library passes the address of one of its own functions.
CString ModuleFolder(const void* address);
// The full file name of that module.
CString ModuleFileName(const void* address);

// A new, empty file in folder (the system's temporary folder when empty) whose name starts with
// prefix and ends with suffix; empty on failure.
CString CreateTempFile(const CString& folder, const CString& prefix, const CString& suffix = CString());

// Writes bytes to a temporary file in the same folder and renames it over path, so a reader sees
// the old file or the new one, never half of it.
bool WriteFileAtomically(const CString& path, const std::vector<BYTE>& bytes);
// The whole file, or nothing when it cannot be read.
std::optional<std::vector<BYTE>> ReadWholeFile(const CString& path);

bool FolderExists(const CString& path);
bool CreateFolders(const CString& path);

struct ProcessResult {
  bool started = false;
  int exitCode = -1;  // valid when the process was waited for and ended normally
  bool timedOut = false;  // it ran past the time limit and was killed
};

// Starts program with the given arguments (argv[0] is the program), never through a shell; an
// argument that holds a file name passes the name's own bytes (Path.h).
// With wait, returns when the program ends; with outputFile, its stdout and stderr go there.
// With wait and a time limit in milliseconds (0: none), a program still running then is killed.
ProcessResult RunProcess(const std::vector<CString>& argv, bool wait, const CString& outputFile = CString(),
                         int timeLimitMs = 0);

// Opens a file with the program the desktop associates with it (xdg-open), not waiting for it;
// false when that cannot start. A hook set for tests and unattended runs is asked instead.
bool OpenWithDesktop(const CString& path);
using DesktopOpener = std::function<bool(const CString& path)>;
// Returns the previous hook; an empty one gives the desktop back.
DesktopOpener SetDesktopOpenerHook(DesktopOpener hook);

}  // namespace kv
