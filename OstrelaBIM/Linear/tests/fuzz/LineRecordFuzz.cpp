// Any bytes after the first as a linear element's record, the first byte choosing its layout
// (modulo 3): raw vertices of schema 1, the CVector objects of schema 0, or a document of version
// 1 with its old block. It reads whole or ends in the archive's error; one that reads stores (raw),
// loads and stores the same bytes again.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Linear/tests/fuzz/LineRecordLayouts.h"

using namespace bim::test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CLine line;
  if (!LoadLine(line, data + 1, size - 1, LineLayoutOf(data[0]))) return 0;
  const std::vector<BYTE> first = StoreLine(line);
  CLine again;
  kv::test::CheckOrAbort(LoadLine(again, first.data(), first.size(), kLineLayouts[0]), "a stored record loads");
  kv::test::CheckOrAbort(StoreLine(again) == first, "a loaded record stores the same bytes");
  return 0;
}
