// Any bytes after the first as a linear element's record, the first byte choosing its layout
// (modulo 3): raw vertices of schema 1, the CVector objects of schema 0, or a document of version
// 1 with its old block. It reads whole or ends in the archive's error; one that reads stores (raw),
// loads and stores the same bytes again.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

struct Layout {
  UINT schema;
  int version;
};
const Layout kLayouts[] = {{1, kModelArchiveVersion}, {0, kModelArchiveVersion}, {1, 1}};

bool Load(CLine& line, const BYTE* data, std::size_t size, const Layout& layout) {
  CArchiveVersionScope version(layout.version);
  return kv::test::TryLoadBytes(data, size, [&](CArchive& ar) {
    ar.SetObjectSchema(layout.schema);
    line.Serialize(ar);
  });
}

std::vector<BYTE> Store(CLine& line) {
  return kv::test::StoreBytes([&](CArchive& ar) { line.Serialize(ar); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CLine line;
  if (!Load(line, data + 1, size - 1, kLayouts[data[0] % std::size(kLayouts)])) return 0;
  const std::vector<BYTE> first = Store(line);
  CLine again;
  kv::test::CheckOrAbort(Load(again, first.data(), first.size(), kLayouts[0]), "a stored record loads");
  kv::test::CheckOrAbort(Store(again) == first, "a loaded record stores the same bytes");
  return 0;
}
