// Any bytes after the first as the record of a point, a node, the node layer, a load or a surface
// load (the first byte chooses, modulo 5): it reads whole or ends in the archive's error; one that
// reads stores, loads and stores the same bytes again.
#include <cstdint>

#include "OstrelaBIM/Linear/tests/fuzz/LinearRecordMakers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kLinearRecordMakers, data, size);
}
