// The kernel's 2D union and 3D boolean against their floors: 500 overlapping rectangles merged
// against the bare all-pairs crossing test over their 2,000 edges, and a box subtracted from a
// 2,000-polygon solid against building that solid's partition tree once. Both sides of each case
// hold the same data, well inside the cache.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Geometry/CSGNode.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kRectangles = 500;

// Rectangles strewn over a field small enough that each overlaps several others.
std::vector<std::array<double, 8>> Rectangles() {
  std::mt19937 random(500);
  std::uniform_real_distribution<double> corner(0, 100), side(2, 9);
  std::vector<std::array<double, 8>> rects;
  for (int i = 0; i < kRectangles; ++i) {
    const double x = corner(random), y = corner(random), w = side(random), h = side(random);
    rects.push_back({x, y, x + w, y, x + w, y + h, x, y + h});
  }
  return rects;
}

// Crossings of every pair of edges: the test the union cannot do without.
int CountCrossings(const std::vector<std::array<double, 4>>& edges) {
  int crossings = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const auto& a = edges[i];
    for (std::size_t j = 0; j < i; ++j) {
      const auto& b = edges[j];
      const double ex = a[2] - a[0], ey = a[3] - a[1], dx = b[2] - b[0], dy = b[3] - b[1];
      const double det = ey * dx - ex * dy;
      if (std::fabs(det) <= 1e-10) continue;
      const double s = ((a[0] - b[0]) * ey - (a[1] - b[1]) * ex) / det;
      const double u = ((a[0] - b[0]) * dy - (a[1] - b[1]) * dx) / det;
      crossings += s >= 0 && s <= 1 && u >= 0 && u <= 1;
    }
  }
  return crossings;
}

void BM_UnionOfRectangles(benchmark::State& state) {
  const auto rects = Rectangles();
  std::vector<std::array<double, 4>> edges;
  for (const auto& r : rects)
    for (int k = 0; k < 4; ++k) edges.push_back({r[2 * k], r[2 * k + 1], r[(2 * k + 2) % 8], r[(2 * k + 3) % 8]});
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      C2DPolygonUnion u;
      for (const auto& r : rects) u.AddContour(r.data(), 4, u.m_plane);
      benchmark::DoNotOptimize(u.Compute());
    });
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(CountCrossings(edges)); });
  }
  ratio.Report(state);
}
BENCHMARK(BM_UnionOfRectangles)->Unit(benchmark::kMillisecond);

void BM_SubtractBoxFromLargeSolid(benchmark::State& state) {
  // A prism of 1,998 sides and its two caps.
  constexpr int kSides = 1998;
  std::vector<double> outline;
  for (int i = 0; i < kSides; ++i) {
    const double a = 2 * M_PI * i / kSides;
    outline.push_back(10 * std::cos(a));
    outline.push_back(10 * std::sin(a));
  }
  const CCSGPtr solid = MakeCSGPrism(outline.data(), kSides, CVector::AxisZ, 0, 5, nullptr);
  const CCSGPtr box = MakeCSGBox(8, -1, -1, 12, 1, 6);
  state.counters["polygons"] = double(solid->m_polygons.size());
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(solid->Subtract(*box)); });
    ratio.Floor(state, [&] {
      CCSGNode tree;
      tree.Build(solid->ClonePolygons());
      benchmark::DoNotOptimize(tree.m_polygons.size());
    });
  }
  ratio.Report(state);
}
BENCHMARK(BM_SubtractBoxFromLargeSolid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
