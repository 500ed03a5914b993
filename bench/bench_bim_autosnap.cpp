// The automatic reference-point search of the document on a model of 50,000 faces in a top view,
// against the same search on a model of only the faces near the cursor, each with the index of its
// entities' boxes made before. A small model fits the cache, so the two are compared by their
// instructions under callgrind (--toggle-collect=*AutoSnapOnce*, then the inclusive count of each
// instance); the clock's ratio is reported as well.
#include <benchmark/benchmark.h>

#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kFaces = 50000, kColumns = 250;
constexpr double kPitch = 4;  // model units (pixels) between faces
const POINT kCursor{501, 499};

// A 1000 x 1000 window looking down on z = 0, one pixel per unit; the faces fill a grid of 250 by
// 200, each 2 a side; `nearOnly` keeps those within 12 pixels of the cursor.
struct Scene {
  explicit Scene(bool nearOnly) {
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    if (!context->Create(1000, 1000) || !view.InitializeOpenGL(dc, std::move(context), profile)) return;
    doc.ResetDocument();
    view.SetPane(&doc.m_panes[0], 0);
    view.MakeCurrentRC({&view});
    LoadOrthoView(1000, 0, 1000, 0, 1000, -100, 100);
    const double cursorX = kCursor.x, cursorY = 1000 - kCursor.y;
    for (int i = 0; i < kFaces; ++i) {
      const double x = (i % kColumns) * kPitch, y = (i / kColumns) * kPitch;
      if (nearOnly && (std::abs(x - cursorX) > 12 || std::abs(y - cursorY) > 12)) continue;
      auto* face = new CFace3D({x, y, 0}, {x + 2, y, 0}, {x + 2, y + 2, 0}, {x, y + 2, 0}, 0);
      face->SetHandle(doc.m_nextEntityHandle++);
      doc.m_layers.GetCurrentLayer()->AddEntity(face);
      ++count;
    }
    valid = true;
    // The model does not change while the cursor moves: the first search makes the index of the
    // entities' boxes that the measured ones use.
    POINT screen = kCursor;
    CVector out;
    doc.FindAutoRefPoint(view, CVector(kCursor.x, 1000 - kCursor.y, 0), screen, out, nullptr, false);
  }
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc{1000, 1000};
  CIGDoc doc;
  CIGView view;
  int count = 0;
  bool valid = false;
};

Scene& TheScene(bool nearOnly) {
  static Scene whole(false), near(true);
  return nearOnly ? near : whole;
}

// One instance per model, so that callgrind counts the two apart (the flag keeps the compiler
// from folding them into one).
template <bool NearOnly>
__attribute__((noinline)) int AutoSnapOnce(Scene& scene) {
  bool nearOnly = NearOnly;
  benchmark::DoNotOptimize(nearOnly);
  POINT screen = kCursor;
  CVector out;
  return scene.doc.FindAutoRefPoint(scene.view, CVector(kCursor.x, 1000 - kCursor.y, 0), screen, out, nullptr, false);
}

void BM_AutoSnap50000Faces(benchmark::State& state) {
  Scene& whole = TheScene(false);
  Scene& near = TheScene(true);
  if (!whole.valid || !near.valid) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  int found = 0;
  for (auto _ : state) {
    whole.view.MakeCurrentRC({&whole.view});
    ratio.Case([&] { found = AutoSnapOnce<false>(whole); });
    near.view.MakeCurrentRC({&near.view});
    ratio.Floor(state, [&] { benchmark::DoNotOptimize(AutoSnapOnce<true>(near)); });
  }
  state.counters["kind_found"] = found;
  state.counters["near_faces"] = near.count;
  ratio.Report(state);
}
BENCHMARK(BM_AutoSnap50000Faces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
