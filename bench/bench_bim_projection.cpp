// The hidden-line projection of a city of boxes seen from a corner, 10,000 and 40,000 faces
// (five per box: four walls and the roof), against its floor: the x-sorted sweep that finds the
// pairs of faces whose boxes overlap, over the same city. What grows with the city is the work
// per neighbour, so the ratio must not grow faster than the sweep does.
#include <benchmark/benchmark.h>

#include <cmath>

#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/Exchange/ProjectionSweep.h"
#include "bench/RatioToFloor.h"

namespace {

// World to view space looking down from a corner.
CVector ToView(const CVector& p) {
  const CVector right(std::sqrt(0.5), -std::sqrt(0.5), 0);
  const CVector direction = CVector(1, 1, -1) / std::sqrt(3.0);
  const CVector up = right.CrossProduct(direction);
  return CVector(p.Dot(right), p.Dot(up), -p.Dot(direction));
}

// Boxes on a square grid of streets, their sizes and heights varying from block to block.
void CaptureCity(CPolygonsList& job, int faces) {
  const int boxes = faces / 5;
  const int side = int(std::ceil(std::sqrt(double(boxes))));
  CProjectionStyle style;
  style.closed = 1;
  style.backFaces = 1;
  for (int b = 0; b < boxes; ++b) {
    const double x = 10.0 * (b % side), y = 10.0 * (b / side);
    const double w = 6 + (b * 7 % 3), d = 6 + (b * 5 % 3), h = 8 + (b * 13 % 17);
    const CVector ring[4] = {CVector(x, y, 0), CVector(x + w, y, 0), CVector(x + w, y + d, 0), CVector(x, y + d, 0)};
    CVector bottom[4], top[4];
    for (int i = 0; i < 4; ++i) {
      bottom[i] = ToView(ring[i]);
      top[i] = ToView(ring[i] + CVector(0, 0, h));
    }
    style.color = short(1 + b % 7);
    job.AddExtrusion(b + 1, bottom, top, 4, style);
  }
}

void BM_CalculateSegments(benchmark::State& state) {
  const int faces = int(state.range(0));
  CPolygonsList city;
  CaptureCity(city, faces);
  CRatioToFloor ratio;
  for (auto _ : state) {
    state.PauseTiming();
    CPolygonsList job;
    CaptureCity(job, faces);
    state.ResumeTiming();
    ratio.Case([&] { benchmark::DoNotOptimize(job.CalculateSegments(1, 1)); });
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(FindOverlappingBoxes(city.Polygons())); });
    state.PauseTiming();
    job.Clear();
    state.ResumeTiming();
  }
  ratio.Report(state);
  state.counters["faces"] = double(city.GetPolygonCount());
}
BENCHMARK(BM_CalculateSegments)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
