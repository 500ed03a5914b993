// Damaged exchange files read by the converter both engines share: a chain of a million nested
// blocks (74 MB) and a vertex count of 2^31-1 after an ordinary polyline, each against reading an
// honest file of as many bytes (lines), what a file of that size costs to read. The process's peak
// memory once the damaged file is refused (its bytes included) is reported as `peak_rss_mb`; the
// small file runs first, so its peak is its own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/tests/DamagedPlans.h"
#include "bench/RatioToFloor.h"

namespace {

// An honest file of lines, at least as long as the bytes given.
std::string LinesOfSize(std::size_t bytes) {
  const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n";
  std::string entities;
  entities.reserve(bytes + line.size());
  while (entities.size() < bytes) entities += line;
  return damaged_plans::WithEntities(entities);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

// The peak memory is taken after the first damaged read, before the honest file is made or read.
void ReadAgainstHonest(benchmark::State& state, const std::string& damaged) {
  std::string honest;
  CRatioToFloor ratio;
  bool refused = true;
  double peak = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      kv::drawing::Drawing drawing;
      refused &= !kv::drawing::ReadDxf(damaged, drawing).ok;
    });
    if (honest.empty()) {
      peak = PeakMegabytes();
      state.PauseTiming();
      honest = LinesOfSize(damaged.size());
      state.ResumeTiming();
    }
    ratio.Floor(state, [&] {
      kv::drawing::Drawing drawing;
      benchmark::DoNotOptimize(kv::drawing::ReadDxf(honest, drawing).ok);
    });
  }
  if (!refused) state.SkipWithError("the damaged file was read");
  ratio.Report(state);
  state.counters["file_mb"] = double(damaged.size()) / (1 << 20);
  state.counters["peak_rss_mb"] = peak;
}

void BM_VertexCountClaim(benchmark::State& state) {
  ReadAgainstHonest(state, damaged_plans::WithEntities(damaged_plans::CountClaims()[0].bytes));
}
BENCHMARK(BM_VertexCountClaim)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MillionNestedBlocks(benchmark::State& state) {
  ReadAgainstHonest(state, damaged_plans::ChainOfBlocks(1'000'000));
}
BENCHMARK(BM_MillionNestedBlocks)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
