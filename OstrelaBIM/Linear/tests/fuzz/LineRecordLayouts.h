#pragma once
// The layouts of a linear element's record the line fuzzer reads, chosen by the first byte of an
// input: raw vertices of schema 1, the CVector objects of schema 0, or a document of version 1
// with its old block; a line stores raw.
#include <iterator>
#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace bim::test {

struct LineLayout {
  UINT schema;
  int version;
};
inline const LineLayout kLineLayouts[] = {{1, kModelArchiveVersion}, {0, kModelArchiveVersion}, {1, 1}};

inline const LineLayout& LineLayoutOf(BYTE first) { return kLineLayouts[first % std::size(kLineLayouts)]; }

inline bool LoadLine(CLine& line, const BYTE* data, std::size_t size, const LineLayout& layout) {
  CArchiveVersionScope version(layout.version);
  return kv::test::TryLoadBytes(data, size, [&](CArchive& ar) {
    ar.SetObjectSchema(layout.schema);
    line.Serialize(ar);
  });
}

inline std::vector<BYTE> StoreLine(CLine& line) {
  return kv::test::StoreBytes([&](CArchive& ar) { line.Serialize(ar); });
}

}  // namespace bim::test
