// Geometry kernel: point transforms and projections (which must not allocate), Delaunay
// triangulation of large clouds (time and peak heap), and renumbering a grid of nodes.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "OstrelaBIM/Geometry/CuthillMcKee.h"
#include "OstrelaBIM/Geometry/Delaunay.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

// Counting allocator: every heap allocation of the process goes through here.
namespace {
// The allocation count only rises, so users compare it before and after their work. The peak is
// brought down to the live total by BM_Delaunay before each measured run.
std::atomic<long long> g_allocations{0};
std::atomic<long long> g_liveBytes{0};
std::atomic<long long> g_peakBytes{0};

// Asks for at least one byte, because malloc(0) may return null, which would be mistaken here for
// running out of memory.
void* CountedAllocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  ++g_allocations;
  // Counts the usable size, not the requested one, because CountedFree has only the pointer and
  // must subtract the same figure. The atomic += returns the new total, so each thread compares
  // the value it produced itself.
  const long long live = g_liveBytes += (long long)malloc_usable_size(p);
  long long peak = g_peakBytes.load();
  // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
  // has recorded one as high. With live 500 and peak 400, a thread that stores 600 first makes the
  // exchange fail, and 500 > 600 then stops the loop.
  while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {
  }
  return p;
}

void CountedFree(void* p) {
  if (!p) return;
  // The size has to be read before the block is freed.
  g_liveBytes -= (long long)malloc_usable_size(p);
  std::free(p);
}
}  // namespace

// The array and sized forms are replaced together with the plain ones, so that a block counted on
// allocation is also subtracted on release.
void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }

