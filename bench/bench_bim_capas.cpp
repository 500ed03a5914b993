// Two of the host's batch calls into the control sited in a window, each against its floor on the
// same document (needs a display):
// - TransformLayerEntities on a layer of 100,000 lines, against the matrix applied to the same
//   lines' vertices in place, where they are stored: a move, and a turn about the vertical with a
//   move, of plain lines and of lines drawn as tubes (each of those then works out its section's
//   angle again);
// - CreateLines of 100,000 lines, against the document's add-line operation called for each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "bench/RatioToFloor.h"
#include "bench/SitedControl.h"

namespace {

constexpr DISPID kTransformLayerEntities = 1425, kCreateLines = 2102;
constexpr LONG kVisibleLayer = 0x1;

// Start and end of each line, six doubles a line, in rows of a thousand.
std::vector<double> LineEnds(int count) {
  std::vector<double> ends;
  ends.reserve(std::size_t(count) * 6);
  for (int i = 0; i < count; ++i) {
    const double x = i % 1000, y = i / 1000;
    for (double value : {x, y, 0.0, x + 0.5, y, 0.0}) ends.push_back(value);
  }
  return ends;
}

void BM_TransformLayerEntities(benchmark::State& state) {
  SitedControl sited;
  if (!sited.sited) {
    state.SkipWithError("the control has no window: run on a display");
    return;
  }
  CIGDoc& document = sited.Document();
  const int layer = sited.CurrentLayer("Tuberias", kVisibleLayer);
  const std::vector<double> ends = LineEnds(int(state.range(0)));
  std::vector<CLine*> lines;
  for (std::size_t i = 0; i < ends.size(); i += 6) {
    auto line = std::make_unique<CLine>(CVector(ends[i], ends[i + 1], ends[i + 2]),
                                        CVector(ends[i + 3], ends[i + 4], ends[i + 5]));
    if (state.range(2)) line->SetTubeRenderInfo(0.05, 0.04, 1, 0);
    if (document.AddEntity(line.get(), false, nullptr, 0)) lines.push_back(line.release());
  }
  // Row vectors: a point is p times the matrix.
  const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5, 0.25, 0.125, 1};
  if (state.range(1)) {
    const double turn[8] = {c, s, 0, 0, -s, c, 0, 0};
    std::copy(std::begin(turn), std::end(turn), matrix);
  }
  state.SetLabel(std::string(state.range(1) ? "turn and move" : "move") + (state.range(2) ? ", tubes" : ""));
  CMat4x4 m;
  for (int i = 0; i < 16; ++i) m.m[i / 4][i % 4] = matrix[i];
  std::vector<CComVariant> args{CComVariant(LONG(layer)), CComVariant(matrix)};
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      CComVariant result;
      sited.control.Invoke(kTransformLayerEntities, args, &result);
      benchmark::DoNotOptimize(result);
    });
    ratio.Floor(state, [&] {
      for (CLine* line : lines)
        for (int v = 0; v < line->CountVertices(); ++v) line->GetVertexAt(v)->Transform(m);
      benchmark::ClobberMemory();
    });
  }
  ratio.Report(state);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TransformLayerEntities)
    ->Args({100000, 0, 0})
    ->Args({100000, 1, 0})
    ->Args({100000, 1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_CreateLines(benchmark::State& state) {
  SitedControl sited;
  if (!sited.sited) {
    state.SkipWithError("the control has no window: run on a display");
    return;
  }
  CIGDoc& document = sited.Document();
  const int layer = sited.CurrentLayer("Tuberias", kVisibleLayer);
  const int count = int(state.range(0));
  std::vector<double> ends = LineEnds(count);
  std::vector<LONG> handles(static_cast<std::size_t>(count));
  std::vector<CComVariant> args{CComVariant(ends.data()), CComVariant(LONG(count)),
                                CComVariant(static_cast<LONG*>(nullptr)), CComVariant(handles.data())};
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      CComVariant result;
      sited.control.Invoke(kCreateLines, args, &result);
    });
    state.PauseTiming();
    document.RemoveLayer(layer, false);
    state.ResumeTiming();
    ratio.Floor(state, [&] {
      for (std::size_t i = 0; i < ends.size(); i += 6) {
        std::vector<int> added;
        auto line = document.CreateLineFromPoints(CVector(ends[i], ends[i + 1], ends[i + 2]),
                                                  CVector(ends[i + 3], ends[i + 4], ends[i + 5]));
        if (document.AddLine(line.get(), added, false, true, nullptr, 0)) (void)line.release();
      }
      document.FlushCreatedEntities(false);
    });
    state.PauseTiming();
    document.RemoveLayer(layer, false);
    state.ResumeTiming();
  }
  ratio.Report(state);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateLines)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
