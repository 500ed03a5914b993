// Any bytes after the first as the record of an arc, a circle, a polygon mesh, a camera path, a
// light or a prism (the first byte chooses, modulo 6): it reads whole or ends in the archive's
// error; one that reads stores, loads and stores the same bytes again.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

using Maker = std::function<std::unique_ptr<CObject>()>;
const Maker kMakers[] = {
    [] { return std::make_unique<CArc>(); },         [] { return std::make_unique<CCircle>(); },
    [] { return std::make_unique<CPolygonMesh>(); }, [] { return std::make_unique<CCameraPath>(); },
    [] { return std::make_unique<CLight>(); },       [] { return std::make_unique<CPrism>(); },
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
