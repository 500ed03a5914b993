// The node renumbering by bandwidth on a 400 x 250 grid (100,000 nodes linked to their four
// neighbours), against the reverse Cuthill-McKee order of the same grid and links in the same
// run: both walk the same graph, so both leave the cache alike. Target: `ratio_to_floor` <= 3.
#include <benchmark/benchmark.h>

#include <vector>

#include "OstrelaBIM/Geometry/CuthillMcKee.h"
#include "OstrelaBIM/Linear/RenumNudos.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kColumns = 400, kRows = 250;

// Handles in the grid's order; each node's links to the nodes beside it.
struct Grid {
  std::vector<std::vector<int>> links;
  Grid() : links(kColumns * kRows) {
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x) {
        const int n = y * kColumns + x;
        if (x + 1 < kColumns) Link(n, n + 1);
        if (y + 1 < kRows) Link(n, n + kColumns);
      }
  }
  void Link(int a, int b) {
    links[std::size_t(a)].push_back(b + 1);
    links[std::size_t(b)].push_back(a + 1);
  }
};

void BM_RenumberGridByBandwidth(benchmark::State& state) {
  const Grid grid;
  CRatioToFloor ratio;
  unsigned bandwidth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::vector<int>> links = grid.links;
    std::vector<RenumNode> nodes(links.size());
    for (std::size_t n = 0; n < nodes.size(); ++n)
      nodes[n] = {int(n) + 1, double(n % kColumns), double(n / kColumns), 0, int(links[n].size()), links[n].data()};
    state.ResumeTiming();
    ratio.Case([&] {
      CRenumNudos renumbering;
      renumbering.SetNodes(unsigned(nodes.size()), nodes.data());
      bandwidth = renumbering.Run();
    });
    ratio.Floor(state, [&] {
      CCuthillMcKee order;
      for (std::size_t n = 0; n < grid.links.size(); ++n) order.AddNode(LONG(n) + 1);
      for (std::size_t n = 0; n < grid.links.size(); ++n)
        for (const int link : grid.links[n]) order.AddConnection(LONG(n) + 1, link);
      if (!order.Compute()) state.SkipWithError("Cuthill-McKee failed");
    });
  }
  if (bandwidth != kRows) state.SkipWithError("the grid's numbering is not by columns");
  ratio.Report(state);
  state.counters["bandwidth"] = bandwidth;
}
BENCHMARK(BM_RenumberGridByBandwidth)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
