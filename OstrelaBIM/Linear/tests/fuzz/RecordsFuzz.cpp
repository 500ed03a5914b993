// Any bytes after the first as the record of a point, a node, the node layer, a load or a surface
// load (the first byte chooses, modulo 5): it reads whole or ends in the archive's error; one that
// reads stores, loads and stores the same bytes again.
#include <cstdint>
#include <memory>

#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/tests/RecordFuzzing.h"

namespace {

const kv::test::RecordMaker kMakers[] = {
    [] { return std::make_unique<CPoint3D>(); },
    [] { return std::make_unique<CNode>(); },
    [] { return std::make_unique<CNodeLayer>(); },
    [] { return std::make_unique<CLoad>(); },
    [] { return std::make_unique<CSLoad>(); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kMakers, data, size);
}
