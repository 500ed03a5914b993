// The host's road for N lines: each line added to its layer and reported at once (event 1), at
// 10,000 and 100,000 lines, so that the cost per line can be compared (callgrind: run with
// --toggle-collect='*::RegisterAndReport(*', which leaves out the benchmark's own setup of the
// lines and the model); and the layer emptied again through the two-stage
// removal (event 7 answered by RemoveEntities, as the host does), against registering the same
// lines (the floor).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Com/Dispatch.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr DISPID kRemovalRequested = 7;

// Answers every removal request by removing what it names, as the host does.
class RemovingHost : public kv::IEventSink {
 public:
  explicit RemovingHost(CIGDoc& doc) : m_doc(doc) {}
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    if (id == kRemovalRequested) m_doc.RemoveEntities(static_cast<const int*>(args[0].Reference()), args[1].Long(), false);
  }

 private:
  CIGDoc& m_doc;
};

struct Road {
  Road() : host(doc) {
    doc.SetEventSink(&host);
    doc.m_layers.Reset();
    layer = doc.m_layers.CreateLayer("App_main", 150, 1);
    doc.m_layers.SetCurrentLayer(layer->GetHandle());
  }
  CIGDoc doc;
  RemovingHost host;
  CLayer* layer = nullptr;
};

std::vector<CEntity*> NewLines(int count) {
  std::vector<CEntity*> lines(static_cast<std::size_t>(count));
  for (CEntity*& line : lines) line = new CEntity;
  return lines;
}

[[gnu::noinline]] void RegisterAndReport(CIGDoc& doc, const std::vector<CEntity*>& lines) {
  std::vector<int> added;
  for (CEntity* line : lines) doc.AddLine(line, added, false, true, nullptr, 0);
  benchmark::DoNotOptimize(added.data());
}

[[gnu::noinline]] void RequestAndRemove(CIGDoc& doc, CLayer& layer) { doc.RemoveLayer(layer.GetHandle(), false); }

void BM_RegisterAndReport(benchmark::State& state) {
  const int count = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<Road>();
    const std::vector<CEntity*> lines = NewLines(count);
    state.ResumeTiming();
    RegisterAndReport(road->doc, lines);
    state.PauseTiming();
    road.reset();
    state.ResumeTiming();
  }
  state.counters["ns_per_line"] =
      benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RegisterAndReport)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_RequestAndRemove(benchmark::State& state) {
  const int count = int(state.range(0));
  CRatioToFloor ratio;
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<Road>();
    std::vector<CEntity*> lines = NewLines(count);
    state.ResumeTiming();
    ratio.Floor(state, [&] { RegisterAndReport(road->doc, lines); });
    ratio.Case([&] { RequestAndRemove(road->doc, *road->layer); });
    if (road->layer->GetCount() != 0) state.SkipWithError("the layer was not emptied");
  }
  ratio.Report(state);
}
BENCHMARK(BM_RequestAndRemove)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
