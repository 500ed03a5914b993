// Point clouds: a cloud of 1,000,000 points triangulated (triangles, edges, normals and contour
// levels) against the bare Delaunay triangulation of the same points, target `ratio_to_floor`
// <= 1.5. The floor files the points in the triangulation's point set and makes the one library
// call the cloud makes: no triangulation of these points can do less, and whatever the cloud adds
// (triangles turned to face the direction, edges, normals, the contour levels and their strips)
// is its own work. Instructions, where the cache misses of a million points do not blur them:
//   valgrind --tool=callgrind bench_bim_points_clouds --benchmark_filter=BM_Triangulate/100000/
// the case is half the inclusive count of CPointsCloud::Triangulate (the constructor triangulates
// too), the floor a third of those of DelaunayPointSet::Insert and TriangulatePointSet (the cloud
// makes the floor's calls, on the same plan positions, in both of its triangulations).
// And 20,000,000 LAS points of format 3 read into a scanner cloud against a plain fread of the
// same file into fresh blocks of the cloud's size (the file's bytes read and the pages the
// points must occupy handed out by the kernel: on a virtual machine the pages can outweigh the
// read several times over), target `ratio_to_floor` <= 2, with the peak resident memory of the reading
// against the 20-byte records it keeps, target `peak_to_records` <= 1.25 (run it alone, with
// --benchmark_filter=BM_ImportLAS, so that no memory an earlier case freed is reused).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Geometry/Delaunay.h"
#include "Platform/Core/Shell.h"
#include "bench/RatioToFloor.h"
#include "bench/ResidentMemory.h"

namespace {

void BM_Triangulate(benchmark::State& state) {
  const int n = int(state.range(0));
  std::mt19937 rng(1);
  std::uniform_real_distribution<double> coordinate(0.0, 10000.0), height(0.0, 1.0);
  std::vector<double> xyz;
  for (int i = 0; i < 3 * n; ++i) xyz.push_back(i % 3 == 2 ? height(rng) : coordinate(rng));
  PointsCloudArrays arrays;
  arrays.points = xyz.data();
  arrays.count = n;
  CPointsCloud cloud(arrays);
  CRatioToFloor ratio;
  std::size_t triangles = 0, floorTriangles = 0;
  for (auto _ : state) {
    ratio.Case([&] { cloud.Triangulate(nullptr, 0, 0); });
    triangles = std::size_t(cloud.GetTriangleCount());
    ratio.Floor(state, [&] {
      DelaunayPointSet points;
      for (int i = 0; i < n; ++i) points.Insert(xyz[3 * std::size_t(i)], xyz[3 * std::size_t(i) + 1]);
      DelaunayTriangleSet result;
      TriangulatePointSet(points, result);
      floorTriangles = result.size();
    });
  }
  if (triangles != floorTriangles) state.SkipWithError("the cloud has other triangles than the triangulation");
  ratio.Report(state);
  state.counters["triangles"] = double(triangles);
  state.counters["levels"] = cloud.GetLevelCount();
}
BENCHMARK(BM_Triangulate)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A LAS 1.2 file of n format-3 records, written in pieces.
void WriteLas(const std::string& path, std::uint32_t n) {
  std::vector<char> header(227, 0);
  std::memcpy(header.data(), "LASF", 4);
  header[24] = 1, header[25] = 2;
  const auto put = [&](std::size_t at, auto value) { std::memcpy(header.data() + at, &value, sizeof value); };
  put(94, std::uint16_t(227));
  put(96, std::uint32_t(227));
  header[104] = 3;
  put(105, std::uint16_t(34));
  put(107, n);
  for (int i = 0; i < 3; ++i) put(131 + 8 * i, 0.001);
  std::ofstream out(path, std::ios::binary);
  out.write(header.data(), std::streamsize(header.size()));
  std::vector<char> records(34 * 65536, 0);
  for (std::uint32_t done = 0; done < n;) {
    const std::uint32_t count = std::min<std::uint32_t>(65536, n - done);
    for (std::uint32_t k = 0; k < count; ++k) {
      const std::int32_t xyz[3] = {std::int32_t((done + k) % 100000), std::int32_t((done + k) / 100000), std::int32_t(k % 977)};
      std::memcpy(records.data() + 34 * std::size_t(k), xyz, sizeof xyz);
    }
    out.write(records.data(), std::streamsize(34 * std::size_t(count)));
    done += count;
  }
}

void BM_ImportLAS(benchmark::State& state) {
  const std::uint32_t n = std::uint32_t(state.range(0));
  const std::string path = kv::CreateTempFile("", "las").GetString();
  WriteLas(path, n);
  CRatioToFloor ratio;
  double peakRatio = 0, freshBlocksSeconds = 0;
  std::uint64_t points = 0;
  for (auto _ : state) {
    {
      // The peak counts from here: what the file's writing or an earlier cloud held is not ours.
      ResetResidentPeak();
      const long long before = ResidentKilobytes("VmRSS:");
      CScannerPointsCloud cloud;
      ratio.Case([&] {
        std::ifstream in(path, std::ios::binary);
        cloud.ImportLAS(in, nullptr);
      });
      points = cloud.GetPointCount64();
      peakRatio = double(ResidentKilobytes("VmHWM:") - before) * 1024 / (20.0 * double(points));
    }
    ratio.Floor(state, [&] {
      std::vector<char> buffer(1 << 20);
      std::FILE* file = std::fopen(path.c_str(), "rb");
      while (file && std::fread(buffer.data(), 1, buffer.size(), file) == buffer.size()) {
      }
      if (file) std::fclose(file);
      // The blocks' fresh memory, page by page, reported apart as well.
      const auto start = std::chrono::steady_clock::now();
      std::vector<std::unique_ptr<CScannerPointsCloud::Block>> blocks;
      for (std::uint64_t held = 0; held < n; held += CScannerPointsCloud::kPointsPerBlock)
        blocks.push_back(std::make_unique<CScannerPointsCloud::Block>());
      freshBlocksSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
  }
  std::remove(path.c_str());
  if (points != n) state.SkipWithError("not every record was read");
  ratio.Report(state);
  state.counters["points"] = double(points);
  state.counters["peak_to_records"] = peakRatio;
  state.counters["fresh_blocks_ms"] = 1e3 * freshBlocksSeconds;
}
BENCHMARK(BM_ImportLAS)->Arg(20000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
