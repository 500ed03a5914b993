#include "Platform/Core/Module.h"

#include <dlfcn.h>

namespace kv {
namespace {

thread_local Module* t_current = nullptr;

template <typename Entry>
const Entry* FindIn(const ResourceSet* set, std::span<const Entry> ResourceSet::*table, UINT id) {
  if (!set) return nullptr;
  for (const Entry& entry : set->*table)
    if (entry.id == id) return &entry;
  return nullptr;
}

// The language library first, then the built-in tables, then the linked ones.
template <typename Entry>
const Entry* FindFirst(const ResourceSet* language, const ResourceSet& builtin, const std::vector<ResourceSet>& linked,
                       std::span<const Entry> ResourceSet::*table, UINT id) {
  if (const Entry* entry = FindIn(language, table, id)) return entry;
  if (const Entry* entry = FindIn(&builtin, table, id)) return entry;
  for (const ResourceSet& set : linked)
    if (const Entry* entry = FindIn(&set, table, id)) return entry;
  return nullptr;
}

}  // namespace

Module::Module(const char* name, ResourceSet builtin) : m_name(name), m_builtin(builtin) {}

Module::~Module() {
  if (m_languageHandle) dlclose(m_languageHandle);
}

void Module::Link(ResourceSet linked) {
  for (const ResourceSet& known : m_linked)
    if (known.strings.data() == linked.strings.data() && known.dialogs.data() == linked.dialogs.data()) return;
  m_linked.push_back(linked);
}

const char* Module::FindString(UINT id) const {
  const StringEntry* entry = FindFirst(m_language, m_builtin, m_linked, &ResourceSet::strings, id);
  return entry ? entry->text : nullptr;
}

const DialogTemplate* Module::FindDialog(UINT id) const {
  const DialogEntry* entry = FindFirst(m_language, m_builtin, m_linked, &ResourceSet::dialogs, id);
  return entry ? entry->dialog : nullptr;
}

bool Module::SetLanguageLibrary(const std::string& path) {
  void* handle = nullptr;
  const ResourceSet* resources = nullptr;
  if (!path.empty()) {
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    auto entry = reinterpret_cast<const ResourceSet* (*)()>(dlsym(handle, kLanguageResourcesSymbol));
    resources = entry ? entry() : nullptr;
    if (!resources) {
      dlclose(handle);
      return false;
    }
  }
  if (m_languageHandle) dlclose(m_languageHandle);
  m_languageHandle = handle;
  m_language = resources;
  m_languagePath = path;
  return true;
}

Module* CurrentModule() { return t_current; }

ModuleScope::ModuleScope(Module& module) : m_previous(t_current) { t_current = &module; }

ModuleScope::~ModuleScope() { t_current = m_previous; }

const char* LoadModuleString(UINT id) { return t_current ? t_current->FindString(id) : nullptr; }

}  // namespace kv
