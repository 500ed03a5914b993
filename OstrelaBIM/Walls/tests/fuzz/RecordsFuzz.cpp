// Any bytes after the first as the record of a wall, a plain opening, a door or a window (the
// first byte chooses, modulo 4): it reads whole or ends in the archive's error; one that reads
// stores, loads and stores the same bytes again.
#include <cstdint>

#include "OstrelaBIM/Walls/tests/fuzz/WallRecordMakers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kWallRecordMakers, data, size);
}