namespace {

CMat4x4 SomePlacement() {
  CMat4x4 m;
  m.SetRotationAboutLine(CVector(1, 2, 3), CVector(4, -1, 7), 0.7);
  m.m[3][0] += 10;
  return m;
}

// 10 million points through a placement matrix, by value, as the drawing code does.
void BM_TransformPoints(benchmark::State& state) {
  const CMat4x4 m = SomePlacement();
  std::vector<CVector> points(1000);
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = CVector(double(i), double(i % 7), 0.5 * double(i));
  long long allocations = 0;
  for (auto _ : state) {
    // Read after the points vector is filled, so its own allocation stays out of the count.
    const long long before = g_allocations;
    CVector sum(0, 0, 0);
    for (int round = 0; round < 10000; ++round)
      for (const CVector& p : points) sum = sum + p * m;
    benchmark::DoNotOptimize(sum);
    allocations += g_allocations - before;
  }
  state.counters["allocations"] = double(allocations);
  state.SetItemsProcessed(state.iterations() * 10000000LL);
  if (allocations != 0) state.SkipWithError("point transforms allocated");
}
BENCHMARK(BM_TransformPoints)->Unit(benchmark::kMillisecond);

// 1 million projections to window pixels with the matrices read once, as box selection does.
void BM_ProjectToWindow(benchmark::State& state) {
  kv::gl::COffscreenContext context;
  if (!context.Create(800, 600)) {
    state.SkipWithError("no off-screen GL context");
    return;
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -0.75, 0.75, 1, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -10);
  // Must follow the matrix calls above: the loop projects with the matrices as they were read
  // here.
  ReadProjectionState();
  long long allocations = 0, visible = 0;
  for (auto _ : state) {
    const long long before = g_allocations;
    POINT p{};
    // Covers a 1000 x 1000 grid, from (-2, -1.5) to (1.996, 1.497) at i = 999999. The plane lies
    // 10 units from the eye, where the frustum spans ±10 by ±7.5, so all the points fall inside
    // the view.
    for (int i = 0; i < 1000000; ++i) visible += ProjectToWindow((i % 1000) * 0.004 - 2, (i / 1000) * 0.003 - 1.5, 0, p);
    benchmark::DoNotOptimize(p);
    allocations += g_allocations - before;
  }
  kv::gl::COffscreenContext::ReleaseCurrent();
  state.counters["allocations"] = double(allocations);
  state.SetItemsProcessed(state.iterations() * 1000000LL);
  if (allocations != 0) state.SkipWithError("projections allocated");
  benchmark::DoNotOptimize(visible);
}
BENCHMARK(BM_ProjectToWindow)->Unit(benchmark::kMillisecond);

// Delaunay of n random points; the peak counter is the most heap held at once during the run. The
// floor is qhull's qdelaunay on the same points, its start, reading and writing included.
void BM_Delaunay(benchmark::State& state) {
  const long long n = state.range(0);
  std::mt19937 rng(1);
  std::uniform_real_distribution<double> coordinate(0.0, 10000.0);
  // Filled until the set itself holds n points, not for n calls, so an insertion that adds nothing
  // does not leave it short.
  DelaunayPointSet points;
  while ((long long)points.size() < n) points.Insert(coordinate(rng), coordinate(rng));
  const CString input = kv::CreateTempFile("", "qhull-in"), output = kv::CreateTempFile("", "qhull-out");
  if (FILE* file = std::fopen(input.GetString(), "w")) {
    std::fprintf(file, "2\n%lld\n", n);
    // Seventeen significant digits carry a double through text exactly, so qdelaunay gets the same
    // coordinates.
    for (const DelaunayPoint& p : points) std::fprintf(file, "%.17g %.17g\n", p.x, p.y);
    std::fclose(file);
  }
  std::size_t triangles = 0;
  long long peak = 0;
  CRatioToFloor ratio;
  for (auto _ : state) {
    const long long base = g_liveBytes;
    // Starts the peak at what is already held, so the points and other earlier data are left out:
    // a base of 80 MiB and a peak of 200 give 120.
    g_peakBytes = base;
    DelaunayTriangleSet result;
    ratio.Case([&] { TriangulatePointSet(points, result); });
    triangles = result.size();
    // Taken before the floor runs, whose own allocations would otherwise count towards the peak.
    peak = g_peakBytes - base;
    ratio.Floor(state, [&] {
      const kv::ProcessResult run = kv::RunProcess({"/usr/bin/qdelaunay", "Qt", "i", "TI", input}, true, output);
      if (!run.started || run.exitCode != 0) state.SkipWithError("qdelaunay did not run");
    });
  }
  // Removed only after the loop, since the floor reads the input file in every iteration.
  std::remove(input.GetString());
  std::remove(output.GetString());
  ratio.Report(state);
  state.counters["triangles"] = double(triangles);
  state.counters["peak_MiB"] = double(peak) / (1024.0 * 1024.0);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Delaunay)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reverse Cuthill-McKee of a 100 x 100 grid of nodes (10,000 nodes, 19,800 connections).
void BM_RenumberGrid(benchmark::State& state) {
  constexpr int kSide = 100;
  int bandwidthCheck = 0;
  for (auto _ : state) {
    // Created anew in each iteration, so adding the nodes and connections is timed along with
    // Compute.
    CCuthillMcKee renumbering;
    for (int n = 0; n < kSide * kSide; ++n) renumbering.AddNode(n + 1);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // Nodes are numbered from 1, row by row: x = 3, y = 2 gives 204, with 205 to its right and
        // 304 in the next row.
        const int n = y * kSide + x + 1;
        // The bounds keep the last column from being joined to the next row. Each connection is
        // added in both directions, so the 19,800 connections take 39,600 calls.
        if (x + 1 < kSide) {
          renumbering.AddConnection(n, n + 1);
          renumbering.AddConnection(n + 1, n);
        }
        if (y + 1 < kSide) {
          renumbering.AddConnection(n, n + kSide);
          renumbering.AddConnection(n + kSide, n);
        }
      }
    if (!renumbering.Compute()) state.SkipWithError("renumbering failed");
    bandwidthCheck += int(renumbering.GetOrder().size());
  }
  benchmark::DoNotOptimize(bandwidthCheck);
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_RenumberGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
