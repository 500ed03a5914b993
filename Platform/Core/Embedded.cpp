/*
 * Maps module names to the file tables that static objects register, and searches them by path.
 */
#include "Platform/Core/Embedded.h"

#include <map>
#include <string>

namespace {

// Holds only a pointer, so the table must outlive the registry's use.
struct ModuleFiles {
  const KvEmbeddedFile* files;
  std::size_t count;
};

// A module may gather files from several of its static libraries: one registration each.
std::multimap<std::string, ModuleFiles, std::less<>>& Registry() {
  // Built at first use, so registrations from static constructors find it ready in whatever order
  // they run.
  static std::multimap<std::string, ModuleFiles, std::less<>> registry;
  return registry;
}

}  // namespace

KvEmbeddedRegistration::KvEmbeddedRegistration(const char* module, const KvEmbeddedFile* files, std::size_t count) {
  Registry().emplace(module, ModuleFiles{files, count});
}

namespace kv {

std::span<const unsigned char> FindEmbedded(std::string_view module, std::string_view path) {
  const auto [first, last] = Registry().equal_range(module);
  // Tables of one module are searched in the order registered, and the first matching path wins.
  for (auto it = first; it != last; ++it) {
    for (std::size_t i = 0; i < it->second.count; ++i) {
      const KvEmbeddedFile& file = it->second.files[i];
      if (path == file.path) return {file.data, file.size};
    }
  }
  return {};
}

}  // namespace kv
