// 10,000 shaded box prisms (10 x 10 x 3 grid of rooms, repeated) called through their display
// lists, against one glDrawArrays of the same boxes' triangles (12 a box, with face normals) from
// client arrays. The floor is the least any way of drawing these prisms must do: every vertex and
// normal of the picture handed over once, in one call under one state, nothing rebuilt; a colour
// change per colour is all a batch may add. Off screen, glFinish after each; they take turns at
// going first. Target: `ratio_to_floor` <= 1.5.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

namespace {

constexpr int kPrisms = 10000;

struct Scene {
  Scene() {
    if (!context.Create(256, 256)) return;
    CreateSharedTessellators();
    layer.SetColorTable(&colours);
    glMatrixMode(GL_PROJECTION);
    glOrtho(-1, 101, -1, 101, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    for (int i = 0; i < kPrisms; ++i) {
      const double x = i % 100, y = i / 100 % 100;
      const double base[8] = {x, y, x + 0.8, y, x + 0.8, y + 0.8, x, y + 0.8};
      auto prism = std::make_unique<CPrism>(base, 4, 0, 3);
      prism->SetColor(short(1 + i % 7));
      prism->SetOwner(&layer);
      const GLuint list = glGenLists(1);
      glNewList(list, GL_COMPILE);
      prism->Draw(kViewSolid, nullptr);
      glEndList();
      prism->SetDisplayList(list);
      AddTriangles(*prism);
      prisms.push_back(std::move(prism));
    }
  }
  // The box's six faces as two triangles each, every vertex with its face's normal.
  void AddTriangles(CPrism& prism) {
    prism.BuildRenderPoints(nullptr);
    const CVector* b = prism.GetBaseOutline();
    const CVector* t = prism.GetTopOutline();
    for (int i = 0; i < 4; ++i) triangles.AddQuad(b[i], b[(i + 1) % 4], t[(i + 1) % 4], t[i]);
    triangles.AddQuad(t[0], t[1], t[2], t[3]);
    triangles.AddQuad(b[3], b[2], b[1], b[0]);
  }
  void DrawLists() const {
    for (const auto& prism : prisms) glCallList(prism->GetDisplayList());
  }

  kv::gl::COffscreenContext context;
  CColorTable colours;
  CLayer layer{"Prismas"};
  std::vector<std::unique_ptr<CPrism>> prisms;
  CTriangleArrays triangles;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_ShadedPrismsThroughDisplayLists(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.context.IsValid()) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  const auto lists = [&] {
    ratio.Case([&] {
      scene.DrawLists();
      glFinish();
    });
  };
  const auto arrays = [&] {
    ratio.Floor(state, [&] {
      scene.triangles.Draw();
      glFinish();
    });
  };
  bool listsFirst = true;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RunInTurns(listsFirst, lists, arrays);
  }
  ratio.Report(state);
}
BENCHMARK(BM_ShadedPrismsThroughDisplayLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
