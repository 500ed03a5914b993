// A straight wall of 200 panels, a window in each, drawn solid: every face tessellated with the
// holes of its panel's openings, against the same wall without openings. Off screen, glFinish
// after each; they take turns at going first. Target: `ratio_to_floor` <= 3.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kPanels = 200;

// The 201 points stand 2 apart along x, from 0 to 400, so each of the 200 panels is 2 long. The
// wall is tied to the layer by SetOwner alone; the returned pointer holds it.
std::unique_ptr<CWall> WallOfPanels(CLayer& layer) {
  std::vector<CVector> points;
  for (int i = 0; i <= kPanels; ++i) points.emplace_back(2.0 * i, 0.0, 0.0);
  auto wall = std::make_unique<CWall>(points, 0, CVector(0, 0, 1), 3, 0.3, 0);
  wall->SetOwner(&layer);
  return wall;
}

// Members are destroyed in reverse order, so the walls and windows go while the layer, the colours
// and the context still exist.
struct Scene {
  Scene() {
    // Without a context both walls stay null, so the benchmark asks context.IsValid() before it
    // draws.
    if (!context.Create(256, 256)) return;
    CreateSharedTessellators();
    layer.SetColorTable(&colours);
    glMatrixMode(GL_PROJECTION);
    glOrtho(-1, 2 * kPanels + 1, -100, 100, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glRotated(-80, 1, 0, 0);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    plain = WallOfPanels(layer);
    pierced = WallOfPanels(layer);
    for (int i = 0; i < kPanels; ++i) {
      auto window = std::make_unique<CWallOpeningWindow>();
      window->SetHandle(i + 1);
      // Panel i runs from 2i to 2i + 2, so the window sits at its middle: for i = 3, x = 7 between
      // 6 and 8.
      window->PlaceOnWall(pierced.get(), i, CVector(2.0 * i + 1, 0, 0));
      window->AttachToWall(pierced.get(), i);
      pierced->AddOpening(window.get());
      windows.push_back(std::move(window));
    }
  }

  kv::gl::COffscreenContext context;
  CColorTable colours;
  CLayer layer{"Cerramientos"};
  std::unique_ptr<CWall> plain, pierced;
  std::vector<std::unique_ptr<CWallOpeningWindow>> windows;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_WallWithAnOpeningInEveryPanel(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.context.IsValid()) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  const auto pierced = [&] {
    ratio.Case([&] {
      scene.pierced->Draw(kViewSolid, nullptr);
      // Waiting inside the measured step charges each wall with its own GL work, which would
      // otherwise run on into the other's turn.
      glFinish();
    });
  };
  const auto plain = [&] {
    ratio.Floor(state, [&] {
      scene.plain->Draw(kViewSolid, nullptr);
      glFinish();
    });
  };
  bool piercedFirst = true;
  for (auto _ : state) {
    // One clear serves both walls, so the second is drawn against the depths the first has left;
    // taking turns shares that position between them.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RunInTurns(piercedFirst, pierced, plain);
  }
  ratio.Report(state);
}
BENCHMARK(BM_WallWithAnOpeningInEveryPanel)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
