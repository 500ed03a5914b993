#pragma once
// The wall and opening records the records fuzzer reads, by the first byte of an input.
#include <memory>

#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Core/tests/RecordFuzzing.h"

inline const kv::test::RecordMaker kWallRecordMakers[] = {
    [] { return std::make_unique<CWall>(); },
    [] { return std::make_unique<CWallOpening>(); },
    [] { return std::make_unique<CWallOpeningDoor>(); },
    [] { return std::make_unique<CWallOpeningWindow>(); },
};
