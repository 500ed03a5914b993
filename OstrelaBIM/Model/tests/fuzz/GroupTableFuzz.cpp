// Any bytes as the group table's record in a model file: it reads whole or ends in the archive's
// error with the table empty; a table that reads stores the same bytes again after a second load.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Model/GroupTable.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

std::vector<BYTE> Store(CGroupTable& table) {
  return kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

bool Load(CGroupTable& table, const std::vector<BYTE>& bytes) {
  return kv::test::TryLoadBytes(bytes.data(), bytes.size(), [&](CArchive& ar) { table.Serialize(ar); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CGroupTable table;
  if (!Load(table, std::vector<BYTE>(data, data + size))) {
    kv::test::CheckOrAbort(table.GetCount() == 0, "a failed load leaves no group");
    return 0;
  }
  const std::vector<BYTE> first = Store(table);
  CGroupTable again;
  kv::test::CheckOrAbort(Load(again, first), "a stored table loads");
  kv::test::CheckOrAbort(Store(again) == first, "a loaded table stores the same bytes");
  return 0;
}
