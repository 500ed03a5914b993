/*
 * Lists the process's loaded modules through a snapshot that is created, rewound and stepped by
 * three functions. LookUpToolhelp hands out their pointers and CargarModulos walks them into a
 * list of paths. The paths are collected once, at creation, so modules loaded later do not appear
 * in an existing snapshot.
 */
#include "OstrelaRec/Modules/Toolhelp.h"

#include <memory>

#include "Platform/Core/LoadedModules.h"

namespace rec {

struct ModuleSnapshot {
  std::vector<CString> paths;
  std::size_t next = 0;
};

namespace {

HSNAPSHOT CreateSnapshot(DWORD flags, DWORD) {
  if (!(flags & TH32CS_SNAPMODULE)) return nullptr;
  return new ModuleSnapshot{kv::LoadedModulePaths(), 0};
}

BOOL NextModule(HSNAPSHOT snapshot, MODULEENTRY32* entry) {
  if (!snapshot || !entry || snapshot->next >= snapshot->paths.size()) return FALSE;
  entry->szExePath = snapshot->paths[snapshot->next++];
  return TRUE;
}

BOOL FirstModule(HSNAPSHOT snapshot, MODULEENTRY32* entry) {
  if (!snapshot) return FALSE;
  // Rewinding lets the same snapshot be walked again from the start.
  snapshot->next = 0;
  return NextModule(snapshot, entry);
}

}  // namespace

bool LookUpToolhelp(PFN_CreateToolhelp32Snapshot& create, PFN_Module32First& first, PFN_Module32Next& next) {
  create = CreateSnapshot;
  first = FirstModule;
  next = NextModule;
  return true;
}

void CloseSnapshot(HSNAPSHOT snapshot) { delete snapshot; }

bool CargarModulos(PFN_CreateToolhelp32Snapshot create, PFN_Module32First first, PFN_Module32Next next,
                   std::vector<CString>& paths) {
  if (!create || !first || !next) return false;
  // The snapshot is deleted on every return below, so create must return one allocated with new.
  std::unique_ptr<ModuleSnapshot, decltype(&CloseSnapshot)> snapshot(create(TH32CS_SNAPMODULE, 0), CloseSnapshot);
  if (!snapshot) return false;
  MODULEENTRY32 entry;
  if (!first(snapshot.get(), &entry)) return false;
  // Cleared only once a first module is found, so a failure leaves the caller's list unchanged.
  paths.clear();
  // The first entry is already filled, so it is stored before next is called.
  do {
    paths.push_back(entry.szExePath);
  } while (next(snapshot.get(), &entry));
  return true;
}

}  // namespace rec
