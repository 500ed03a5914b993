// A host building a model one entity at a time through the control's dispatch table, as the
// program's 3D page builds its network: 10,000 and 100,000 bars (polylines of two points, which
// go through the document's add-entity) on a calculation layer, against the floor: the same lines
// made and filed in a bare layer under their handles, the least work any add must do. Each add
// must cost the same whatever the model holds: the instructions per entity at 100,000 should stay
// within 1.2 times those at 10,000. Count them under callgrind, collecting the adds alone:
//   valgrind --tool=callgrind --toggle-collect='*AddThroughTable*' bench_bim_adding --benchmark_filter=/10000
// (needs a display).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Layer.h"
#include "bench/RatioToFloor.h"
#include "bench/SitedControl.h"

namespace {

constexpr DISPID kCreatePolyline = 2106;
constexpr DWORD kCalculationLayer = 0x10000 | 0x1;

// Start and end of the bar i, in rows of a thousand.
void BarEnds(int i, double ends[6]) {
  const double x = i % 1000, y = i / 1000;
  const double values[6] = {x, y, 0, x + 0.5, y, 0};
  std::copy(values, values + 6, ends);
}

[[gnu::noinline]] void AddThroughTable(COstrelaBIMCtrl& control, int count) {
  double ends[6];
  std::vector<CComVariant> args{CComVariant(ends), CComVariant(LONG(2)), CComVariant::Bool(false),
                                CComVariant(LONG(0)), CComVariant::Bool(true)};
  for (int i = 0; i < count; ++i) {
    BarEnds(i, ends);
    CComVariant result;
    control.Invoke(kCreatePolyline, args, &result);
  }
}

void FileInBareLayer(CLayer& layer, int count, int firstHandle) {
  double ends[6];
  for (int i = 0; i < count; ++i) {
    BarEnds(i, ends);
    auto line = std::make_unique<CLine>(ends, 2, 0);
    line->SetHandle(firstHandle + i);
    if (layer.AddEntity(line.get())) (void)line.release();
  }
}

void BM_AddEntities(benchmark::State& state) {
  SitedControl sited;
  if (!sited.sited) {
    state.SkipWithError("the control has no window: run on a display");
    return;
  }
  CIGDoc& document = sited.Document();
  const int count = int(state.range(0));
  CRatioToFloor ratio;
  for (auto _ : state) {
    state.PauseTiming();
    const int layer = sited.CurrentLayer("Barras", kCalculationLayer);
    state.ResumeTiming();
    ratio.Case([&] { AddThroughTable(sited.control, count); });
    state.PauseTiming();
    const int added = document.m_layers.FindLayer(layer)->GetCount();
    document.RemoveLayer(layer, true);
    if (added != count) {
      state.SkipWithError(("not every bar was added: " + std::to_string(added)).c_str());
      break;
    }
    state.ResumeTiming();
    auto bare = std::make_unique<CLayer>();
    ratio.Floor(state, [&] { FileInBareLayer(*bare, count, 1); });
    state.PauseTiming();
    bare.reset();
    state.ResumeTiming();
  }
  ratio.Report(state);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddEntities)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
