// The surface's two heavy operations against the least work that gives the same answer, in the
// same run on the same contours and points:
// - a 90 × 90 slab with 400 shafts, both faces and every wall through the collecting GLU
//   tessellator, against bare GLU calls feeding it the same contours. Target: ratio <= 1.3.
// - the 0.25 grid of a 50 × 30 slab, built afresh, against testing the same lattice of points with
//   IsInside2D: the grid must at least decide of every lattice point whether it lies in the slab,
//   and the points it keeps are that answer. Target: ratio <= 3.
// - the lines of a 30 × 30 waffle slab at 0.8 rebuilt, against building its two families and
//   crossing them alone: the lines the slab keeps are those families with their crossings, so
//   making them is work the rebuild cannot avoid. Target: ratio <= 4.
// - the radiant layout of an L-shaped room searched without a branch limit (the tree fills its
//   1001 items), against the candidate tests of every item of that tree, retries included, run
//   alone. Target: ratio <= 2.
#include <benchmark/benchmark.h>

#include <GL/glu.h>

#include <string>
#include <vector>

#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "bench/RatioToFloor.h"

namespace {

struct CCountingSink : ITriangleSink {
  void AddTriangle(int, bool, const CVector&, const CVector&, const CVector&, const bool[3], const void*) override {
    ++triangles;
  }
  long triangles = 0;
};

std::vector<double> Rectangle(double x0, double y0, double x1, double y1) { return {x0, y0, x1, y0, x1, y1, x0, y1}; }

void Contour(GLUtesselator* t, const CVector* points, int count, bool backwards) {
  gluTessBeginContour(t);
  for (int k = 0; k < count; ++k) {
    const CVector& p = points[backwards ? count - 1 - k : k];
    gluTessVertex(t, const_cast<double*>(Coords(p)), const_cast<double*>(Coords(p)));
  }
  gluTessEndContour(t);
}

void Face(GLUtesselator* t, const CVector& normal, const CVector* outline, int count, bool backwards,
          const std::vector<std::vector<CVector>>& holes) {
  double data[3] = {normal.x, normal.y, normal.z};
  BeginSharedPolygon(t, data);
  gluTessNormal(t, normal.x, normal.y, normal.z);
  Contour(t, outline, count, backwards);
  for (const auto& hole : holes) Contour(t, hole.data(), int(hole.size()), backwards);
  gluTessEndPolygon(t);
}

void BM_TessellateSlabWithShafts(benchmark::State& state) {
  CreateSharedTessellators();
  const std::vector<double> contour = Rectangle(0, 0, 90, 90);
  CSurface slab(contour.data(), 4, CVector(0, 0, 1), 0);
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
      slab.AddShaftFromLocalPoints(Rectangle(2 + 4.5 * i, 2 + 4.5 * j, 3 + 4.5 * i, 3 + 4.5 * j).data(), 4);
  slab.SetRenderLevels(0, -0.3, -0.3);
  slab.UpdateSolidArrays(nullptr);
  // The same contours for the bare calls.
  std::vector<std::vector<CVector>> bottoms, tops;
  for (int s = 0; s < slab.GetShaftsCount(); ++s) {
    const CShaft& shaft = *slab.GetShaft(s);
    bottoms.emplace_back(shaft.GetBottomPoints(), shaft.GetBottomPoints() + shaft.GetCount());
    tops.emplace_back(shaft.GetTopPoints(), shaft.GetTopPoints() + shaft.GetCount());
  }
  const CVector* base = slab.GetBaseOutline();
  const CVector* top = slab.GetTopOutline();
  CCountingSink sink, floorSink;
  GLUtesselator* collect = PrimitiveTessellators().collect;
  CRatioToFloor ratio;
  for (auto _ : state) {
    CollectTarget() = CCollectTarget{&sink, nullptr, nullptr, false, 0, false};
    ratio.Case([&] {
      slab.TessellateCaps(collect);
      slab.TessellateSides(collect);
    });
    CollectTarget() = CCollectTarget{&floorSink, nullptr, nullptr, false, 0, false};
    ratio.Floor(state, [&] {
      Face(collect, CVector(0, 0, -1), base, 4, true, bottoms);
      Face(collect, CVector(0, 0, 1), top, 4, false, tops);
      const auto wall = [&](const CVector& a, const CVector& b, const CVector& c, const CVector& d) {
        const CVector quad[] = {a, b, c, d};
        Face(collect, a.GetNormal(b, c), quad, 4, false, {});
      };
      for (int i = 0; i < 4; ++i) wall(base[i], base[(i + 1) % 4], top[(i + 1) % 4], top[i]);
      for (std::size_t s = 0; s < tops.size(); ++s)
        for (int k = 0; k < 4; ++k) wall(tops[s][k], tops[s][(k + 1) % 4], bottoms[s][(k + 1) % 4], bottoms[s][k]);
    });
  }
  CollectTarget() = CCollectTarget{};
  if (sink.triangles != floorSink.triangles) state.SkipWithError("not the same triangles as the bare calls");
  ratio.Report(state);
  state.counters["triangles"] = double(sink.triangles) / double(state.iterations());
  DeleteSharedTessellators();
}
BENCHMARK(BM_TessellateSlabWithShafts)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GridOfASlab(benchmark::State& state) {
  const std::vector<double> contour = Rectangle(0, 0, 50, 30);
  CSurface slab(contour.data(), 4, CVector(0, 0, 1), 0);
  constexpr double kSpacing = 0.25;
  std::vector<CVector> lattice;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 120; ++j) lattice.emplace_back(kSpacing / 2 + kSpacing * i, kSpacing / 2 + kSpacing * j, 0);
  CRatioToFloor ratio;
  std::size_t points = 0;
  int inside = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      slab.ResetGridCaches();
      std::vector<CVector*> grid;
      CVector normal;
      int status = 0;
      points = std::size_t(slab.ComputeGridPoints(kSpacing, grid, normal, status));
    });
    ratio.Floor(state, [&] {
      inside = 0;
      for (const CVector& p : lattice) inside += slab.IsInside2D(p.x, p.y);
    });
  }
  if (int(points) != inside) state.SkipWithError("the grid is not the lattice inside");
  ratio.Report(state);
  state.counters["points"] = double(points);
}
BENCHMARK(BM_GridOfASlab)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RebuildLinesOfAWaffleSlab(benchmark::State& state) {
  const std::vector<double> contour = Rectangle(0, 0, 30, 30);
  CSurface slab(contour.data(), 4, CVector(0, 0, 1), 0);
  slab.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  constexpr double kSpacing = 0.8;
  slab.SetSpacings(kSpacing, kSpacing);
  const CVector along(1, 0, 0), across(0, 1, 0);
  CRatioToFloor ratio;
  std::size_t lines = 0, floorLines = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      slab.SetLinesDirty();
      slab.RebuildLines(false);
      lines = slab.GetLineList(CSurface::kRibLines1).size() + slab.GetLineList(CSurface::kRibLines2).size();
    });
    ratio.Floor(state, [&] {
      std::vector<CLineSurface*> first, second;
      slab.BuildLineFamily(first, slab.GetAxisOrigin(), along, across, kSpacing, 0, 0, false);
      slab.BuildLineFamily(second, slab.GetAxisOrigin(), across, along, kSpacing, 0, 0, false);
      CSurface::AddListCrossings(first, second);
      floorLines = first.size() + second.size();
      slab.DeleteLineList(first);
      slab.DeleteLineList(second);
    });
  }
  if (lines != floorLines) state.SkipWithError("not the same family lines");
  ratio.Report(state);
  state.counters["lines"] = double(lines);
}
BENCHMARK(BM_RebuildLinesOfAWaffleSlab)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RouteSearchOfARadiantFloor(benchmark::State& state) {
  const std::vector<double> room = {0, 0, 9, 0, 9, 1.3, 5, 1.3, 5, 4, 0, 4};
  CSpiral::Parameters parameters;
  parameters.startPoint = CVector(3, -0.2, 0);
  parameters.flags = CSpiral::kSpiral | CSpiral::kDrawPipes;
  CSpiral layout(parameters), searched(parameters);
  searched.Generate(room.data(), int(room.size() / 2));
  const CSpiralTree& tree = searched.GetTree();
  // The walls every item of the tree tries, as the search tries them.
  // The room is counter-clockwise from its entry edge already, as the layout prepares it.
  const int n = int(room.size() / 2);
  std::vector<CVector> points;
  for (int i = 0; i < n; ++i) points.emplace_back(room[2 * size_t(i)], room[2 * size_t(i) + 1], 0);
  struct Trial {
    SpiralItems branch;
    CVector dir;
  };
  std::vector<Trial> trials;
  for (int k = 1; k < tree.GetCount(); ++k) {
    // Every edge code the item tried, its retries included.
    const CSpiralTreeItem& item = *tree.GetItem(k);
    for (int code = item.edgeCode - item.retryCount; code <= item.edgeCode; ++code) {
      Trial trial{tree.GetBranch(k), {}};
      if (layout.GetRunDirection(points.data(), n, trial.branch, code, trial.dir)) trials.push_back(std::move(trial));
    }
  }
  const double contourOffset = parameters.spacing / 2 + parameters.edgeDistance, ownOffset = 2 * parameters.spacing;
  CRatioToFloor ratio;
  int items = 0, accepted = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      layout.Generate(room.data(), n);
      items = layout.GetTree().GetCount();
    });
    ratio.Floor(state, [&] {
      accepted = 0;
      CVector x;
      for (const Trial& t : trials) {
        const int size = int(t.branch.size());
        const CVector p = t.branch.back()->Point();
        if (size < n + 6)
          for (int i = 0; i < n; ++i)
            accepted += layout.TestSpiralCandidate(points.data(), n, t.branch, p, t.dir, points[size_t(i)],
                                                   points[size_t((i + 1) % n)], contourOffset, x);
        for (int i = size - 2, tried = 0; i > 1 && tried < n + 2; --i, ++tried)
          accepted += layout.TestSpiralCandidate(points.data(), n, t.branch, p, t.dir, t.branch[size_t(i) - 1]->Point(),
                                                 t.branch[size_t(i)]->Point(), ownOffset, x);
      }
    });
  }
  if (items != 1001) state.SkipWithError(("the search did not fill its tree: " + std::to_string(items)).c_str());
  ratio.Report(state);
  state.counters["items"] = double(items);
  state.counters["accepted"] = double(accepted);
}
BENCHMARK(BM_RouteSearchOfARadiantFloor)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
