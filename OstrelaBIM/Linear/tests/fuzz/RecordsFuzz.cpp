// Any bytes after the first as the record of a point, a node, the node layer, a load or a surface
// load (the first byte chooses, modulo 5): it reads whole or ends in the archive's error; one that
// reads stores, loads and stores the same bytes again.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

using Maker = std::function<std::unique_ptr<CObject>()>;
const Maker kMakers[] = {
    [] { return std::make_unique<CPoint3D>(); },
    [] { return std::make_unique<CNode>(); },
    [] { return std::make_unique<CNodeLayer>(); },
    [] { return std::make_unique<CLoad>(); },
    [] { return std::make_unique<CSLoad>(); },
};

std::vector<BYTE> Store(CObject& record) {
  return kv::test::StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

bool Load(CObject& record, const BYTE* data, std::size_t size) {
  return kv::test::TryLoadBytes(data, size, [&](CArchive& ar) { record.Serialize(ar); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Maker& make = kMakers[data[0] % std::size(kMakers)];
  std::unique_ptr<CObject> record = make();
  if (!Load(*record, data + 1, size - 1)) return 0;
  const std::vector<BYTE> first = Store(*record);
  std::unique_ptr<CObject> again = make();
  kv::test::CheckOrAbort(Load(*again, first.data(), first.size()), "a stored record loads");
  kv::test::CheckOrAbort(Store(*again) == first, "a loaded record stores the same bytes");
  return 0;
}
