#pragma once
// The module snapshot as entry points a dialog is handed (and may lack): take a snapshot of the
// process's modules, walk it, close it. Backed by the platform's loaded-modules list.
#include <vector>

#include "Platform/Core/String.h"

namespace rec {

struct ModuleSnapshot;
using HSNAPSHOT = ModuleSnapshot*;

struct MODULEENTRY32 {
  CString szExePath;  // full path of the module
};

inline constexpr DWORD TH32CS_SNAPMODULE = 0x8;

using PFN_CreateToolhelp32Snapshot = HSNAPSHOT (*)(DWORD flags, DWORD processId);
using PFN_Module32First = BOOL (*)(HSNAPSHOT snapshot, MODULEENTRY32* entry);
using PFN_Module32Next = BOOL (*)(HSNAPSHOT snapshot, MODULEENTRY32* entry);

// The three entry points of the system's module snapshot; false when it offers none.
bool LookUpToolhelp(PFN_CreateToolhelp32Snapshot& create, PFN_Module32First& first, PFN_Module32Next& next);

// Frees a snapshot (null is ignored).
void CloseSnapshot(HSNAPSHOT snapshot);

// Fills paths with the full path of every module of the snapshot, in snapshot order. False, with
// paths untouched, when an entry point is missing, no snapshot is taken or it has no first module.
bool CargarModulos(PFN_CreateToolhelp32Snapshot create, PFN_Module32First first, PFN_Module32Next next,
                   std::vector<CString>& paths);

}  // namespace rec
