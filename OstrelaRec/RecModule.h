#pragma once
// OstrelaRec's module and the program facts its parts share.
#include "Platform/Core/Module.h"
#include "Platform/Core/String.h"

namespace rec {

// OstrelaRec's module: made current at each export, it answers strings and dialogs from the
// language library when one is loaded, else from the built-in Spanish tables.
kv::Module& RecModule();

// The full path of the running program; empty when it cannot be read.
CString ProgramFilePath();

// The value of a machine-wide folder setting under "SOFTWARE\Ostrela\Carpetas", ending in a
// separator; empty when missing.
CString GetFolderFromRegistry(const char* valueName);

}  // namespace rec
