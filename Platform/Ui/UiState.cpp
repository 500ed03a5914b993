#include "Platform/Ui/UiState.h"

extern "C" void* kvUiSharedState(void* (*create)());

namespace kv {

UiState& State() {
  // Cached per library; the first library to ask creates the state, and it lives for the process.
  static UiState* state = static_cast<UiState*>(kvUiSharedState([]() -> void* { return new UiState; }));
  return *state;
}

WindowRecord* FindRecord(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto& windows = State().windows;
  auto found = windows.find(hwnd);
  return found == windows.end() ? nullptr : found->second.get();
}

}  // namespace kv
