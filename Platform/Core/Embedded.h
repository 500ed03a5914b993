#pragma once
// Files embedded into a module at build time (kv_embed_files in cmake/KvModule.cmake).
#include <cstddef>
#include <span>
#include <string_view>

struct KvEmbeddedFile {
  const char* path;  // relative to the module's source folder, such as "res/images/logo.png"
  const unsigned char* data;
  std::size_t size;
};

// One static object per embedding module registers its table at load time.
struct KvEmbeddedRegistration {
  KvEmbeddedRegistration(const char* module, const KvEmbeddedFile* files, std::size_t count);
};

namespace kv {
// The bytes of an embedded file, or an empty span when the module has no such file.
std::span<const unsigned char> FindEmbedded(std::string_view module, std::string_view path);
}  // namespace kv
