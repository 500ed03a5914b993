#include "Platform/Core/Module.h"

#include <dlfcn.h>

#include <atomic>
#include <unordered_map>

namespace kv {

constinit thread_local Module* detail::t_currentModule = nullptr;

namespace {

// Moves whenever a table may have come or gone (a module made or dropped, a library linked or
// unloaded), so no thread keeps an index into memory that now holds something else.
std::atomic<unsigned> g_tablesGeneration{0};

// Small tables are searched in place; the large ones (thousands of strings) are indexed by id the
// first time a thread searches them. The first entry of an id wins, as in the plain search.
template <typename Entry>
const Entry* FindIn(const ResourceSet* set, std::span<const Entry> ResourceSet::*table, UINT id) {
  if (!set) return nullptr;
  const std::span<const Entry> entries = set->*table;
  constexpr size_t kIndexFrom = 32;
  if (entries.size() < kIndexFrom) {
    for (const Entry& entry : entries)
      if (entry.id == id) return &entry;
    return nullptr;
  }
  using Index = std::unordered_map<UINT, const Entry*>;
  thread_local std::unordered_map<const Entry*, Index> t_indexes;
  thread_local unsigned t_generation = 0;
  if (const unsigned generation = g_tablesGeneration.load(std::memory_order_acquire); generation != t_generation) {
    t_indexes.clear();
    t_generation = generation;
  }
  auto [slot, isNew] = t_indexes.try_emplace(entries.data());
  Index& index = slot->second;
  if (isNew) {
    index.reserve(entries.size());
    for (const Entry& entry : entries) index.emplace(entry.id, &entry);
  }
  const auto found = index.find(id);
  return found == index.end() ? nullptr : found->second;
}

void TablesChanged() { g_tablesGeneration.fetch_add(1, std::memory_order_release); }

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

Module::Module(const char* name, ResourceSet builtin) : m_name(name), m_builtin(builtin) { TablesChanged(); }

Module::~Module() {
  if (m_languageHandle) dlclose(m_languageHandle);
  TablesChanged();
}

void Module::Link(ResourceSet linked) {
  for (const ResourceSet& known : m_linked)
    if (known.strings.data() == linked.strings.data() && known.dialogs.data() == linked.dialogs.data()) return;
  m_linked.push_back(linked);
  TablesChanged();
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
  TablesChanged();
  return true;
}

const char* LoadModuleString(UINT id) {
  const Module* module = CurrentModule();
  return module ? module->FindString(id) : nullptr;
}

}  // namespace kv
