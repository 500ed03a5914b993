// The analyses of spaces at scale. What lies beyond a party wall of one room of a 500-room model,
// against the same room in a model of 5: the boxes turn the other rooms away before any point is
// tested, so the two cost nearly the same; the small model fits the cache, so they are compared
// by their instructions under callgrind, each alone:
//   valgrind --tool=callgrind --toggle-collect='*ManyRoomsContiguity*' bench_bim_spaces --benchmark_filter=Contiguous
//   valgrind --tool=callgrind --toggle-collect='*FewRoomsContiguity*' bench_bim_spaces --benchmark_filter=Contiguous
// And a year of hourly shadow factors of a roof's points, against the 8,760 bare evaluations of
// the same points (sampled once) for the same suns: the clock's `ratio_to_floor`.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kColumns = 25, kHours = 8760;
constexpr double kRoom = 4, kStorey = 3, kSpacing = 0.1, kDistance = 0.05, kLatitude = 40;

// Rooms on a grid of 4 x 4 cells, the first two split by a party wall.
struct Building {
  explicit Building(int rooms) {
    doc.m_layers.Reset();
    CLayer* layer = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    for (int i = 0; i < rooms; ++i) {
      const double x = kRoom * (i % kColumns), y = kRoom * (i / kColumns);
      const double base[8] = {x, y, x + kRoom, y, x + kRoom, y + kRoom, x, y + kRoom};
      const int handle = doc.AddEntity(new CPrism(base, 4, 0, kStorey), false, layer, 0);
      if (i == 0) first = handle;
    }
    wall = doc.AddEntity(new CWall({CVector(kRoom, 0, 0), CVector(kRoom, kRoom, 0)}, 0, CVector(0, 0, 1), kStorey, 0.2, 0),
                         false, layer, 0);
  }
  CIGDoc doc;
  int first = 0, wall = 0;
  std::vector<double> buffer = std::vector<double>(64, 0.0);
};

int Contiguity(Building& building) {
  return building.doc.FindContiguousPrisms(building.first, building.wall, 0, kSpacing, kDistance, 0,
                                           building.buffer.data(), int(building.buffer.size()));
}
// Kept apart (no inlining, no merging of the two identical bodies) so that callgrind can count each.
__attribute__((noipa)) int ManyRoomsContiguity(Building& building) { return Contiguity(building); }
__attribute__((noipa)) int FewRoomsContiguity(Building& building) { return Contiguity(building); }

void BM_ContiguousPrismsOfOneRoomAmong500(benchmark::State& state) {
  static Building many(500), few(5);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { benchmark::DoNotOptimize(ManyRoomsContiguity(many)); });
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(FewRoomsContiguity(few)); });
  }
  state.counters["neighbours"] = Contiguity(many);
  ratio.Report(state);
}
BENCHMARK(BM_ContiguousPrismsOfOneRoomAmong500)->Unit(benchmark::kMillisecond)->Iterations(20);

// A room under a flat roof with ten columns round it, 6 from its centre and 5 above the roof.
struct Roof {
  Roof() {
    doc.m_layers.Reset();
    CLayer* layer = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    const double base[8] = {0, 0, kRoom, 0, kRoom, kRoom, 0, kRoom};
    room = doc.AddEntity(new CPrism(base, 4, 0, kStorey), false, layer, 0);
    roof = doc.AddEntity(new CSurface({CVector(0, 0, kStorey), CVector(kRoom, 0, kStorey), CVector(kRoom, kRoom, kStorey),
                                       CVector(0, kRoom, kStorey)}),
                         false, layer, 0);
    for (int i = 0; i < 10; ++i) {
      const double angle = 2 * std::numbers::pi * i / 10, x = 2 + 6 * std::cos(angle), y = 2 + 6 * std::sin(angle);
      const double column[8] = {x, y, x + 1, y, x + 1, y + 1, x, y + 1};
      doc.AddEntity(new CPrism(column, 4, 0, kStorey + 5), false, layer, 0);
    }
    // The floor's points, obstacles and suns, made once.
    doc.ComputeDiscretizedPointsRelations(room, roof, 0, 0, 0.25, kDistance, 8);
    std::vector<CPointsCloudPoint*> owned;
    doc.m_pointsCloud->AppendPointsTo(owned);
    for (const CPointsCloudPoint* p : owned) points.push_back(p->CopyAsPoint());
    box.SetFromPoints(points.data(), nullptr, int(points.size()));
    normal = doc.m_pointsCloud->GetDirection();
    doc.CollectObstacleEntities(0, obstacles);
    std::vector<double> altitudes(kHours), azimuths(kHours);
    CIGDoc::Compute24HoursDay365DaysYearSunPositions(kLatitude, altitudes.data(), azimuths.data(), kHours);
    for (int i = 0; i < kHours; ++i) {
      if (altitudes[std::size_t(i)] <= 1e-8) continue;
      CVector sun;
      ComputeSunDirection(altitudes[std::size_t(i)], azimuths[std::size_t(i)], 0, sun);
      suns.push_back(sun);
    }
  }
  CIGDoc doc;
  int room = 0, roof = 0;
  std::vector<CVector> points;
  CBoundingCube box;
  CVector normal;
  std::vector<CEntity*> obstacles;
  std::vector<CVector> suns;
  std::vector<double> values = std::vector<double>(kHours, 0.0);
};

void BM_YearOfShadowFactorsOfARoof(benchmark::State& state) {
  static Roof roof;
  CRatioToFloor ratio;
  double sum = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      benchmark::DoNotOptimize(roof.doc.ComputeDiscretizedPointsRelationsShadowFcts(
          roof.room, roof.roof, 0, 0, 0.25, kDistance, 0, kLatitude, 0, roof.values.data(), kHours));
    });
    ratio.Floor(state, [&] {
      for (const CVector& sun : roof.suns)
        sum += roof.doc.ComputePointsShadowFactor(roof.points, roof.box, roof.normal, roof.obstacles, sun);
    });
  }
  benchmark::DoNotOptimize(sum);
  state.counters["points"] = double(roof.points.size());
  ratio.Report(state);
}
BENCHMARK(BM_YearOfShadowFactorsOfARoof)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
