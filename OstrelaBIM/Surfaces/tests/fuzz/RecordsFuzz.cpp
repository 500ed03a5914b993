// Any bytes after the first as the record of a surface, a shaft, a drop panel, a contained load or
// a contained opening (the first byte chooses, modulo 5): it reads whole or ends in the archive's error; one that reads stores, loads and stores
// the same bytes again.
#include <cstdint>
#include <memory>

#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "Platform/Core/tests/RecordFuzzing.h"

namespace {

const kv::test::RecordMaker kMakers[] = {
    [] { return std::make_unique<CSurface>(); },
    [] { return std::make_unique<CShaft>(); },
    [] { return std::make_unique<CSurfaceContainedAbacus>(); },
    [] { return std::make_unique<CSurfaceContainedLoad>(); },
    [] { return std::make_unique<CSurfaceContainedOpening>(); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kMakers, data, size);
}
