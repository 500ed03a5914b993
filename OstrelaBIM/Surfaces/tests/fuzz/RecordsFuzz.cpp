// Any bytes after the first as the record of a surface or of a shaft (the first byte chooses,
// modulo 2): it reads whole or ends in the archive's error; one that reads stores, loads and stores
// the same bytes again.
#include <cstdint>
#include <memory>

#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/tests/RecordFuzzing.h"

namespace {

const kv::test::RecordMaker kMakers[] = {
    [] { return std::make_unique<CSurface>(); },
    [] { return std::make_unique<CShaft>(); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kMakers, data, size);
}
