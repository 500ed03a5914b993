// The one place in the process where the window layer keeps its state. Each library links the
// layer statically; all of them reach the same state through this small shared library.
#include <mutex>

#include "Platform/Core/Export.h"

KV_EXPORT void* kvUiSharedState(void* (*create)()) {
  static std::mutex mutex;
  static void* state = nullptr;
  std::lock_guard lock(mutex);
  if (!state) state = create();
  return state;
}
