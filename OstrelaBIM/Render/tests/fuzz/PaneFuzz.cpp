// Any bytes as a pane's record in a model file: it reads whole or ends in the archive's error;
// a pane that reads keeps a zoom that can be shown, and stores, loads and stores again to the
// same bytes.
#include <cmath>
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Render/IGPane.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

std::vector<BYTE> Store(CIGPane& pane) {
  return kv::test::StoreBytes([&](CArchive& ar) { pane.Serialize(ar); });
}

bool Load(CIGPane& pane, const BYTE* data, std::size_t size) {
  return kv::test::TryLoadBytes(data, size, [&](CArchive& ar) { pane.Serialize(ar); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CIGPane pane;
  if (!Load(pane, data, size)) return 0;
  const CZoom* zoom = pane.CurrentZoom();
  kv::test::CheckOrAbort(zoom && pane.ZoomCount() == 1, "the history keeps one zoom");
  kv::test::CheckOrAbort(std::isfinite(zoom->m_height) && zoom->m_height > 0, "a zoom height that shows something");
  kv::test::CheckOrAbort(std::isfinite(zoom->m_depth) && zoom->m_depth > 0, "a zoom depth that shows something");
  kv::test::CheckOrAbort(!(pane.GetFlags() & kPaneTransient), "the transient bit cleared");
  const std::vector<BYTE> first = Store(pane);
  CIGPane again;
  kv::test::CheckOrAbort(Load(again, first.data(), first.size()), "a stored pane loads");
  kv::test::CheckOrAbort(Store(again) == first, "a stored pane stores the same bytes again");
  return 0;
}
