#pragma once
// The modules (program and shared libraries) loaded in the running process: the module snapshot.
#include <vector>

#include "Platform/Core/String.h"

namespace kv {

// Full paths of the loaded modules in load order, the program first. Entries without a file of
// their own (the kernel's vDSO) are left out.
std::vector<CString> LoadedModulePaths();

}  // namespace kv
