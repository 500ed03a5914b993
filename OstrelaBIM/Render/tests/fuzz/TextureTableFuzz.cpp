// Any bytes as the model's texture table: it reads whole or ends in the archive's error and keeps
// what it had; a table that reads hands out ids above every loaded one, and stores, loads and
// stores again to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "OstrelaBIM/Render/TextureTable.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

std::vector<BYTE> Store(CTextureTable& table) {
  return kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CTextureTable table;
  if (!kv::test::TryLoadBytes(data, size, [&](CArchive& ar) { table.Serialize(ar); })) {
    Check(table.GetCount() == 0, "a refused table keeps what it had");
    return 0;
  }
  for (int i = 0; i < table.GetCount(); ++i) {
    Check(table.GetAt(i)->GetId() < table.PeekNextId(), "the next id above every loaded one");
    Check(table.GetAt(i)->IsLoaded(), "every texture with a picture, the placeholder at worst");
  }
  const std::vector<BYTE> first = Store(table);
  CTextureTable again;
  kv::test::LoadBytes(first, [&](CArchive& ar) { again.Serialize(ar); });
  Check(Store(again) == first, "stores, loads and stores again to the same bytes");
  return 0;
}
