// A mouse move of the line tool through the view over 20,000 faces with the automatic reference
// points on (its cursor rules, the snap and the redraw decision), against the document's
// automatic search alone at the same points of the same path on the same model.
// Target: `ratio_to_floor` <= 1.2.
#include <benchmark/benchmark.h>

#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/InstallTools.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kFaces = 20000, kColumns = 200;
constexpr double kPitch = 4;  // model units (pixels) between faces
constexpr int kLineTool = 4;
// The cursor's path: across faces, between them and onto corners.
constexpr POINT kPath[] = {{301, 499}, {303, 497}, {306, 495}, {310, 491}, {402, 398}, {500, 700}, {613, 687}, {397, 603}};

struct ToolsInstalled {
  ToolsInstalled() { InstallTools(); }
};

// A 1000 x 1000 window looking down on z = 0, one pixel per unit, over a grid of 200 by 100 faces
// each 2 a side; the line tool current, no input in progress.
struct Scene {
  Scene() {
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    if (!context->Create(1000, 1000) || !view.InitializeOpenGL(dc, std::move(context), profile)) return;
    doc.ResetDocument();
    doc.AddView(&view);
    view.SetPane(&doc.m_panes[0], 0);
    view.MakeCurrentRC({&view});
    LoadOrthoView(1000, 0, 1000, 0, 1000, -100, 100);
    for (int i = 0; i < kFaces; ++i) {
      const double x = (i % kColumns) * kPitch, y = (i / kColumns) * kPitch;
      auto* face = new CFace3D({x, y, 0}, {x + 2, y, 0}, {x + 2, y + 2, 0}, {x, y + 2, 0}, 0);
      face->SetHandle(doc.m_nextEntityHandle++);
      doc.m_layers.GetCurrentLayer()->AddEntity(face);
    }
    doc.SetCurrentTool(kLineTool, 1);
    valid = doc.m_currentTool && doc.m_currentTool->GetToolNumber() == kLineTool;
  }
  ~Scene() { doc.RemoveView(&view); }
  ToolsInstalled installed;
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc{1000, 1000};
  CIGDoc doc;
  CIGView view;
  bool valid = false;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

__attribute__((noinline)) void ToolMove(Scene& scene, POINT at) { scene.view.OnMouseMove(0, CPoint(at)); }

__attribute__((noinline)) int SearchOnly(Scene& scene, POINT at) {
  POINT screen = at;
  CVector out(at.x, 1000 - at.y, 0);
  return scene.doc.FindAutoRefPoint(scene.view, out, screen, out, nullptr, false);
}

void BM_LineToolMove20000Faces(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.valid) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  int found = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      for (const POINT at : kPath) ToolMove(scene, at);
    });
    found = ToolShared().snapKind;
    ratio.Floor(state, [&] {
      for (const POINT at : kPath) benchmark::DoNotOptimize(SearchOnly(scene, at));
    });
  }
  state.counters["last_kind"] = found;
  ratio.Report(state);
}
BENCHMARK(BM_LineToolMove20000Faces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
