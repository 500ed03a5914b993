// Any bytes after the first as the record of a surface, a shaft, a drop panel, a contained load or
// a contained opening (the first byte chooses, modulo 5): it reads whole or ends in the archive's error; one that reads stores, loads and stores
// the same bytes again.
#include <cstdint>

#include "OstrelaBIM/Surfaces/tests/fuzz/SurfaceRecordMakers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kSurfaceRecordMakers, data, size);
}
