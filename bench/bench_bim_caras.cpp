// Smoothing the edges of a 20,000-triangle mesh (a 100 x 100 grid of squares, each split on its
// diagonal, gently rolling), against hashing its 60,000 edges by their rounded ends into a table of
// the same size (the floor: the least work that finds which edges the faces share).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/FaceEdgeSmoothing.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kSide = 100;

// The triangles belong to faces, while group is filled with their bare pointers. Being declared
// after faces, group is destroyed before them.
struct Mesh {
  std::vector<std::unique_ptr<CFace3D>> faces;
  CEntsGroup group;
};

std::unique_ptr<Mesh> MakeMesh() {
  auto mesh = std::make_unique<Mesh>();
  // The height depends on i and j alone, so neighbouring squares compute exactly the same corner
  // where they meet.
  auto at = [](int i, int j) { return CVector(i, j, 0.3 * std::sin(i * 0.2) * std::cos(j * 0.15)); };
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j) {
      const CVector a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      // A triangle is a four-cornered face with its third corner repeated, so corners 0 to 2 give
      // its three edges.
      mesh->faces.push_back(std::make_unique<CFace3D>(a, b, c, c, 0));
      mesh->faces.push_back(std::make_unique<CFace3D>(a, c, d, d, 0));
    }
  for (auto& face : mesh->faces) mesh->group.Add(face.get());
  return mesh;
}

// Each coordinate is floored to a cell of the tolerance's size: with 0.001, 0.0005 falls in cell 0
// and -0.0005 in cell -1. The products wrap as unsigned numbers.
std::uint64_t PointKey(const CVector& p, double tolerance) {
  const auto x = std::int64_t(std::floor(p.x / tolerance)), y = std::int64_t(std::floor(p.y / tolerance)),
             z = std::int64_t(std::floor(p.z / tolerance));
  return std::uint64_t(x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full ^
         std::uint64_t(z) * 0x165667B19E3779F9ull;
}

[[gnu::noinline]] std::size_t HashEdges(const Mesh& mesh, double tolerance) {
  std::unordered_map<std::uint64_t, int> table;
  table.reserve(mesh.faces.size() * 3);
  for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
    const CFace3D& face = *mesh.faces[f];
    for (int e = 0; e < 3; ++e) {
      const std::uint64_t a = PointKey(face.GetCorner(e), tolerance), b = PointKey(face.GetCorner((e + 1) % 3), tolerance);
      // Putting the smaller key first gives an edge one key whichever way a face walks it. emplace
      // keeps the first face, so the grid's 60,000 edge visits leave about 30,200 entries.
      table.emplace(a < b ? a * 31 + b : b * 31 + a, int(f));
    }
  }
  return table.size();
}

void BM_SmoothMeshEdges(benchmark::State& state) {
  const auto mesh = MakeMesh();
  const int update = 0;
  const double angle = 0.08726646259971647, tolerance = 0.001;
  CRatioToFloor ratio;
  for (auto _ : state) {
    // The mesh is made once, outside the loop, so both measurements run over the same faces.
    ratio.Case([&] { benchmark::DoNotOptimize(SmoothFaceEdges(&update, mesh->group, &angle, &tolerance)); });
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(HashEdges(*mesh, tolerance)); });
  }
  ratio.Report(state);
}
BENCHMARK(BM_SmoothMeshEdges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
