// 10,000 shaded box prisms in 7 colours (a 100 x 100 grid) on a layer, filled into a draw batch
// and drawn as the view draws its model: the plain prisms through the batch's per-colour arrays,
// kept from frame to frame (ShadedPrismsThroughTheBatch), or, as before the batch took them, each
// through its own display list (ShadedPrismsThroughDisplayLists). The floor is one glDrawArrays of
// the same boxes' triangles (12 a box, with face normals) from client arrays under the state a
// shaded prism draws in: the least any way of drawing these prisms must do, every vertex and normal
// of the picture handed over once, in one call under one state, nothing rebuilt; a colour change
// per colour and the check that nothing changed are all the batch may add. Off screen, glFinish
// after each; case and floor take turns at going first. Target: `ratio_to_floor` <= 1.5 for the
// batch.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kPrisms = 10000;

// The view options the prisms' own lists are compiled under.
struct SolidView : CQuietModelDocument {
  DWORD GetViewOptions(int) const override { return kViewSolid; }
};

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
    glEnable(GL_COLOR_MATERIAL);
    for (int i = 0; i < kPrisms; ++i) {
      const double x = i % 100, y = i / 100 % 100;
      const double base[8] = {x, y, x + 0.8, y, x + 0.8, y + 0.8, x, y + 0.8};
      auto* prism = new CPrism(base, 4, 0, 3);
      prism->SetHandle(i + 1);
      prism->SetColor(short(1 + i % 7));
      prism->SetDocument(&document);
      AddTriangles(*prism);
      // Filed as a load files it: its own list compiled.
      layer.AddEntity(prism);
    }
    for (CDrawBatch* batch : {&lists, &arrays}) batch->SetSolidArrays(batch == &arrays);
    for (CDrawBatch* batch : {&lists, &arrays}) layer.AddToDrawBatch(kViewSolid, *batch, nullptr);
    // The view's first frame writes the arrays; the frames measured find them kept.
    arrays.CallSelfDrawnLists(kViewSolid);
    glFinish();
  }
  // The box's six faces as two triangles each, every vertex with its face's normal.
  void AddTriangles(CPrism& prism) {
    prism.BuildRenderPoints(nullptr);
    const CVector* b = prism.GetBaseOutline();
    const CVector* t = prism.GetTopOutline();
    for (int i = 0; i < 4; ++i) floor.AddQuad(b[i], b[(i + 1) % 4], t[(i + 1) % 4], t[i]);
    floor.AddQuad(t[0], t[1], t[2], t[3]);
    floor.AddQuad(b[3], b[2], b[1], b[0]);
  }

  kv::gl::COffscreenContext context;
  CColorTable colours;
  SolidView document;
  CLayer layer{"Prismas"};
  CDrawBatch lists, arrays;
  CTriangleArrays floor;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

// The batch's opaque pass as the view calls it each frame (its grouped lines and faces, none
// here, come from the view's cached list).
void DrawFrames(benchmark::State& state, const CDrawBatch& batch) {
  Scene& scene = TheScene();
  if (!scene.context.IsValid()) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  const auto view = [&] {
    ratio.Case([&] {
      batch.CallSelfDrawnLists(kViewSolid);
      glFinish();
    });
  };
  const auto floor = [&] {
    ratio.Floor(state, [&] {
      PushSolidAttributes();
      scene.floor.Draw();
      PopSolidAttributes();
      glFinish();
    });
  };
  bool viewFirst = true;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RunInTurns(viewFirst, view, floor);
  }
  ratio.Report(state);
  state.counters["array_vertices"] = batch.GetSolids().GetArrayVertexCount();
}

void BM_ShadedPrismsThroughTheBatch(benchmark::State& state) { DrawFrames(state, TheScene().arrays); }
BENCHMARK(BM_ShadedPrismsThroughTheBatch)->Unit(benchmark::kMillisecond);

void BM_ShadedPrismsThroughDisplayLists(benchmark::State& state) { DrawFrames(state, TheScene().lists); }
BENCHMARK(BM_ShadedPrismsThroughDisplayLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
