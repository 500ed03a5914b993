// Any bytes as a 3D symbol library (.sb3), the block table's image: it reads whole or ends in the
// archive's error leaving the table as it was; a table that reads keeps every block under its own
// handle, a next handle above them and a root category, and from its second store on stores the
// same bytes (a load names nameless parameter tables and repairs the category counter).
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Model/BlockTable.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

std::vector<BYTE> Store(CBlockTable& table) {
  return kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

bool Load(CBlockTable& table, const BYTE* data, std::size_t size) {
  return kv::test::TryLoadBytes(data, size, [&](CArchive& ar) {
    table.Serialize(ar);
    table.RecomputeNextHandle();
  });
}

void CheckInvariants(const CBlockTable& table) {
  kv::test::CheckOrAbort(table.Categories().Find(table.Categories().GetRootId()) != nullptr, "a root category");
  for (const auto& [handle, block] : table.Blocks()) {
    kv::test::CheckOrAbort(block->GetHandle() == handle, "every block under its own handle");
    kv::test::CheckOrAbort(handle < table.GetNextHandle(), "a next handle above every block");
    kv::test::CheckOrAbort(table.FindBlockByName(block->GetName()) != nullptr, "every block found by its name");
  }
  std::vector<CCategory*> all;
  table.Categories().CollectAll(all);
  kv::test::CheckOrAbort(int(all.size()) <= table.Categories().GetCount(), "each category once in a walk");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CBlockTable table;
  table.Reset();
  const std::vector<BYTE> before = Store(table);
  if (!Load(table, data, size)) {
    kv::test::CheckOrAbort(Store(table) == before, "a refused library changes nothing");
    return 0;
  }
  CheckInvariants(table);
  const std::vector<BYTE> first = Store(table);
  CBlockTable again;
  kv::test::CheckOrAbort(Load(again, first.data(), first.size()), "a stored library loads");
  CheckInvariants(again);
  const std::vector<BYTE> second = Store(again);
  CBlockTable third;
  kv::test::CheckOrAbort(Load(third, second.data(), second.size()), "a library stored again loads");
  kv::test::CheckOrAbort(Store(third) == second, "a library stored again stores the same bytes");
  return 0;
}
