// The one place in the process where platform state that every library must see lives. Each
// library links the platform statically; all of them reach the same state through this small
// shared library.
#include <map>
#include <mutex>
#include <string>

#include "Platform/Core/Export.h"

KV_EXPORT void* kvSharedState(const char* name, void* (*create)()) {
  static std::mutex mutex;
  static std::map<std::string, void*> states;
  std::lock_guard lock(mutex);
  void*& state = states[name];
  if (!state) state = create();
  return state;
}
