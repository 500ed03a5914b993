// Line drawing into a full-HD image through the drawing layer: the baseline CAD painting is
// compared with. Each iteration draws 100,000 lines with fixed pseudo-random end points.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Platform/Gdi/DC.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kLines = 100000;

std::vector<POINT> EndPoints() {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
  std::vector<POINT> points(2 * kLines);
  for (POINT& p : points) p = POINT{x(random), y(random)};
  return points;
}

// pen: 0 cosmetic solid, 1 cosmetic dashed, 2 geometric 3 pixels wide; rop2 as SetROP2.
void DrawLines(benchmark::State& state, int penKind, int rop2, int lineCount) {
  const std::vector<POINT> points = EndPoints();
  CImageDC dc(kWidth, kHeight);
  LOGBRUSH brush{BS_SOLID, RGB(0, 0, 160), 0};
  CPen pen;
  if (penKind == 0) pen.CreatePen(PS_SOLID, 0, RGB(0, 0, 160));
  else if (penKind == 1) pen.CreatePen(PS_DASH, 1, RGB(0, 0, 160));
  else pen.CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 3, &brush);
  dc.SelectObject(&pen);
  dc.SetROP2(rop2);
  for (auto _ : state) {
    for (int i = 0; i < lineCount; ++i) {
      dc.MoveTo(points[std::size_t(2 * i)]);
      dc.LineTo(points[std::size_t(2 * i + 1)]);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * lineCount);
}

void BM_LinesSolid(benchmark::State& state) { DrawLines(state, 0, R2_COPYPEN, kLines); }
void BM_LinesDashed(benchmark::State& state) { DrawLines(state, 1, R2_COPYPEN, kLines); }
void BM_LinesWide(benchmark::State& state) { DrawLines(state, 2, R2_COPYPEN, kLines); }
// Rubber bands draw a few lines in XOR mode per mouse move; a thousand shows the cost per line.
void BM_LinesXor(benchmark::State& state) { DrawLines(state, 0, R2_XORPEN, 1000); }

void BM_PolylineSolid(benchmark::State& state) {
  const std::vector<POINT> points = EndPoints();
  CImageDC dc(kWidth, kHeight);
  for (auto _ : state) {
    dc.Polyline(points.data(), kLines + 1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

}  // namespace

BENCHMARK(BM_LinesSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesDashed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesWide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesXor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineSolid)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
