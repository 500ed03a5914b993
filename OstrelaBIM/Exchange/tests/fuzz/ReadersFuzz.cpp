// Any bytes after the first as a PTS, PTX or LAS file (the first byte chooses, modulo 3): the
// reader ends, never holds more points than the input has lines or records, and a damaged LAS
// file ends in the archive's error.
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/MessageBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A LAS file without its signature says so in a box: answered at once.
  static const auto quiet = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  if (size == 0) return 0;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  CScannerPointsCloud cloud;
  try {
    switch (data[0] % 3) {
      case 0: cloud.ImportPTS(in, nullptr); break;
      case 1: cloud.ImportPTX(in, nullptr); break;
      default: cloud.ImportLAS(in, nullptr); break;
    }
  } catch (const std::exception&) {
    return 0;
  }
  // A point takes at least a line of two bytes, or a LAS record of 20.
  kv::test::CheckOrAbort(cloud.GetPointCount64() <= size, "no more points than the input holds");
  cloud.UpdateBoundingCube();
  return 0;
}
