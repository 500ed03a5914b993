#pragma once
// The surface records the records fuzzer reads, by the first byte of an input.
#include <memory>

#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "Platform/Core/tests/RecordFuzzing.h"

inline const kv::test::RecordMaker kSurfaceRecordMakers[] = {
    [] { return std::make_unique<CSurface>(); },
    [] { return std::make_unique<CShaft>(); },
    [] { return std::make_unique<CSurfaceContainedAbacus>(); },
    [] { return std::make_unique<CSurfaceContainedLoad>(); },
    [] { return std::make_unique<CSurfaceContainedOpening>(); },
};
