// The host's SelectEntities of 100,000 handles into the document's selection, in their order and
// shuffled, against inserting the same handles into a hash set. The selection is a hash map
// keyed by handle, so the two are compared by their instructions under callgrind, each case alone:
//   valgrind --tool=callgrind --toggle-collect='*SelectOnce*' bench_bim_select_entities --benchmark_filter=<case>
//   valgrind --tool=callgrind --toggle-collect='*FillHashSet*' bench_bim_select_entities --benchmark_filter=<case>
// The case should stay within twice the floor's instructions. The clock's ratio is reported too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Layer.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kEntities = 100000;

std::vector<BYTE> NoPreview(CIGDoc&) { return {}; }

// The model's handles, in the order the host passes them.
std::vector<int> FillModel(CIGDoc& doc, bool shuffled) {
  doc.m_previewMaker = NoPreview;
  doc.ResetDocument();
  CLayer* layer = doc.m_layers.CreateLayer("Red", 1, 0x1);
  std::vector<int> handles;
  for (int i = 0; i < kEntities; ++i) {
    auto* entity = new CEntity;
    entity->SetHandle(doc.m_nextEntityHandle++);
    entity->SetOwner(layer);
    layer->AddEntity(entity);
    handles.push_back(entity->GetHandle());
  }
  if (shuffled) std::shuffle(handles.begin(), handles.end(), std::mt19937(61));
  return handles;
}

[[gnu::noinline]] int SelectOnce(CIGDoc& doc, const std::vector<int>& handles) {
  const int count = int(handles.size()), redraw = 0;
  return doc.SelectEntities(handles.data(), &count, &redraw);
}

[[gnu::noinline]] std::size_t FillHashSet(const std::vector<int>& handles) {
  std::unordered_set<int> set;
  for (int handle : handles) set.insert(handle);
  return set.size();
}

void BM_SelectEntities(benchmark::State& state) {
  auto doc = std::make_unique<CIGDoc>();
  const std::vector<int> handles = FillModel(*doc, state.range(0) != 0);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      if (!SelectOnce(*doc, handles)) state.SkipWithError("nothing was selected");
    });
    state.PauseTiming();
    doc->ClearSelection(0);
    state.ResumeTiming();
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(FillHashSet(handles)); });
  }
  ratio.Report(state);
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntities);
}
// 0: the handles in the model's order; 1: shuffled, a random access into the model.
BENCHMARK(BM_SelectEntities)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
