// Snapping to the end points of 100,000 extrusions (4-point rings, base and top) in a perspective
// view: each entity tests its rings against one reference-point search, which projects every
// point and keeps the nearest to the cursor. The floor projects the same points of the same
// entities in place and keeps the nearest pixel distance, so both walk the same memory once.
#include <benchmark/benchmark.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cfloat>
#include <vector>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kExtrusions = 100000;
constexpr int kRing = 4;

class CBenchExtrusion : public CEntity {
 public:
  explicit CBenchExtrusion(int i) {
    SetHandle(i + 1);
    const double x = (i % 400) * 0.5 - 100, y = (i / 400) * 0.5 + 5;
    const double square[kRing][2] = {{0, 0}, {0.3, 0}, {0.3, 0.3}, {0, 0.3}};
    for (int k = 0; k < kRing; ++k) {
      base[k] = CVector(x + square[k][0], y + square[k][1], 0);
      top[k] = CVector(x + square[k][0], y + square[k][1], 3);
    }
  }
  int CollectReferencePoints(void* context) const override {
    static_cast<CFindRefPoint*>(context)->TestExtrusion(base, top, kRing, true);
    return 1;
  }
  CVector base[kRing], top[kRing];
};

struct Scene {
  Scene() {
    if (!context.Create(800, 600)) return;
    glViewport(0, 0, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, 800.0 / 600.0, 0.1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, -20, 30, 0, 60, 0, 0, 0, 1);
    ReadProjectionState();
    entities.reserve(kExtrusions);
    for (int i = 0; i < kExtrusions; ++i) entities.emplace_back(i);
  }

  kv::gl::COffscreenContext context;
  std::vector<CBenchExtrusion> entities;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_SnapExtrusionEnds(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.context.IsValid()) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  const POINT cursor{400, 300};
  for (auto _ : state) {
    ratio.Case([&] {
      CFindRefPoint finder(0x1, cursor, 4, CVector(), 0, 0x400);
      for (const CBenchExtrusion& entity : scene.entities) entity.CollectReferencePoints(&finder);
      benchmark::DoNotOptimize(finder.m_bestPoint);
    });
    ratio.Floor(state, [&] {
      double best = DBL_MAX;
      for (const CBenchExtrusion& entity : scene.entities)
        for (int k = 0; k < kRing; ++k)
          for (const CVector* p : {&entity.base[k], &entity.top[k]}) {
            double x = 0, y = 0, z = 0;
            if (!ProjectToWindowExact(p->x, p->y, p->z, x, y, z) || z >= 1) continue;
            const double d = (x - cursor.x) * (x - cursor.x) + (y - cursor.y) * (y - cursor.y);
            if (d < best) best = d;
          }
      benchmark::DoNotOptimize(best);
    });
  }
  ratio.Report(state);
}
BENCHMARK(BM_SnapExtrusionEnds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
