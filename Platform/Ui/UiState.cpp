/*
 * Gives access to the one shared window-layer state and finds window records there, null for null
 * or unknown handles.
 */
#include "Platform/Ui/UiState.h"

#include "Platform/Core/SharedState.h"

namespace kv {

UiState& State() { return SharedState<UiState>("ui"); }

WindowRecord* FindRecord(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto& windows = State().windows;
  auto found = windows.find(hwnd);
  return found == windows.end() ? nullptr : found->second.get();
}

}  // namespace kv
