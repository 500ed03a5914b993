#pragma once
// The point, node, node layer and load records the records fuzzer reads, by the first byte of an input.
#include <memory>

#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/tests/RecordFuzzing.h"

inline const kv::test::RecordMaker kLinearRecordMakers[] = {
    [] { return std::make_unique<CPoint3D>(); },
    [] { return std::make_unique<CNode>(); },
    [] { return std::make_unique<CNodeLayer>(); },
    [] { return std::make_unique<CLoad>(); },
    [] { return std::make_unique<CSLoad>(); },
};
