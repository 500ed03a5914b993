// A room-sized upright prism of 64 vertices classifying 1,000,000 points spread over its box,
// against a bare loop of the same point-in-polygon test over the same points in the same run.
// Target: `ratio_to_floor` <= 2.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kVertices = 64, kPoints = 1000000;

void BM_ClassifyPoints(benchmark::State& state) {
  std::vector<double> base;
  for (int i = 0; i < kVertices; ++i) {
    const double a = 2 * 3.141592653589793 * i / kVertices, r = i % 2 ? 5 : 4;
    base.push_back(r * std::cos(a));
    base.push_back(r * std::sin(a));
  }
  const CPrism prism(base.data(), kVertices, 0, 3);
  std::vector<CVector> points;
  points.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i)
    points.emplace_back(-6 + 12.0 * (i % 1000) / 1000, -6 + 12.0 * (i / 1000) / 1000, 1.5);
  CRatioToFloor ratio;
  int inside = 0, floorInside = 0;
  for (auto _ : state) {
    ratio.Case([&] { inside = prism.ClassifyPoints(points, nullptr, nullptr); });
    ratio.Floor(state, [&] {
      floorInside = 0;
      for (const CVector& p : points) floorInside += IsPointInPolygon2D(p.x, p.y, base.data(), kVertices);
    });
  }
  if (inside < floorInside) state.SkipWithError("fewer points inside than the bare test finds");
  ratio.Report(state);
  state.counters["inside"] = inside;
}
BENCHMARK(BM_ClassifyPoints)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
