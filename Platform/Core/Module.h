#pragma once
// Module state: each library registers one module (its name and built-in Spanish resources) and
// makes it current at each exported entry, so it reads its own resources and language library.
#include <span>
#include <string>
#include <vector>

#include "Platform/Core/Types.h"

namespace kv {

struct DialogTemplate;  // defined by Platform/Ui

struct StringEntry {
  UINT id;
  const char* text;
};

struct DialogEntry {
  UINT id;
  const DialogTemplate* dialog;
};

// The resources of a module, or of one of its language libraries (same shape).
struct ResourceSet {
  std::span<const StringEntry> strings;
  std::span<const DialogEntry> dialogs;
};

// Name of the function every language library exports: const kv::ResourceSet* (*)().
inline constexpr const char* kLanguageResourcesSymbol = "kvLanguageResources";

class Module {
 public:
  // name is the module's file name without extension ("OstrelaCAD", "OstrelaRec").
  Module(const char* name, ResourceSet builtin);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  const char* Name() const { return m_name; }

  // Resources of a static library linked into this module (its dialogs and strings): found after
  // the module's own, and translated by the module's language library like its own. Linking the same
  // set again changes nothing.
  void Link(ResourceSet linked);

  // A string or dialog from the language library first, then the built-in tables, then the linked
  // ones; null when none.
  const char* FindString(UINT id) const;
  const DialogTemplate* FindDialog(UINT id) const;

  // Loads a language library (a shared library exporting kLanguageResourcesSymbol) as the
  // module's resource handle; an empty path goes back to the built-in resources.
  bool SetLanguageLibrary(const std::string& path);
  const std::string& LanguageLibraryPath() const { return m_languagePath; }

 private:
  const char* m_name;
  ResourceSet m_builtin;
  std::vector<ResourceSet> m_linked;
  const ResourceSet* m_language = nullptr;
  void* m_languageHandle = nullptr;
  std::string m_languagePath;
};

namespace detail {
// Written only by ModuleScope. Inline access keeps an export's frame to a load and two stores: a
// call per scope costs hosts that ask many small questions in a row.
extern constinit thread_local Module* t_currentModule;
}  // namespace detail

// The module current on this thread (set by ModuleScope); null outside any export.
inline Module* CurrentModule() { return detail::t_currentModule; }

// Makes a module current for the scope of an exported call and restores the previous one.
class ModuleScope {
 public:
  explicit ModuleScope(Module& module) : m_previous(detail::t_currentModule) { detail::t_currentModule = &module; }
  ~ModuleScope() { detail::t_currentModule = m_previous; }
  ModuleScope(const ModuleScope&) = delete;
  ModuleScope& operator=(const ModuleScope&) = delete;

 private:
  Module* m_previous;
};

// String id of the current module; null when the module has none.
const char* LoadModuleString(UINT id);

}  // namespace kv
