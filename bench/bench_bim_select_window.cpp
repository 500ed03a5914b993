// A window selection of the selection tool through the view over 50,000 faces (the press on empty
// space, the drag and the release that selects what the window holds), against the document's
// window pick alone on the same rectangle of the same model, the index of the model's boxes made
// before. Target: `ratio_to_floor` <= 1.1, by the clock and by the instructions under callgrind
// (--toggle-collect=*ToolWindow* --toggle-collect=*PickOnly*, then the inclusive count of each).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Zoom.h"
#include "OstrelaBIM/Tools/InstallTools.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kSide = 1000, kFaces = 50000, kColumns = 250;
constexpr double kPitch = 4;  // model units (pixels) between faces
// From above the grid, left to right and down over its upper half: a window selection that starts
// on empty space and holds 25,000 faces whole.
constexpr POINT kFrom{1, 150}, kTo{999, 600};

struct ToolsInstalled {
  ToolsInstalled() { InstallTools(); }
};

// A 1000 x 1000 window looking down on z = 0, one pixel per unit, over a grid of 250 by 200 faces
// each 2 a side; the selection tool current.
struct Scene {
  Scene() {
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    if (!context->Create(kSide, kSide) || !view.InitializeOpenGL(dc, std::move(context), profile)) return;
    doc.ResetDocument();
    doc.AddView(&view);
    view.SetPane(&doc.m_panes[0], 0);
    view.MakeCurrentRC({&view});
    view.OnSize(0, kSide, kSide);
    CZoom zoom;
    zoom.m_centre = CVector(kSide / 2.0, kSide / 2.0, 0);
    zoom.m_height = kSide;
    doc.m_panes[0].SetCurrentZoom(zoom);
    LoadOrthoView(kSide, 0, kSide, 0, kSide, -100, 100);
    for (int i = 0; i < kFaces; ++i) {
      const double x = (i % kColumns) * kPitch, y = (i / kColumns) * kPitch;
      auto* face = new CFace3D({x, y, 0}, {x + 2, y, 0}, {x + 2, y + 2, 0}, {x, y + 2, 0}, 0);
      face->SetHandle(doc.m_nextEntityHandle++);
      doc.m_layers.GetCurrentLayer()->AddEntity(face);
    }
    doc.SetCurrentTool(tool_ids::kSelection, 1);
    valid = doc.m_currentTool && doc.m_currentTool->GetToolNumber() == tool_ids::kSelection;
    // The first pick makes the index, once for the model.
    doc.PickInView(view, kFrom, 8, 8, 2);
    doc.FreePickBuffer();
  }
  ~Scene() { doc.RemoveView(&view); }
  ToolsInstalled installed;
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc{kSide, kSide};
  CIGDoc doc;
  CIGView view;
  bool valid = false;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

__attribute__((noinline)) void ToolWindow(Scene& scene) {
  scene.view.OnMouseMove(0, CPoint(kFrom));
  scene.view.OnLButtonDown(MK_LBUTTON, CPoint(kFrom));
  scene.view.OnMouseMove(MK_LBUTTON, CPoint(kTo));
  scene.view.OnLButtonUp(0, CPoint(kTo));
}

__attribute__((noinline)) bool PickOnly(Scene& scene, std::vector<int>& picked) {
  picked.clear();
  return scene.doc.PickEntities(scene.view, RECT{kFrom.x, kFrom.y, kTo.x, kTo.y}, true, picked);
}

void BM_WindowSelection50000Faces(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.valid) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  std::vector<int> picked;
  int selected = 0;
  for (auto _ : state) {
    ratio.Case([&] { ToolWindow(scene); });
    selected = scene.doc.m_selection.GetCount();
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(PickOnly(scene, picked)); });
  }
  state.counters["selected"] = selected;
  state.counters["picked"] = double(picked.size());
  ratio.Report(state);
}
BENCHMARK(BM_WindowSelection50000Faces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
