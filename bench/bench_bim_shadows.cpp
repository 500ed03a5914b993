// A year of hourly shadow factors (8,760 values) of a 4 x 4 slab among 1,000 obstacles, ten of
// them standing round it and shading it, the others 3 high between 300 and 400 away, in the way
// only of a sun within a degree of the horizon; against the same series with the ten alone. The small case fits
// the cache, so the two are compared by their instructions under callgrind, each case alone:
//   valgrind --tool=callgrind --toggle-collect='*CrowdedSeries*' bench_bim_shadows
//   valgrind --tool=callgrind --toggle-collect='*TenObstaclesSeries*' bench_bim_shadows
// The clock's ratio is reported as well.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kHours = 8760;
constexpr int kShading = 10, kObstacles = 1000;
constexpr double kSpacing = 1.0, kLatitude = 40;

// A 1 x 1 column from the corner, from the elevation up by the height.
CPrism* Column(double x, double y, double elevation, double height) {
  const double base[] = {x, y, x + 1, y, x + 1, y + 1, x, y + 1};
  return new CPrism(base, 4, elevation, height);
}

struct Site {
  explicit Site(bool crowded) {
    doc.m_layers.Reset();
    CLayer* layer = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    const std::vector<CVector> corners = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    slab = doc.AddEntity(new CSurface(corners), false, layer, 0);
    // The ten stand on a ring round the slab's centre, 6 from it and 5 high.
    for (int i = 0; i < kShading; ++i) {
      const double angle = 2 * std::numbers::pi * i / kShading;
      doc.AddEntity(Column(2 + 6 * std::cos(angle), 2 + 6 * std::sin(angle), 0, 5), false, layer, 0);
    }
    if (!crowded) return;
    for (int i = kShading; i < kObstacles; ++i) {
      const double angle = 2 * std::numbers::pi * i / (kObstacles - kShading), distance = 300 + i % 100;
      doc.AddEntity(Column(distance * std::cos(angle), distance * std::sin(angle), 0, 3), false, layer, 0);
    }
  }
  CIGDoc doc;
  int slab = 0;
  std::vector<double> values = std::vector<double>(kHours, 0.0);
};

Site& TheSite(bool crowded) {
  static Site many(true), ten(false);
  return crowded ? many : ten;
}

// Kept apart (no inlining, no merging of the two identical bodies) so that callgrind can count each.
int Series(Site& site) {
  return site.doc.ComputeEntityShadowFcts(site.slab, 0, kSpacing, 0, kLatitude, 0, site.values.data(), kHours);
}
__attribute__((noipa)) int CrowdedSeries(Site& site) { return Series(site); }
__attribute__((noipa)) int TenObstaclesSeries(Site& site) { return Series(site); }

void BM_ShadowSeriesAmong1000Obstacles(benchmark::State& state) {
  Site& crowded = TheSite(true);
  Site& ten = TheSite(false);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(CrowdedSeries(crowded)); });
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(TenObstaclesSeries(ten)); });
  }
  // How far the distant obstacles change the shade (at the hours nearest sunrise and sunset).
  double difference = 0;
  int shaded = 0;
  for (int i = 0; i < kHours; ++i) {
    difference = std::max(difference, std::abs(crowded.values[i] - ten.values[i]));
    if (crowded.values[i] > 0 && crowded.values[i] < 100) ++shaded;
  }
  state.counters["partly_shaded_hours"] = shaded;
  state.counters["max_difference"] = difference;
  ratio.Report(state);
}
BENCHMARK(BM_ShadowSeriesAmong1000Obstacles)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
