// 100,000 pipes as the host makes them (a tube of two radii, colour 150, flags 0): each pass sets
// every tube anew (the radius alternates, so none is skipped as unchanged), recompiles its display
// list and draws one frame through the lists, against one glDrawArrays of the same strips (outer
// and inner sides and both annuli, with normals) from client arrays built once. The floor is the
// frame's triangles alone, the least a pass must draw; setting the tubes and rebuilding what they
// draw is the case's own work, which the target leaves room for. Off screen, glFinish after each;
// they take turns at going first. Target: `ratio_to_floor` <= 1.5.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

namespace {

constexpr int kTubes = 100000;
constexpr double kOuter[2] = {0.06, 0.061};
constexpr double kInner = 0.05;

struct Scene {
  Scene() {
    if (!context.Create(256, 256)) return;
    CreateSharedTessellators();
    layer.SetColorTable(&colours);
    glMatrixMode(GL_PROJECTION);
    glOrtho(-1, 317, -1, 317, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    for (int i = 0; i < kTubes; ++i) {
      const double x = i % 316, y = i / 316;
      auto tube = std::make_unique<CLine>(CVector(x, y, 0), CVector(x + 0.8, y, 0));
      tube->SetOwner(&layer);
      tube->SetTubeRenderInfo(kOuter[0], kInner, 150, 0);
      AddStrips(*tube);
      tubes.push_back(std::move(tube));
    }
  }
  // Every quad of the tube's sides and annuli as two triangles, each vertex with its quad's normal.
  void AddStrips(const CLine& tube) {
    const std::vector<CVector> rings = tube.RenderRings(nullptr);
    const int n = int(rings.size() / 2);
    const CLineSectionContour& bore = tube.GetRenderInfo()->GetSection().GetHole(0);
    const CVector* a = rings.data();
    const CVector* b = a + n;
    const CVector* c = bore.GetStartRing();
    const CVector* d = bore.GetEndRing();
    for (int i = 0; i < n; ++i) {
      const int k = (i + 1) % n;
      triangles.AddQuad(a[i], a[k], b[k], b[i]);
      triangles.AddQuad(c[i], c[k], d[k], d[i]);
      triangles.AddQuad(a[k], a[i], c[n - 1 - i], c[n - 1 - k]);
      triangles.AddQuad(b[i], b[k], d[n - 1 - k], d[n - 1 - i]);
    }
  }
  // As the host's tube method does: set, then rebuild the list (a set alone leaves the old list
  // standing, to be drawn as it was), then the frame draws through the lists.
  void SetCompileAndDraw(int pass) {
    for (auto& tube : tubes) {
      tube->SetTubeRenderInfo(kOuter[pass % 2], kInner, 150, 0);
      tube->UpdateDisplayList();
    }
    for (auto& tube : tubes) tube->CallDisplayList(kViewSolid, nullptr);
  }

  kv::gl::COffscreenContext context;
  CColorTable colours;
  CLayer layer{"Tuberias"};
  std::vector<std::unique_ptr<CLine>> tubes;
  CTriangleArrays triangles;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_TubesSetCompiledAndDrawn(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.context.IsValid()) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  int pass = 1;
  const auto tubes = [&] {
    ratio.Case([&] {
      scene.SetCompileAndDraw(pass++);
      glFinish();
    });
  };
  const auto arrays = [&] {
    ratio.Floor(state, [&] {
      scene.triangles.Draw();
      glFinish();
    });
  };
  bool tubesFirst = true;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RunInTurns(tubesFirst, tubes, arrays);
  }
  ratio.Report(state);
}
BENCHMARK(BM_TubesSetCompiledAndDrawn)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
BENCHMARK_MAIN();
