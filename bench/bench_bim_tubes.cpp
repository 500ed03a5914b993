// 100,000 pipes as the host makes them (a tube of two radii, colour 150, flags 0) on a layer, filled
// into the view's draw batch as the view fills it: each pass sets every tube anew (the radius
// alternates, so none is skipped as unchanged), rebuilds what it draws (UpdateDisplayList, as the
// host's tube method does) and draws one frame through the batch, which writes the plain tubes'
// strips again, joined into one strip a colour, and draws each colour by one glDrawArrays. The
// floor is the same frame drawn from arrays built once: the very strips the tubes draw (outer and
// inner sides and both annuli, with their smooth normals), joined by degenerate triangles into one
// strip and drawn by one glDrawArrays. That is the frame's vertices alone in one call, the least a
// pass must draw; setting the tubes and writing their strips again are the case's own work, which
// the target leaves room for. The second floor, flat triangles of the same quads (three times the
// vertices), is the one the earlier figures were measured against, drawn into a cleared frame.
// Off screen, glFinish after each; the case and the first floor take turns at going first.
// Target: `ratio_to_floor` <= 1.5.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gl/OffscreenContext.h"
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"
#include "bench/RatioToFloor.h"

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
      auto* tube = new CLine(CVector(x, y, 0), CVector(x + 0.8, y, 0));
      tube->SetOwner(&layer);
      tube->SetHandle(i + 1);
      tube->SetTubeRenderInfo(kOuter[0], kInner, 150, 0);
      AddTriangles(*tube);
      AddJoinedStrips(*tube);
      layer.AddEntity(tube);
      tubes.push_back(tube);
    }
    // The view has filled its batch and drawn the model once before the host resets its tubes.
    batch.SetSolidArrays(true);
    layer.AddToDrawBatch(kViewSolid, batch, nullptr);
    SetAndDraw(0);
    glFinish();
  }
  // The tube's strips in one: each but the first starts with its first vertex twice, each ends
  // with its last twice. The triangles in between have no area, and with every strip of an even
  // count each keeps its winding.
  void AddJoinedStrips(const CLine& tube) {
    const std::vector<CVector> rings = tube.RenderRings(nullptr);
    const int n = int(rings.size() / 2);
    CTriangleArrays own;
    tube.GetRenderInfo()->GetSection().AppendTubeStrips(own, rings.data(), rings.data() + n, n);
    const auto add = [&](int vertex) {
      for (int k = 0; k < 3; ++k) {
        strip.push_back(own.stripVertices[std::size_t(3 * vertex + k)]);
        stripNormals.push_back(own.stripNormals[std::size_t(3 * vertex + k)]);
      }
    };
    for (std::size_t s = 0; s < own.stripFirsts.size(); ++s) {
      const int first = own.stripFirsts[s], end = first + own.stripCounts[s];
      if (!strip.empty()) add(first);
      for (int v = first; v < end; ++v) add(v);
      add(end - 1);
    }
  }
  void DrawJoinedStrips() const {
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, strip.data());
    glNormalPointer(GL_FLOAT, 0, stripNormals.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(strip.size() / 3));
    glPopClientAttrib();
  }
  // Every quad of the tube's sides and annuli as two triangles, each vertex with its quad's normal.
  void AddTriangles(const CLine& tube) {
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
  // As the host's tube method does: set, then rebuild what it draws (a set alone leaves the old
  // drawing standing, to be drawn as it was), then the frame's opaque pass through the batch.
  void SetAndDraw(int pass) {
    for (CLine* tube : tubes) {
      tube->SetTubeRenderInfo(kOuter[pass % 2], kInner, 150, 0);
      tube->UpdateDisplayList();
    }
    batch.CallSelfDrawnLists(kViewSolid);
  }

  kv::gl::COffscreenContext context;
  CColorTable colours;
  CLayer layer{"Tuberias"};
  std::vector<CLine*> tubes;  // the layer's
  CDrawBatch batch;
  CTriangleArrays triangles;
  std::vector<float> strip, stripNormals;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_TubesSetAndDrawnThroughTheBatch(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.context.IsValid()) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio, flat;
  int pass = 1;
  const auto tubes = [&] {
    flat.CaseSeconds(ratio.Case([&] {
      scene.SetAndDraw(pass++);
      glFinish();
    }));
  };
  const auto strips = [&] {
    ratio.Floor(state, [&] {
      scene.DrawJoinedStrips();
      glFinish();
    });
  };
  bool tubesFirst = true;
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RunInTurns(tubesFirst, tubes, strips);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    flat.Floor(state, [&] {
      scene.triangles.Draw();
      glFinish();
    });
  }
  ratio.Report(state);
  flat.Report(state, "ratio_to_triangles", "triangles_ms");
  state.counters["array_vertices"] = scene.batch.GetSolids().GetArrayVertexCount();
  state.counters["floor_vertices"] = double(scene.strip.size() / 3);
}
BENCHMARK(BM_TubesSetAndDrawnThroughTheBatch)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
BENCHMARK_MAIN();
