#pragma once
// The records the cloud fuzzer reads, by the first byte of an input.
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "Platform/Core/tests/RecordFuzzing.h"

inline const kv::test::RecordMaker kCloudRecordMakers[] = {
    [] { return std::make_unique<CPointsCloud>(); },
    [] { return std::make_unique<CScannerPointsCloud>(); },
};
