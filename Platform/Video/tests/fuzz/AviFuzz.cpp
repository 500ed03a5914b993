// libFuzzer target: any bytes as an AVI clip, the way the animation control opens a file. Outside
// the test run; see Platform/Video/CMakeLists.txt (KV_BUILD_FUZZ).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/Video/AviClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kv::AviClip clip;
  std::string error;
  if (kv::ReadAvi({data, size}, clip, error)) {
    // Every frame the reader answers is whole.
    for (const auto& frame : clip.frames)
      if (frame.size() != std::size_t(clip.width) * std::size_t(clip.height)) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
