#include "Platform/Core/Module.h"

#include <dlfcn.h>

namespace kv {
namespace {

thread_local Module* t_current = nullptr;

const char* FindIn(const ResourceSet* set, UINT id) {
  if (!set) return nullptr;
  for (const StringEntry& entry : set->strings)
    if (entry.id == id) return entry.text;
  return nullptr;
}

const DialogTemplate* FindDialogIn(const ResourceSet* set, UINT id) {
  if (!set) return nullptr;
  for (const DialogEntry& entry : set->dialogs)
    if (entry.id == id) return entry.dialog;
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
  if (const char* text = FindIn(m_language, id)) return text;
  if (const char* text = FindIn(&m_builtin, id)) return text;
  for (const ResourceSet& linked : m_linked)
    if (const char* text = FindIn(&linked, id)) return text;
  return nullptr;
}

const DialogTemplate* Module::FindDialog(UINT id) const {
  if (const DialogTemplate* dialog = FindDialogIn(m_language, id)) return dialog;
  if (const DialogTemplate* dialog = FindDialogIn(&m_builtin, id)) return dialog;
  for (const ResourceSet& linked : m_linked)
    if (const DialogTemplate* dialog = FindDialogIn(&linked, id)) return dialog;
  return nullptr;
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
