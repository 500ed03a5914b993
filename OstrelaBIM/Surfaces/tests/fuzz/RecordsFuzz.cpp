// Any bytes after the first as the record of a surface, a shaft, a drop panel, a contained load or
// a contained opening (the first byte chooses, modulo 5): it reads whole or ends in the archive's
// error; one that reads stores, loads and stores the same bytes again. A surface that reads also
// rebuilds its lines (and, flagged a waffle slab, its cells and coffers) at a spacing of a metre
// each way, which its record does not hold, when its plan rectangle spans at most kMostLines of
// them, as a larger slab's lines take time in proportion (docs/fuzzing.md, open findings).
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>

#include "OstrelaBIM/Surfaces/tests/fuzz/SurfaceRecordMakers.h"

namespace {

// Lines a metre apart (the record holds no spacing), over at most kMostLines of them each way.
constexpr double kSpacing = 1;
constexpr double kMostLines = 64;

void RebuildLines(CObject& record) {
  auto* surface = dynamic_cast<CSurface*>(&record);
  if (!surface) return;
  surface->SetSpacings(kSpacing, kSpacing);
  double l1 = 0, l2 = 0;
  surface->GetPlanRectangle(l1, l2, nullptr);
  if (!(std::fabs(l1) <= kMostLines * kSpacing && std::fabs(l2) <= kMostLines * kSpacing)) return;  // or not a number
  surface->SetLinesDirty();
  surface->RebuildLines(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kv::test::FuzzRecordRoundTrip(kSurfaceRecordMakers, data, size);
  if (size == 0) return 0;
  // The rebuild on a record of its own: lines and cells are no part of what it stores.
  std::unique_ptr<CObject> record = kSurfaceRecordMakers[data[0] % std::size(kSurfaceRecordMakers)]();
  if (kv::test::TryLoadBytes(data + 1, size - 1, [&](CArchive& ar) { record->Serialize(ar); })) RebuildLines(*record);
  return 0;
}
