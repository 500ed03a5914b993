// Any bytes after the first as the record of a wall, a plain opening, a door or a window (the
// first byte chooses, modulo 4): it reads whole or ends in the archive's error; one that reads
// stores, loads and stores the same bytes again.
#include <cstdint>
#include <memory>

#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Core/tests/RecordFuzzing.h"

namespace {

const kv::test::RecordMaker kMakers[] = {
    [] { return std::make_unique<CWall>(); },
    [] { return std::make_unique<CWallOpening>(); },
    [] { return std::make_unique<CWallOpeningDoor>(); },
    [] { return std::make_unique<CWallOpeningWindow>(); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kMakers, data, size);
}
