#pragma once
// Helpers shared by the window-layer tests of every module.
#include <filesystem>
#include <string>

#include "Platform/Ui/Dialog.h"

namespace kv::test {

// Answers every modal dialog opened while it lives with the given hook, then puts back the previous one.
struct ModalHookScope {
  explicit ModalHookScope(kv::ModalDialogHook hook) { previous = kv::SetModalDialogHook(std::move(hook)); }
  ~ModalHookScope() { kv::SetModalDialogHook(std::move(previous)); }
  kv::ModalDialogHook previous;
};

// Where a test writes a screenshot for a person to look at: bin/screenshots/<name>.
inline std::string ScreenshotPath(const char* name) {
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

}  // namespace kv::test
