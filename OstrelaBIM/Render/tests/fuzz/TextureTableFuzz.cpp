// Any bytes as the model's texture table: it reads whole or ends in the archive's error and keeps
// what it had; a table that reads hands out ids above every loaded one, and stores, loads and
// stores again to the same bytes.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Render/TextureTable.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

std::vector<BYTE> Store(CTextureTable& table) {
  return kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CTextureTable table;
  if (!kv::test::TryLoadBytes(data, size, [&](CArchive& ar) { table.Serialize(ar); })) {
    kv::test::CheckOrAbort(table.GetCount() == 0, "a refused table keeps what it had");
    return 0;
  }
  for (int i = 0; i < table.GetCount(); ++i) {
    kv::test::CheckOrAbort(table.GetAt(i)->GetId() < table.PeekNextId(), "the next id above every loaded one");
    kv::test::CheckOrAbort(table.GetAt(i)->IsLoaded(), "every texture with a picture, the placeholder at worst");
  }
  const std::vector<BYTE> first = Store(table);
  CTextureTable again;
  kv::test::LoadBytes(first, [&](CArchive& ar) { again.Serialize(ar); });
  kv::test::CheckOrAbort(Store(again) == first, "stores, loads and stores again to the same bytes");
  return 0;
}
