// Any bytes after the first as the record of a point cloud (the first byte chooses the kind): it
// reads whole or ends in the archive's error; one that reads stores, loads and stores the same
// bytes again, alone and filed as an entity of a layer, as the model loads it.
#include <cstdint>
#include <memory>

#include "OstrelaBIM/Exchange/tests/CloudRecordMakers.h"
#include "Platform/Core/tests/RecordFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kv::test::FuzzRecordRoundTrip(kCloudRecordMakers, data, size);
  return FuzzCloudAsFiled(data, size);
}
